// SPDX-License-Identifier: GPL-3.0-or-later
//
// Qt's display settings from the environment that no window can be drawn
// with are named and dropped before the application object is made: the
// check itself, at each limit and one past it, and the real program started
// with the values seen to break it.
#include "realprogram.h"

#include "window/screenplace.h"

#include <QtTest>

#include <csignal>

using namespace kel;
using namespace kel::test;

// Checks the display-setting filter on two levels and then the order of the program's start-up
// errors. The table-driven part sets variables in the test's own process, calls
// dropUnusableDisplaySettings() and compares both what is left in the environment and what the
// returned sentences name. The other two parts start a fresh copy of the real program and judge it
// from outside, by its window geometry, its standard error and its exit status. The environment is
// the state shared between rows, so it is cleared around each of them. Only the geometry rows need
// an X server, and they start one of their own.
class TestEnvironment : public QObject
{
    Q_OBJECT

    static void clearVariables()
    {
        for (const char *v : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI",
                              "QT_MAX_CACHED_GLYPH_SIZE"})
            qunsetenv(v);
    }

private slots:
    // Qt Test calls init() and cleanup() around each data row, not once per function. Without this
    // a QT_SCALE_FACTOR of 8 left by one row would multiply the screen factors of the next, and a
    // value from the caller's shell would disturb the first.
    void init() { clearVariables(); }
    void cleanup() { clearVariables(); }

    void unusableValuesAreDropped_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        // QT_SCALE_FACTOR beside it (empty: unset).
        QTest::addColumn<QByteArray>("scaleFactor");
        // What the variable holds afterwards; a null value: unset.
        QTest::addColumn<QByteArray>("left");
        // Whether a returned sentence must name this variable with its value. False is checked
        // too: a kept value must not be reported.
        QTest::addColumn<bool>("said");

        // Null as well as empty, and both matter: as scaleFactor its emptiness means
        // QT_SCALE_FACTOR is not set, as left its nullness means the variable must be gone.
        const QByteArray none;
        const QByteArray scale = "QT_SCALE_FACTOR";
        // The limits themselves are allowed, and a kept value must come back with its text
        // unchanged. The rows go in pairs, at the limit and just past it, so that a comparison
        // changed from inclusive to exclusive fails here.
        QTest::newRow("scale: 16, the largest, kept")
                << scale << QByteArray("16") << none << QByteArray("16") << false;
        QTest::newRow("scale: 16.5, past the largest, dropped")
                << scale << QByteArray("16.5") << none << none << true;
        QTest::newRow("scale: 0.1, the smallest, kept")
                << scale << QByteArray("0.1") << none << QByteArray("0.1") << false;
        QTest::newRow("scale: 0.09, below the smallest, dropped")
                << scale << QByteArray("0.09") << none << none << true;

        // Entries without a name are matched to screens by position. An unusable one is therefore
        // replaced by 1 and not removed: nan;inf becomes 1;1, with the number of entries
        // unchanged.
        const QByteArray screens = "QT_SCREEN_SCALE_FACTORS";
        QTest::newRow("screens: 2;1.5 kept")
                << screens << QByteArray("2;1.5") << none << QByteArray("2;1.5") << false;
        QTest::newRow("screens: 16, the largest, kept")
                << screens << QByteArray("16") << none << QByteArray("16") << false;
        QTest::newRow("screens: 16.5, past the largest, runs at 1")
                << screens << QByteArray("16.5") << none << QByteArray("1") << true;
        QTest::newRow("screens: 0.1, the smallest, kept")
                << screens << QByteArray("0.1") << none << QByteArray("0.1") << false;
        QTest::newRow("screens: 0.09, below the smallest, runs at 1")
                << screens << QByteArray("0.09") << none << QByteArray("1") << true;
        QTest::newRow("screens: nan;inf both run at 1")
                << screens << QByteArray("nan;inf") << none << QByteArray("1;1") << true;
        // Qt skips it, and a factor after it would move onto this screen.
        QTest::newRow("screens: negative runs at 1")
                << screens << QByteArray("-2") << none << QByteArray("1") << true;
        QTest::newRow("screens: 1e300 runs at 1")
                << screens << QByteArray("1e300") << none << QByteArray("1") << true;
        // Qt itself skips a 0, and the next factor lands on this screen.
        QTest::newRow("screens: 1;0;2, the third screen keeps its 2")
                << screens << QByteArray("1;0;2") << none << QByteArray("1;1;2") << true;
        // A named entry does not depend on its position, so the unusable one can be taken out
        // whole without moving a factor to another screen.
        QTest::newRow("screens: named, the unusable one goes")
                << screens << QByteArray("DP-1=2;HDMI-1=inf") << none << QByteArray("DP-1=2")
                << true;
        // With its last entry gone the variable is expected to be unset, not left set to an empty
        // string.
        QTest::newRow("screens: named, the only one unusable: unset")
                << screens << QByteArray("HDMI-1=nan") << none << none << true;
        QTest::newRow("screens: named, both usable, kept")
                << screens << QByteArray("DP-1=2;HDMI-1=0.5") << none
                << QByteArray("DP-1=2;HDMI-1=0.5") << false;
        // Qt multiplies the two.
        QTest::newRow("screens: 2 times QT_SCALE_FACTOR 8 is 16, kept")
                << screens << QByteArray("2") << QByteArray("8") << QByteArray("2") << false;
        // 2.5 is within the limits alone; the product, 2.5 x 8 = 20, is past 16. With the
        // replacement the screen runs at 1 x 8 = 8, and QT_SCALE_FACTOR keeps its say.
        QTest::newRow("screens: 2.5 times QT_SCALE_FACTOR 8 is 20, runs at 1")
                << screens << QByteArray("2.5") << QByteArray("8") << QByteArray("1") << true;
        // The product's lower end: each factor usable alone.
        QTest::newRow("screens: 0.5 times QT_SCALE_FACTOR 0.2 is 0.1, kept")
                << screens << QByteArray("0.5") << QByteArray("0.2") << QByteArray("0.5") << false;
        QTest::newRow("screens: 0.4 times QT_SCALE_FACTOR 0.2 is 0.08, runs at 1")
                << screens << QByteArray("0.4") << QByteArray("0.2") << QByteArray("1") << true;
        // The unusable QT_SCALE_FACTOR must be out of the way before the products are formed, or 2
        // times inf would condemn a good screen factor. The false here concerns the screen factors
        // alone; a sentence about QT_SCALE_FACTOR does not fail the row.
        QTest::newRow("screens: 2 beside a dropped QT_SCALE_FACTOR of inf, kept")
                << screens << QByteArray("2") << QByteArray("inf") << QByteArray("2") << false;

        // Measured against 96 DPI these limits match those of the scale factors: 96 x 16 = 1536,
        // and a tenth of 96 is 9.6, so 10 is the smallest whole number inside.
        const QByteArray dpi = "QT_FONT_DPI";
        QTest::newRow("dpi: 96 kept")
                << dpi << QByteArray("96") << none << QByteArray("96") << false;
        QTest::newRow("dpi: 1536, the largest, kept")
                << dpi << QByteArray("1536") << none << QByteArray("1536") << false;
        QTest::newRow("dpi: 1537 dropped") << dpi << QByteArray("1537") << none << none << true;
        QTest::newRow("dpi: 10, the smallest, kept")
                << dpi << QByteArray("10") << none << QByteArray("10") << false;
        QTest::newRow("dpi: 9 dropped") << dpi << QByteArray("9") << none << none << true;
        QTest::newRow("dpi: 100000 dropped") << dpi << QByteArray("100000") << none << none << true;
        // Read as Qt reads it: 0x601 is 1537.
        QTest::newRow("dpi: 0x600 (1536) kept")
                << dpi << QByteArray("0x600") << none << QByteArray("0x600") << false;
        QTest::newRow("dpi: 0x601 (1537) dropped")
                << dpi << QByteArray("0x601") << none << none << true;
        // Qt takes these for no value at all and uses the screen's DPI.
        QTest::newRow("dpi: 0 is Qt's own 'unset', left to it")
                << dpi << QByteArray("0") << none << QByteArray("0") << false;
        QTest::newRow("dpi: negative, ignored by Qt, left to it")
                << dpi << QByteArray("-96") << none << QByteArray("-96") << false;
        QTest::newRow("dpi: nan is no whole number, left to Qt")
                << dpi << QByteArray("nan") << none << QByteArray("nan") << false;

        // Text above 64 pixels and up to the size is not drawn at all.
        const QByteArray glyphs = "QT_MAX_CACHED_GLYPH_SIZE";
        QTest::newRow("glyphs: 64, Qt's default, kept")
                << glyphs << QByteArray("64") << none << QByteArray("64") << false;
        QTest::newRow("glyphs: 65 dropped") << glyphs << QByteArray("65") << none << none << true;
        QTest::newRow("glyphs: -64 kept")
                << glyphs << QByteArray("-64") << none << QByteArray("-64") << false;
        // The sign does not count, only the size: -64 passes as 64 does, and -65 goes as 65 does.
        QTest::newRow("glyphs: -65, taken as 65, dropped")
                << glyphs << QByteArray("-65") << none << none << true;
        QTest::newRow("glyphs: 0x41 (65) dropped")
                << glyphs << QByteArray("0x41") << none << none << true;
        QTest::newRow("glyphs: 256 dropped") << glyphs << QByteArray("256") << none << none << true;
        QTest::newRow("glyphs: 0 kept (text drawn as outlines)")
                << glyphs << QByteArray("0") << none << QByteArray("0") << false;
        QTest::newRow("glyphs: no number, left to Qt")
                << glyphs << QByteArray("big") << none << QByteArray("big") << false;
    }
    void unusableValuesAreDropped()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, scaleFactor);
        QFETCH(QByteArray, left);
        QFETCH(bool, said);
        qputenv(variable.constData(), value);
        // Rows that test QT_SCALE_FACTOR itself leave this column empty, so the value set just
        // above is not overwritten.
        if (!scaleFactor.isEmpty())
            qputenv("QT_SCALE_FACTOR", scaleFactor);
        const QStringList sentences = dropUnusableDisplaySettings();
        // Unset and set-but-empty are different results, and comparing byte arrays would not tell
        // them apart, since a null QByteArray equals an empty one. Hence the separate test for
        // null.
        if (left.isNull())
            QVERIFY2(!qEnvironmentVariableIsSet(variable.constData()),
                     qgetenv(variable.constData()));
        else
            QCOMPARE(qgetenv(variable.constData()), left);
        // The sentence must quote the value as it was given, not its replacement, for example:
        // QT_FONT_DPI is "1537". Changing the wording of that opening breaks this check and the
        // one on the real program's standard error.
        const QString about = QString::fromLatin1(variable) + QStringLiteral(" is \"")
                + QString::fromLatin1(value) + QLatin1Char('"');
        // The list can hold sentences about another variable, as when QT_SCALE_FACTOR is dropped
        // beside a good screen factor, so the one wanted is searched for by its opening.
        const bool named = std::any_of(sentences.cbegin(), sentences.cend(),
                                       [&about](const QString &s) { return s.startsWith(about); });
        QVERIFY2(named == said, qPrintable(sentences.join(QLatin1Char('\n'))));
    }

    void realProgramIsDrawnAtNormalSize_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("value");
        QTest::newRow("QT_SCREEN_SCALE_FACTORS=nan;inf (a 1x1 window before)")
                << "QT_SCREEN_SCALE_FACTORS"
                << "nan;inf";
        QTest::newRow("QT_SCREEN_SCALE_FACTORS=1e300") << "QT_SCREEN_SCALE_FACTORS"
                                                       << "1e300";
        QTest::newRow("QT_FONT_DPI=100000 (gigabytes and no window before)") << "QT_FONT_DPI"
                                                                             << "100000";
    }
    void realProgramIsDrawnAtNormalSize()
    {
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QString missing;
        // Checked here and not in initTestCase(), where a skip would take the whole class with it;
        // the other tests need neither tool.
        if (toolsMissing({QStringLiteral("Xvfb"), QStringLiteral("xdotool")}, &missing))
            QSKIP(qPrintable(missing));
        XServer server;
        QVERIFY(server.start());
        ProgramCopy copy;
        QVERIFY(copy.make());
        QProcessEnvironment env = copy.environment(server.display());
        // copy.environment() starts from an empty environment, so this is the one scaling or font
        // setting the program gets.
        env.insert(variable, value);
        QProcess p;
        startProgram(p, copy, env);
        QVERIFY(p.waitForStarted());
        // A failed QVERIFY returns from the function at once, and this still ends the program
        // then. Being declared last it also runs first, before the copy's folder is removed and
        // the server stopped. After a normal end both calls do nothing.
        const auto end = qScopeGuard([&p] {
            p.kill();
            p.waitForFinished();
        });
        const QString window = findMainWindow(server.display());
        QVERIFY2(!window.isEmpty(), "no window came up");
        // 90 % of the 1280x1024 screen, as at normal size.
        const QString geometry =
                xdotool(server.display(),
                        {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
        // 1280 x 0.9 = 1152 and 1024 x 0.9 = 921.6, rounded to 922. A change to the server's
        // screen size in XServer::start() or to the program's opening size must be followed here.
        QVERIFY2(geometry.contains(QLatin1String("WIDTH=1152"))
                         && geometry.contains(QLatin1String("HEIGHT=922")),
                 qPrintable(geometry));
        // Ended by a signal it handles, and read only after it has finished, so that standard
        // error is complete.
        QVERIFY(signalProgram(p, SIGTERM));
        QVERIFY(p.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(err.contains(QStringLiteral("kelvane: %1 is \"%2\"").arg(variable, value)),
                 qPrintable(err));
    }

    void badOptionIsNamedBeforeTheDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("said");
        const QString noDisplay = QStringLiteral("no display could be opened");
        QTest::newRow("--bogus, no display")
                << QStringList {QStringLiteral("--bogus")} << QString() << "Unknown option 'bogus'";
        QTest::newRow("-bogus, no display")
                << QStringList {QStringLiteral("-bogus")} << QString() << "Unknown option 'bogus'";
        QTest::newRow("a stray argument, no display")
                << QStringList {QStringLiteral("notes.txt")} << QString()
                << "Unexpected argument 'notes.txt'";
        // Here DISPLAY is set but leads nowhere: a wrong option has to be reported before a
        // connection is tried, not merely before the variable is looked at.
        QTest::newRow("--bogus, a display with no server behind it")
                << QStringList {QStringLiteral("--bogus")} << ":987"
                << "Unknown option 'bogus'";
        // Qt's own options are no mistake: the display is what is missing.
        QTest::newRow("Qt's -style fusion, no display")
                << QStringList {QStringLiteral("-style"), QStringLiteral("fusion")} << QString()
                << noDisplay;
        QTest::newRow("Qt's --reverse and -name x, no display")
                << QStringList {QStringLiteral("--reverse"), QStringLiteral("-name"),
                                QStringLiteral("x")}
                << QString() << noDisplay;
        QTest::newRow("no arguments, no display") << QStringList() << QString() << noDisplay;
        // Qt's -display takes the next argument as its value, so :987 must not be reported as a
        // stray argument, and the option after the pair must still be found.
        QTest::newRow("--bogus after Qt's -display, no server")
                << QStringList {QStringLiteral("-display"), QStringLiteral(":987"),
                                QStringLiteral("--bogus")}
                << QString() << "Unknown option 'bogus'";
    }
    void badOptionIsNamedBeforeTheDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, display);
        QFETCH(QString, said);
        ProgramCopy copy;
        QVERIFY(copy.make());
        QProcessEnvironment env = copy.environment(display);
        // environment() forces the xcb platform; without it the program chooses as it would for a
        // user.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // environment() has inserted DISPLAY even for an empty string, and the rows without a
        // display want the variable absent, not empty.
        if (display.isEmpty())
            env.remove(QStringLiteral("DISPLAY"));
        QProcess p;
        p.setProcessEnvironment(env);
        // Started directly because startProgram() passes no arguments. No X server is needed: the
        // program is expected to end by itself in all these rows.
        p.start(copy.program(), args);
        QVERIFY(p.waitForStarted());
        if (!p.waitForFinished(30000)) {
            // Ended before QFAIL, which returns from the function.
            p.kill();
            p.waitForFinished();
            QFAIL("the program did not end");
        }
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        // A wrong argument and a missing display both give status 1, so only the text tells them
        // apart.
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 1, qPrintable(err));
        QVERIFY2(err.contains(said), qPrintable(err));
        // The order is proved by what is absent: where an argument is at fault, the missing
        // display must not be mentioned as well. Rows that expect the display message are
        // recognised by the word "display" in their text, so a new row with that word in an
        // argument error would skip this check.
        if (!said.contains(QLatin1String("display")))
            QVERIFY2(!err.contains(QLatin1String("no display")), qPrintable(err));
    }
};

// Without a GUI application the test process needs no display itself, and the variables it sets
// are read by the function under test, not by a running Qt GUI.
QTEST_GUILESS_MAIN(TestEnvironment)

#include "tst_environment.moc"
