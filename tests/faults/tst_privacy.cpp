// SPDX-License-Identifier: GPL-3.0-or-later
//
// What the program keeps private and what it leaves outside its settings:
// the user's settings folder made private whatever mode it had, no state of
// Qt's file dialog in the user's configuration folder, and no session bus
// started where none runs.
#include "../rerun.h"
#include "../window/kelfixture.h"
#include "realprogram.h"

#include "window/outsidestate.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <pwd.h>
#include <sys/stat.h>

using namespace kel;
using namespace kel::test;

namespace {

mode_t modeOf(const QString &path, bool follow = true)
{
    struct stat st;
    const QByteArray p = QFile::encodeName(path);
    if ((follow ? ::stat(p.constData(), &st) : ::lstat(p.constData(), &st)) != 0)
        return 0;
    return st.st_mode & 07777;
}

// The per-user folder the test's main points Qt's settings at before
// anything is made (as the program's main does with its own).
QString configHome()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME");
}

} // namespace

class TestPrivacy : public QObject
{
    Q_OBJECT

private slots:
    void userFolderIsMadePrivate_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("otherUsers");
        QTest::addColumn<int>("expected");
        QTest::newRow("0755, readable by all, made 0700") << 0755 << false << false << 0700;
        QTest::newRow("0750, readable by the group, made 0700") << 0750 << false << false << 0700;
        QTest::newRow("0777 made 0700") << 0777 << false << false << 0700;
        QTest::newRow("0701, others may pass through, made 0700") << 0701 << false << false << 0700;
        QTest::newRow("0700 stays 0700") << 0700 << false << false << 0700;
        // The user's own arrangement (a folder kept elsewhere): what it
        // leads to is not the program's to change.
        QTest::newRow("a link to a 0755 folder: the folder stays 0755")
                << 0755 << true << false << 0755;
        // Root saving a user's copy (sudo with the user's HOME).
        QTest::newRow("another user's 0755 folder, saved by root, stays 0755")
                << 0755 << false << true << 0755;
    }
    void userFolderIsMadePrivate()
    {
        QFETCH(int, mode);
        QFETCH(bool, link);
        QFETCH(bool, otherUsers);
        QFETCH(int, expected);
        if (otherUsers && ::geteuid() != 0)
            QSKIP("only root can save into another user's folder");
        // Also as a normal user, where the mode bits are what counts.
        if (!otherUsers && ranAsNormalUser())
            return;
        KelFixture f;
        QString folder = f.userDir();
        if (link) {
            const QString target = f.path("kept-elsewhere");
            QVERIFY(QDir().mkdir(target));
            QVERIFY(QDir(folder).removeRecursively());
            QVERIFY(QFile::link(target, folder));
            folder = target;
        }
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
        if (otherUsers) {
            const passwd *nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid),
                     0);
        }
        // The program folder counts as read-only, so the dates go to the
        // user's copy.
        MainWindow &w = f.start(QDate(2026, 12, 22), false);
        w.setBirthDate({7, 4, 1976});
        w.exitProgram();
        QVERIFY(w.exited());
        QCOMPARE(readBytes(folder + QStringLiteral("/kel.ini")).left(10),
                 QByteArray("7,4,1976\r\n"));
        QCOMPARE(modeOf(folder), mode_t(expected));
        if (link)
            QCOMPARE(modeOf(f.userDir(), false) & S_IFMT, mode_t(0));
    }

    void fileDialogKeepsNoStateOfItsOwn_data()
    {
        // Another Qt program's dialog state, there before the program runs.
        QTest::addColumn<bool>("otherProgramsState");
        QTest::newRow("no QtProject.conf before") << false;
        QTest::newRow("another program's history there before: not read, not changed") << true;
    }
    void fileDialogKeepsNoStateOfItsOwn()
    {
        QFETCH(bool, otherProgramsState);
        const QString conf = configHome() + QStringLiteral("/QtProject.conf");
        const QString visited = QDir::homePath() + QStringLiteral("/visited-elsewhere");
        QFile::remove(conf);
        QByteArray before;
        if (otherProgramsState) {
            QVERIFY(QDir().mkpath(visited));
            const QByteArray url = QUrl::fromLocalFile(visited).toEncoded();
            before = "[FileDialog]\nhistory=" + url + "\nlastVisited=" + url + "\n";
            QVERIFY(writeBytes(conf, before));
        }
        KelFixture f;
        MainWindow &w = f.start();
        w.openPlot();
        // Qt's own dialog, answered as a user would: the name proposed, Save.
        QString picture;
        QStringList historySeen;
        bool answered = false;
        QTimer answer;
        answer.setInterval(50);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || answered)
                return;
            answered = true;
            historySeen = dialog->history();
            picture = dialog->selectedFiles().value(0);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        answer.start();
        actionNamed(w, "saveChartAction")->trigger();
        answer.stop();
        QVERIFY(answered);
        const auto removePicture = qScopeGuard([&picture] { QFile::remove(picture); });
        QVERIFY2(QFileInfo(picture).size() > 0,
                 qPrintable(QStringLiteral("the chart was not saved: %1")
                                    .arg(f.messages.empty() ? QString() : f.messages.back().text)));
        for (const QString &h : historySeen)
            QVERIFY2(!h.contains(QLatin1String("visited-elsewhere")), qPrintable(h));
        w.exitProgram();
        f.window.reset();
        QCOMPARE(readBytes(conf), before);
        if (before.isEmpty())
            QVERIFY(!QFileInfo::exists(conf));
    }

    void noSessionBusIsStarted_data()
    {
        // Where a bus runs: none; one named in DBUS_SESSION_BUS_ADDRESS; one
        // at $XDG_RUNTIME_DIR/bus, where the D-Bus library looks too.
        QTest::addColumn<QString>("bus");
        QTest::newRow("no session bus: none started") << QString();
        QTest::newRow("a bus in DBUS_SESSION_BUS_ADDRESS is still used") << "address";
        QTest::newRow("a bus at $XDG_RUNTIME_DIR/bus is still used") << "runtime";
    }
    void noSessionBusIsStarted()
    {
        QFETCH(QString, bus);
        QString missing;
        if (toolsMissing({QStringLiteral("Xvfb"), QStringLiteral("strace"),
                          QStringLiteral("dbus-daemon")},
                         &missing))
            QSKIP(qPrintable(missing));
        // The library starts a bus only for a program on an X display.
        XServer server;
        QVERIFY(server.start());
        ProgramCopy copy;
        QVERIFY(copy.make());
        QProcessEnvironment env = copy.environment(server.display());
        QProcess daemon;
        QString socket;
        if (!bus.isEmpty()) {
            socket = bus == QLatin1String("runtime") ? copy.runtime() + QStringLiteral("/bus")
                                                     : copy.path(QStringLiteral("session-bus"));
            daemon.start(QStringLiteral("dbus-daemon"),
                         {QStringLiteral("--session"), QStringLiteral("--nofork"),
                          QStringLiteral("--address=unix:path=") + socket,
                          QStringLiteral("--print-address")});
            QVERIFY(daemon.waitForStarted());
            QVERIFY(daemon.waitForReadyRead(10000));
            if (bus == QLatin1String("address"))
                env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                           QStringLiteral("unix:path=") + socket);
        }
        const auto stopDaemon = qScopeGuard([&daemon] {
            daemon.terminate();
            daemon.waitForFinished();
        });
        // Ended by the program's own test hook, once its window is up.
        env.insert(QStringLiteral("KEL_QUIT_AFTER_START_MS"), QStringLiteral("1000"));
        const QString trace = copy.path(QStringLiteral("trace"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("strace"),
                {QStringLiteral("-f"), QStringLiteral("-e"), QStringLiteral("trace=execve,connect"),
                 QStringLiteral("-o"), trace, copy.program()});
        QVERIFY(p.waitForStarted());
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            QFAIL("the program did not end");
        }
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(err));
        const QByteArray calls = readBytes(trace);
        QVERIFY(calls.contains("execve("));
        QVERIFY2(!calls.contains("dbus-launch"), calls.constData());
        if (!socket.isEmpty())
            QVERIFY2(calls.contains("sun_path=\"" + QFile::encodeName(socket) + "\""),
                     "the program did not reach the running session bus");
    }
};

int main(int argc, char *argv[])
{
    // A home and configuration folder of the test's own, as the user's are.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QDir().mkpath(home.filePath(QStringLiteral(".config")));
    keepToolkitSettingsOut();
    QApplication app(argc, argv);
    TestPrivacy test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_privacy.moc"
