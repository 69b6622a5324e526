// SPDX-License-Identifier: GPL-3.0-or-later
// The line a signal's end writes to standard error when the dates could not
// be saved, in the program's language: the real program with its
// translations beside it, on a virtual X server of the test's own.
#include "realprogram.h"

#include <QtTest>

#include <csignal>

using namespace kel::test;

namespace {

// The main window by the start of its caption, the same in the three
// languages ("Kelvane, Dates", "Kelvane, Daten").
bool mainWindowShown(const QString &display)
{
    for (int i = 0; i < 100; ++i) {
        if (!xdotool(display,
                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--name"), QStringLiteral("^Kelvane, Dat")})
                     .isEmpty())
            return true;
        QTest::qWait(100);
    }
    return false;
}

} // namespace

class TestEndingLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QString missing;
        if (toolsMissing({QStringLiteral("Xvfb"), QStringLiteral("xdotool")}, &missing))
            QSKIP(qPrintable(missing));
        QVERIFY(server_.start());
    }
    void cleanupTestCase() { server_.stop(); }

    void unsavedDatesLine_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("line"); // %1 the program's folder
        const QString english = QStringLiteral(
                "kelvane: %1/kel.ini is a folder, not an ordinary file, and is left untouched.\n"
                "The birth date and the recent birth dates were saved to "
                "%1/home/.config/Kelvane/kel.ini, which the next start reads.\n"
                "The birth date in use was March 15, 1960.\n");
        QTest::newRow("C") << "C.UTF-8" << english;
        QTest::newRow("en_US") << "en_US.UTF-8" << english;
        QTest::newRow("de_DE")
                << "de_DE.UTF-8"
                << "kelvane: %1/kel.ini ist ein Ordner, keine gewöhnliche Datei, und bleibt "
                   "unberührt.\nDas Geburtsdatum und die letzten Geburtsdaten wurden in "
                   "%1/home/.config/Kelvane/kel.ini gespeichert; diese Datei liest der nächste "
                   "Start.\nDas verwendete Geburtsdatum war der 15. März 1960.\n";
        QTest::newRow("fr_FR")
                << "fr_FR.UTF-8"
                << "kelvane: %1/kel.ini est un dossier, pas un fichier ordinaire, et reste "
                   "intact.\nLa date de naissance et les dernières dates ont été enregistrées "
                   "dans %1/home/.config/Kelvane/kel.ini, que lira le prochain démarrage.\nLa "
                   "date de naissance utilisée était le 15 mars 1960.\n";
    }
    void unsavedDatesLine()
    {
        QFETCH(QString, locale);
        QFETCH(QString, line);
        ProgramCopy copy;
        QVERIFY(copy.make());
        QVERIFY(QDir().mkdir(copy.path(QStringLiteral("translations"))));
        for (const char *qm : {"kelvane_de.qm", "kelvane_fr.qm"})
            QVERIFY(QFile::copy(QLatin1String(KEL_QM_DIR) + QLatin1Char('/') + QLatin1String(qm),
                                copy.path(QStringLiteral("translations/")) + QLatin1String(qm)));
        QFile ini(copy.path(QStringLiteral("kel.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
        ini.close();
        QProcessEnvironment env = copy.environment(server_.display());
        env.insert(QStringLiteral("LC_ALL"), locale);
        QProcess p;
        startProgram(p, copy, env);
        QVERIFY(p.waitForStarted());
        QVERIFY2(mainWindowShown(server_.display()),
                 qPrintable(QString::fromUtf8(p.readAllStandardError())));
        // A folder in kel.ini's place only now, after a start that read it
        // well: the end's save goes to the user's folder and says so.
        QVERIFY(QFile::remove(copy.path(QStringLiteral("kel.ini"))));
        QVERIFY(QDir().mkdir(copy.path(QStringLiteral("kel.ini"))));
        QVERIFY(signalProgram(p, SIGTERM));
        // A watchdog against a program that does not end, not a time limit.
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            QFAIL("the program did not end");
        }
        const QString err = QString::fromUtf8(p.readAllStandardError());
        const qsizetype start = err.indexOf(QLatin1String("kelvane: "));
        QVERIFY2(start >= 0, qPrintable(err));
        QCOMPARE(err.mid(start), line.arg(QFileInfo(copy.program()).absolutePath()));
    }

private:
    XServer server_;
};

QTEST_GUILESS_MAIN(TestEndingLanguage)
#include "tst_endinglanguage.moc"
