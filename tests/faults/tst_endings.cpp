// SPDX-License-Identifier: GPL-3.0-or-later
//
// Every way the real program can be ended from outside keeps the birth date
// changed in its window: the terminating signals, sent to the running
// program, and the X server ended under it. Each case changes the birth year
// in the date view from the keyboard, waits for the caption to show it, ends
// the program and reads kel.ini back.
#include "realprogram.h"
#ifdef KEL_HAVE_SM
#    include "sessionmanager.h"
#endif

#include <QtTest>

#include <csignal>

using namespace kel::test;

namespace {

// The birth date in the shipped kel.ini, and the one the keys below make of
// it.
const QByteArray ShippedBirth = "3,15,1960";
const QByteArray ChangedBirth = "3,15,1961";

} // namespace

class TestEndings : public QObject
{
    Q_OBJECT

    static QString caption(const QString &display, const QString &window)
    {
        return xdotool(display, {QStringLiteral("getwindowname"), window});
    }

    // The date view (View > Change Dates), the birth year field (one field
    // back from the start month), one year on, OK; true once the caption
    // shows the new birth year. On a busy machine a key can reach the window
    // before the menu is up: then Esc closes what opened (the date view
    // without taking its dates) and the keys are tried again.
    static bool changeBirthYear(const QString &display, const QString &window, const char *year)
    {
        const QString wanted = QStringLiteral("%1 (Birth)").arg(QLatin1String(year));
        for (int attempt = 0; attempt < 4; ++attempt) {
            xdotool(display, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
            xdotool(display, {QStringLiteral("key"), QStringLiteral("alt+v")});
            // The menu is a window of its own; the letter goes to it once
            // it is up.
            QTest::qWait(300);
            xdotool(display, {QStringLiteral("key"), QStringLiteral("c")});
            QTest::qWait(300);
            xdotool(display,
                    {QStringLiteral("key"), QStringLiteral("shift+Tab"), QStringLiteral("Right"),
                     QStringLiteral("alt+o")});
            for (int i = 0; i < 50; ++i) {
                if (caption(display, window).contains(wanted))
                    return true;
                QTest::qWait(100);
            }
            xdotool(display,
                    {QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("Escape")});
            QTest::qWait(300);
        }
        return false;
    }

    // Starts the program and changes its birth date; the caption says when
    // the window has taken it.
    static void startWithChangedBirthDate(QProcess &p, const ProgramCopy &copy,
                                          const QString &display, int ignored = 0)
    {
        startProgram(p, copy, copy.environment(display), ignored);
        QVERIFY(p.waitForStarted());
        const QString window = findMainWindow(display);
        QVERIFY2(!window.isEmpty(), qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));
        QVERIFY2(changeBirthYear(display, window, "1961"), qPrintable(caption(display, window)));
        QCOMPARE(copy.savedBirthDate(), ShippedBirth);
    }

    static void openAboutBox(const QString &display)
    {
        xdotool(display, {QStringLiteral("key"), QStringLiteral("alt+h")});
        QTest::qWait(300);
        xdotool(display, {QStringLiteral("key"), QStringLiteral("a")});
        for (int i = 0; i < 50; ++i) {
            if (!xdotool(display,
                         {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--name"), QStringLiteral("^About Kelvane")})
                         .isEmpty())
                return;
            QTest::qWait(100);
        }
        QFAIL("the About box did not open");
    }

    static void waitForEnd(QProcess &p)
    {
        // A watchdog against a program that does not end, not a time limit.
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            QFAIL("the program did not end");
        }
    }

private slots:
    void initTestCase()
    {
        QString missing;
        if (toolsMissing({QStringLiteral("Xvfb"), QStringLiteral("xdotool")}, &missing))
            QSKIP(qPrintable(missing));
        QVERIFY(server_.start());
    }

    void terminatingSignalSavesTheDates_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("aboutBoxOpen");
        // How the program ends: by the signal itself (so that its parent
        // sees it), or with this exit status.
        QTest::addColumn<int>("endedBySignal");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("SIGTERM (logout, shutdown)") << int(SIGTERM) << false << int(SIGTERM) << 0;
        QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP) << false << int(SIGHUP) << 0;
        QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT) << false << int(SIGINT) << 0;
        // The default action would dump core after a clean end.
        QTest::newRow("SIGQUIT (Ctrl+\\), status 131, no core")
                << int(SIGQUIT) << false << 0 << 128 + SIGQUIT;
        QTest::newRow("SIGTERM while the modal About box is open")
                << int(SIGTERM) << true << int(SIGTERM) << 0;
        QTest::newRow("SIGINT while the modal About box is open")
                << int(SIGINT) << true << int(SIGINT) << 0;
    }
    void terminatingSignalSavesTheDates()
    {
        QFETCH(int, signal);
        QFETCH(bool, aboutBoxOpen);
        QFETCH(int, endedBySignal);
        QFETCH(int, exitCode);
        ProgramCopy copy;
        QVERIFY(copy.make());
        QProcess p;
        startWithChangedBirthDate(p, copy, server_.display());
        if (QTest::currentTestFailed())
            return;
        if (aboutBoxOpen)
            openAboutBox(server_.display());
        QVERIFY(signalProgram(p, signal));
        waitForEnd(p);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(copy.savedBirthDate(), ChangedBirth);
        // Exit ran to its end: the lock that marks the running copy is gone.
        QVERIFY(!QFile::exists(copy.path(QStringLiteral("kel.ini.lock"))));
        if (endedBySignal != 0) {
            QCOMPARE(p.exitStatus(), QProcess::CrashExit);
            QCOMPARE(p.exitCode(), endedBySignal);
        } else {
            QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(err));
            QCOMPARE(p.exitCode(), exitCode);
        }
        QVERIFY2(!err.contains(QLatin1String("runtime error")), qPrintable(err));
    }

    void ignoredHangupKeepsTheProgramRunning()
    {
        // Started as `nohup kelvane` is: the closed terminal's SIGHUP must
        // not end it, and a later SIGTERM still saves.
        ProgramCopy copy;
        QVERIFY(copy.make());
        QProcess p;
        startWithChangedBirthDate(p, copy, server_.display(), SIGHUP);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(signalProgram(p, SIGHUP));
        QVERIFY(!p.waitForFinished(1000));
        QCOMPARE(copy.savedBirthDate(), ShippedBirth);
        QVERIFY(signalProgram(p, SIGTERM));
        waitForEnd(p);
        QCOMPARE(copy.savedBirthDate(), ChangedBirth);
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QCOMPARE(p.exitCode(), int(SIGTERM));
    }

    void unsavedDatesAreToldOnStandardError()
    {
        // Nowhere to save: kel.ini beside the program is a folder and there
        // is no home. A signal's Exit says so on standard error instead of
        // a message box that would hold the end up (here over the start's
        // own message box about kel.ini).
        ProgramCopy copy;
        QVERIFY(copy.make());
        QVERIFY(QFile::remove(copy.path(QStringLiteral("kel.ini"))));
        QVERIFY(QDir().mkdir(copy.path(QStringLiteral("kel.ini"))));
        QProcessEnvironment env = copy.environment(server_.display());
        env.insert(QStringLiteral("HOME"), QStringLiteral("/"));
        QProcess p;
        startProgram(p, copy, env);
        QVERIFY(p.waitForStarted());
        QVERIFY(!findMainWindow(server_.display()).isEmpty());
        QVERIFY(signalProgram(p, SIGTERM));
        waitForEnd(p);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(QLatin1String("could not be saved")), qPrintable(err));
        QVERIFY2(err.contains(QLatin1String("The birth date in use was January 1, 1970.")),
                 qPrintable(err));
        QCOMPARE(p.exitStatus(), QProcess::CrashExit);
        QCOMPARE(p.exitCode(), int(SIGTERM));
    }

    void lostDisplaySavesTheDates_data()
    {
        QTest::addColumn<bool>("aboutBoxOpen");
        QTest::newRow("idle view") << false;
        QTest::newRow("modal About box open") << true;
    }
    void lostDisplaySavesTheDates()
    {
        // A server of this case's own, ended under the running program as
        // a logout ends the user's.
        QFETCH(bool, aboutBoxOpen);
        XServer own;
        QVERIFY(own.start());
        ProgramCopy copy;
        QVERIFY(copy.make());
        QProcess p;
        startWithChangedBirthDate(p, copy, own.display());
        if (QTest::currentTestFailed())
            return;
        if (aboutBoxOpen)
            openAboutBox(own.display());
        own.stop();
        waitForEnd(p);
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(copy.savedBirthDate(), ChangedBirth);
        QVERIFY(!QFile::exists(copy.path(QStringLiteral("kel.ini.lock"))));
        // Qt's own ending on a lost display, not a crash.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit, qPrintable(err));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY2(!err.contains(QLatin1String("runtime error")), qPrintable(err));
    }

    void sessionSaveAndEndKeepTheDates()
    {
#ifndef KEL_HAVE_SM
        QSKIP("built without libSM (libsm-dev), which the test's session manager needs");
#else
        // Logged out through a session manager: asked to save its data, the
        // program saves and goes on (the logout may be cancelled); told to
        // end, it saves what changed since and ends.
        SessionManager manager;
        QVERIFY(manager.listen());
        ProgramCopy copy;
        QVERIFY(copy.make());
        QProcessEnvironment env = copy.environment(server_.display());
        env.insert(QStringLiteral("SESSION_MANAGER"), manager.address());
        startProgram(p_, copy, env);
        QVERIFY(p_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(manager.registered(), 20000);
        const QString window = findMainWindow(server_.display());
        QVERIFY(!window.isEmpty());
        QVERIFY(changeBirthYear(server_.display(), window, "1961"));
        const int savesBefore = manager.savesDone();
        manager.askToSave();
        QTRY_VERIFY_WITH_TIMEOUT(manager.savesDone() > savesBefore, 20000);
        QVERIFY(manager.lastSaveSucceeded());
        QCOMPARE(copy.savedBirthDate(), ChangedBirth);
        QCOMPARE(p_.state(), QProcess::Running);

        QVERIFY(changeBirthYear(server_.display(), window, "1962"));
        manager.tellToDie();
        // The manager's messages are answered from this loop.
        QTRY_VERIFY_WITH_TIMEOUT(p_.state() == QProcess::NotRunning, 30000);
        const QString err = QString::fromLocal8Bit(p_.readAllStandardError());
        QCOMPARE(copy.savedBirthDate(), QByteArray("3,15,1962"));
        QVERIFY(!QFile::exists(copy.path(QStringLiteral("kel.ini.lock"))));
        QVERIFY2(p_.exitStatus() == QProcess::NormalExit && p_.exitCode() == 0, qPrintable(err));
#endif
    }

private:
    XServer server_;
    QProcess p_;
};

QTEST_GUILESS_MAIN(TestEndings)

#include "tst_endings.moc"
