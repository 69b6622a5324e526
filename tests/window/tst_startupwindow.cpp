// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up into the main window, the settings file at start and at exit.
#include "kelfixture.h"
#include "viewcontrols.h"

#include "drawing/logicalspace.h"
#include "window/clientarea.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

using namespace kel;
using kel::test::actionNamed;
using kel::test::informationOkButton;
using kel::test::informationText;
using kel::test::KelFixture;
using kel::test::menuNamed;
using kel::test::toolbarOf;
using kel::test::toolButton;

// Drives the main window through start-up, the first opening of its views and the exit, checking
// captions, layout, messages and what is left in the settings file. Each test makes its own
// KelFixture, so no window or file carries over from one test to the next. A slot ending in _data
// fills a table, and Qt Test runs the slot of the same name once per row. The tests that compare a
// view's controls go through openView and leaveView, which wait until painting has settled before
// anything is looked up.
class TestStartupWindow : public QObject
{
    Q_OBJECT
private slots:
    void captionNamesBirthAndToday();
    void startNeverBeforeBirth_data();
    void startNeverBeforeBirth();
    void windowCoversMiddleOfScreen();
    void menusAndToolbarAsDesigned();
    void onlyToolbarVisibleAtStart();
    void controlsFollowLogicalLayout();
    void exitWritesFiveLines_data();
    void exitWritesFiveLines();
    void badSettingsFileStillStarts_data();
    void badSettingsFileStillStarts();
    void readOnlyProgramFolderKeepsDatesPerUser();
    void nowhereToWriteIsToldAtExit();
    void missingInformationTextIsExplained();
    void informationTextIsReadWhenItsViewOpens();
    void viewControlsAreMadeWhenTheirViewFirstOpens_data();
    void viewControlsAreMadeWhenTheirViewFirstOpens();
    void controlsMadeAfterARefitMatchThoseRestyledByIt_data();
    void controlsMadeAfterARefitMatchThoseRestyledByIt();
};

namespace {

// Object names, as findChild looks them up. The tables use this list and dateControls() in both
// roles: the controls one view makes, and those that must not exist yet.
const QStringList InformationControls = {QStringLiteral("informationText"),
                                         QStringLiteral("informationOkButton"),
                                         QStringLiteral("informationPrintButton")};

// Nine names in all: the three below and dateFieldLabel1 to dateFieldLabel6, numbered from 1 like
// the date fields.
QStringList dateControls()
{
    QStringList c = {QStringLiteral("adjustBar"), QStringLiteral("datesOkButton"),
                     QStringLiteral("dateErrorOkButton")};
    for (int field = 1; field <= 6; ++field)
        c << QStringLiteral("dateFieldLabel%1").arg(field);
    return c;
}

// Opens the view by its command and lets it paint.
void openView(MainWindow &w, const QString &view)
{
    // Only "information" is told apart; any other name opens the date view, and leaveView picks
    // its button by the same test.
    if (view == QLatin1String("information"))
        w.openInformation();
    else
        w.openDates();
    // A failed check returns from this helper alone. The calling test runs on, with the failure
    // recorded.
    QTRY_VERIFY(!w.clientArea()->paintPending());
}

// Leaves the view by its OK button.
void leaveView(MainWindow &w, const QString &view)
{
    const char *ok = view == QLatin1String("information") ? "informationOkButton" : "datesOkButton";
    QPushButton *b = w.findChild<QPushButton *>(QLatin1String(ok));
    // Stops before the click if the view was never opened, since its button would then not have
    // been made.
    QVERIFY(b);
    b->click();
    QTRY_VERIFY(!w.clientArea()->paintPending());
}

} // namespace

void TestStartupWindow::captionNamesBirthAndToday()
{
    KelFixture f;
    MainWindow &w = f.start(QDate(2026, 12, 22));
    // The birth date comes from the fixture's default settings file, the start date from the day
    // passed to start().
    QCOMPARE(w.windowTitle(),
             QStringLiteral("Kelvane, Dates:  March 15, 1960 (Birth), December 22, 2026 (Start)"));
    QVERIFY(f.messages.empty());
}

// The start date is the later of today and the birth date: with today January 1, 1950 and the
// birth on March 15, 1960, it is March 15, 1960.
void TestStartupWindow::startNeverBeforeBirth_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("start");
    QTest::newRow("today before birth: start is the birth date")
            << QDate(1950, 1, 1) << "March 15, 1960";
    QTest::newRow("today is the birth date") << QDate(1960, 3, 15) << "March 15, 1960";
    QTest::newRow("today after birth") << QDate(1999, 1, 5) << "January 5, 1999";
}

void TestStartupWindow::startNeverBeforeBirth()
{
    QFETCH(QDate, today);
    QFETCH(QString, start);
    KelFixture f;
    MainWindow &w = f.start(today);
    QVERIFY(w.windowTitle().endsWith(QStringLiteral("(Birth), ") + start
                                     + QStringLiteral(" (Start)")));
    // Day numbers put two dates in order with one comparison, whatever their month and day.
    QVERIFY(dateToDayNumber(w.dates().start) >= dateToDayNumber(w.dates().birth));
}

void TestStartupWindow::windowCoversMiddleOfScreen()
{
    KelFixture f;
    MainWindow &w = f.start();
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    // 90 % of the screen with its frame, in the middle.
    QCOMPARE(w.frameGeometry().size(), QSize(qRound(0.9 * s.width()), qRound(0.9 * s.height())));
    // The frame is measured, title bar and borders included, not the client area alone.
    QCOMPARE(w.frameGeometry().center(), s.center());
    // The base font follows the window's width in twips, made smaller only
    // where its text would not fit a row of the client area.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    // A twip is 1/1440 inch, so a window 1440 pixels wide at 96 dpi is 15 inches or 21600 twips,
    // and the font is 0.1 * 21600 / 80 = 27 points.
    const double byWidth = 0.1 * pixelsToTwips(w.width(), dpi) / 80;
    QVERIFY(w.baseFontSize() <= byWidth);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(byWidth);
    // A row is 14 logical units high. The client height is taken as the window's height less its
    // menu bar.
    const double rowPixels = (w.height() - w.menuBar()->sizeHint().height()) * 14.0 / LogicalBottom;
    // Where the text fits at full size, the size must be exactly the one from the width. Otherwise
    // it may shrink, but by less than a tenth.
    if (QFontMetricsF(font).height() <= rowPixels)
        QCOMPARE(w.baseFontSize(), byWidth);
    else
        QVERIFY(w.baseFontSize() > byWidth * 0.9);
    font.setPointSizeF(w.baseFontSize());
    // Half a pixel is allowed for, as both heights are fractional.
    QVERIFY(QFontMetricsF(font).height() <= rowPixels + 0.5);
}

void TestStartupWindow::menusAndToolbarAsDesigned()
{
    KelFixture f;
    MainWindow &w = f.start();
    QCOMPARE(menuNamed(w, "viewMenu")->title(), QStringLiteral("&View"));
    QCOMPARE(menuNamed(w, "helpMenu")->title(), QStringLiteral("&Help"));
    QStringList view;
    // Hidden actions are passed over, so the list is what the user sees. A separator becomes "-",
    // which lets one comparison check texts, order and grouping.
    for (QAction *a : menuNamed(w, "viewMenu")->actions())
        if (a->isVisible())
            view << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(view,
             (QStringList {"&Change Dates", "&Plot Bio-Rhythms", "&Bio-Rhythms Information", "-",
                           "E&xit"}));
    QStringList help;
    for (QAction *a : menuNamed(w, "helpMenu")->actions())
        help << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(help, (QStringList {"&Contents", "-", "&About Kelvane"}));
    QCOMPARE(actionNamed(w, "helpContentsAction")->shortcut(), QKeySequence(Qt::Key_F1));
    // The help button stands apart from the other three.
    const int gap01 = toolButton(w, 1)->x() - toolButton(w, 0)->geometry().right();
    const int gap23 = toolButton(w, 3)->x() - toolButton(w, 2)->geometry().right();
    QVERIFY2(gap23 > gap01 * 5, qPrintable(QStringLiteral("%1 %2").arg(gap01).arg(gap23)));
    QCOMPARE(toolbarOf(w)->palette().color(QPalette::Window), QColor(255, 255, 0));
    QCOMPARE(toolbarOf(w)->width(), w.clientArea()->width());
}

void TestStartupWindow::onlyToolbarVisibleAtStart()
{
    KelFixture f;
    MainWindow &w = f.start();
    QVERIFY(toolbarOf(w)->isVisible());
    // Direct children only: the toolbar's own buttons sit deeper and are rightly visible.
    for (QWidget *c : w.clientArea()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (c != toolbarOf(w))
            QVERIFY2(!c->isVisible(), qPrintable(c->metaObject()->className()));
    QCOMPARE(w.currentView(), kel::View::Idle);
    QVERIFY(w.clientArea()->paintGate().paintingOn());
}

void TestStartupWindow::controlsFollowLogicalLayout()
{
    KelFixture f;
    MainWindow &w = f.start();
    w.openInformation();
    // One size after the other on the same window, with the view open, so the controls must follow
    // each resize and not just take their first place.
    for (QSize size : {QSize(700, 500), QSize(1500, 900)}) {
        w.resize(size);
        QCoreApplication::processEvents();
        const QRect r = informationText(w)->geometry();
        const double sx = pixelsPerUnitX(w.clientArea()->width()),
                     sy = pixelsPerUnitY(w.clientArea()->height());
        QCOMPARE(r.left(), qRound(88 * sx));
        QCOMPARE(r.top(), qRound(49 * sy));
        // Each edge is rounded by itself, not the width. At 1.2 pixels a unit the edges are 106
        // and 662, a width of 556, where 464 * 1.2 would round to 557. Left plus width is used
        // because right() is one less.
        QCOMPARE(r.left() + r.width(), qRound(552 * sx));
        QCOMPARE(r.top() + r.height(), qRound(287 * sy));
        // The surface always has the client area's device size.
        QCOMPARE(w.clientArea()->surface().size(),
                 w.clientArea()->size() * w.clientArea()->devicePixelRatioF());
    }
}

void TestStartupWindow::exitWritesFiveLines_data()
{
    QTest::addColumn<bool>("byClosing");
    QTest::newRow("View > Exit") << false;
    QTest::newRow("the window's close button") << true;
}

// The five lines are the birth date and four recent entries, an unused entry being 0,0,0. A
// changed birth date replaces the first line only: June 1, 1975 does not move into the recent
// entries.
void TestStartupWindow::exitWritesFiveLines()
{
    QFETCH(bool, byClosing);
    KelFixture f("6,1,1975\r\n3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
    MainWindow &w = f.start();
    w.setBirthDate({2, 29, 2000});
    // Written after the start, so the lines expected below can come only from what the window
    // holds in memory.
    f.writeFile("kel.ini", "garbage that exit must replace whole");
    if (byClosing)
        w.close();
    else
        actionNamed(w, "exitAction")->trigger();
    QVERIFY(w.exited());
    QCOMPARE(f.readFile("kel.ini"),
             QByteArray("2,29,2000\r\n3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"));
}

void TestStartupWindow::badSettingsFileStillStarts_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("caption");
    QTest::newRow("missing") << QByteArray() << false << "January 1, 1970";
    QTest::newRow("empty") << QByteArray() << true << "January 1, 1970";
    // The blank after \xff ends the hex escape; a letter from a to f there would be read as part
    // of it.
    QTest::newRow("garbage") << QByteArray("\x01\xff garbage, more garbage\r\n") << true
                             << "January 1, 1970";
    // The first line is whole, so the birth date is kept although the rest is cut off.
    QTest::newRow("truncated after the birth date")
            << QByteArray("7,4,1980\r\n0,0") << true << "July 4, 1980";
    QTest::newRow("invalid birth date")
            << QByteArray("2,30,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << true
            << "January 1, 1970";
    // A bad recent entry costs the recent list, not the birth date.
    QTest::newRow("month 13 in a recent entry")
            << QByteArray("3,15,1960\r\n13,1,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << true
            << "March 15, 1960";
}

void TestStartupWindow::badSettingsFileStillStarts()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QFETCH(QString, caption);
    // A null pointer stands for no file at all. An empty file is a case of its own, so it is
    // written explicitly below.
    KelFixture f(present ? content.constData() : nullptr);
    if (present && content.isEmpty())
        f.writeFile("kel.ini", QByteArray());
    MainWindow &w = f.start();
    // Polled, so the message may also come from the event loop once start() has returned. Exactly
    // one is expected, however many lines are bad.
    QTRY_COMPARE(f.messages.size(), std::size_t(1));
    QVERIFY2(f.messages[0].text.contains(QStringLiteral("kel.ini")), qPrintable(f.messages[0].text));
    QVERIFY(w.windowTitle().startsWith(QStringLiteral("Kelvane, Dates:  ") + caption
                                       + QStringLiteral(" (Birth), ")));
    QVERIFY(isValidDate(w.dates().birth));
    for (int i = 0; i < w.recentList().count(); ++i)
        QVERIFY(isValidDate(w.recentList().entry(i).date));
    QCOMPARE(w.recentList().count(), 0);
    // The program goes on: a view opens and closes.
    w.openPlot();
    QCOMPARE(w.currentView(), kel::View::Plot);
}

void TestStartupWindow::readOnlyProgramFolderKeepsDatesPerUser()
{
    KelFixture f;
    {
        // The reference ends with the block, so nothing below can touch the first window once
        // start() is called again.
        MainWindow &w = f.start(QDate(2026, 12, 22), false);
        QCOMPARE(w.dates().birth, (CalendarDate {3, 15, 1960}));
        w.setBirthDate({8, 8, 1988});
        w.exitProgram();
        QVERIFY(f.messages.empty());
    }
    // The installed copy is untouched; the user's copy holds the new date.
    QCOMPARE(f.readFile("kel.ini"), QByteArray("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"));
    QVERIFY(kel::test::readBytes(f.userDir() + QStringLiteral("/kel.ini"))
                    .startsWith("8,8,1988\r\n"));
    // Both copies now exist and differ, so this start shows that the user's copy wins over the
    // installed one.
    MainWindow &again = f.start(QDate(2026, 12, 22), false);
    QCOMPARE(again.dates().birth, (CalendarDate {8, 8, 1988}));
}

void TestStartupWindow::nowhereToWriteIsToldAtExit()
{
    KelFixture f;
    // The options are filled in by hand because the user folder has to be one that cannot be made.
    StartupOptions o;
    o.programDir = f.programDir();
    // A user folder below a file cannot be created.
    f.writeFile("blocker", "x");
    o.userConfigDir = f.path("blocker") + QStringLiteral("/config");
    o.programDirWritable = false;
    o.today = QDate(2026, 12, 22);
    o.quitOnExit = false;
    o.handlers = &f.handlers;
    f.window = std::make_unique<MainWindow>(o);
    f.window->show();
    f.window->exitProgram();
    QCOMPARE(f.messages.size(), std::size_t(1));
    // The message must name the birth date that could not be saved.
    QVERIFY2(f.messages[0].text.contains(QStringLiteral("March 15, 1960")),
             qPrintable(f.messages[0].text));
    QCOMPARE(f.messages[0].icon, MessageIcon::Critical);
}

void TestStartupWindow::missingInformationTextIsExplained()
{
    KelFixture f;
    // Removed before the start, so the view has to open without its text and name the file in its
    // place.
    QFile::remove(f.path("info.txt"));
    MainWindow &w = f.start();
    w.openInformation();
    QVERIFY(informationText(w)->isVisible());
    QVERIFY(informationText(w)->toPlainText().contains(QStringLiteral("info.txt")));
}

void TestStartupWindow::informationTextIsReadWhenItsViewOpens()
{
    // Start-up reads nothing but the settings: the text read is the one that
    // stands there when the view first opens, and it is kept from then on.
    KelFixture f;
    QFile::remove(f.path("info.txt"));
    MainWindow &w = f.start();
    // Had the start looked for the text, it would have found no file.
    f.writeFile("info.txt", "Written after the start.\r\n");
    w.openInformation();
    // The file's \r\n reaches the text box as a single \n.
    QCOMPARE(informationText(w)->toPlainText(), QStringLiteral("Written after the start.\n"));
    informationOkButton(w)->click();
    f.writeFile("info.txt", "Written later still.\r\n");
    w.openInformation();
    QCOMPARE(informationText(w)->toPlainText(), QStringLiteral("Written after the start.\n"));
}

void TestStartupWindow::viewControlsAreMadeWhenTheirViewFirstOpens_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("others");
    QTest::newRow("information view: text box, OK and Print")
            << QStringLiteral("information") << InformationControls << dateControls();
    QTest::newRow("date view: six labels, adjust bar, OK and the error box's OK")
            << QStringLiteral("dates") << dateControls() << InformationControls;
}

void TestStartupWindow::viewControlsAreMadeWhenTheirViewFirstOpens()
{
    QFETCH(QString, view);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, others);
    KelFixture f;
    MainWindow &w = f.start();
    for (const QString &name : controls + others)
        QVERIFY2(!w.findChild<QWidget *>(name), qPrintable(name + QStringLiteral(" made at start")));

    openView(w, view);
    // Filled in the order of controls, so made[i] belongs to controls[i] when the view is opened
    // again.
    QList<QWidget *> made;
    for (const QString &name : controls) {
        QWidget *c = w.findChild<QWidget *>(name);
        QVERIFY2(c, qPrintable(name + QStringLiteral(" not made when its view opened")));
        QCOMPARE(c->parentWidget(), w.clientArea());
        made << c;
    }
    // The other view's controls wait for their own view.
    for (const QString &name : others)
        QVERIFY2(!w.findChild<QWidget *>(name),
                 qPrintable(name + QStringLiteral(" made with the other view")));

    // Opened again, the view shows the same controls, not new ones.
    leaveView(w, view);
    openView(w, view);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QCOMPARE(w.findChild<QWidget *>(controls[i]), made[i]);
        // findChild gives back one match only, so a second control of the same name shows up just
        // in this count.
        QCOMPARE(w.findChildren<QWidget *>(controls[i]).size(), 1);
    }
}

void TestStartupWindow::controlsMadeAfterARefitMatchThoseRestyledByIt_data()
{
    // Names one control per view whose font is the client area's own. It serves to prove that the
    // refit took place.
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QString>("followsBaseFont");
    QTest::newRow("information view") << QStringLiteral("information") << InformationControls
                                      << QStringLiteral("informationText");
    QTest::newRow("date view") << QStringLiteral("dates") << dateControls()
                               << QStringLiteral("dateFieldLabel4");
}

void TestStartupWindow::controlsMadeAfterARefitMatchThoseRestyledByIt()
{
    // Window a makes the view's controls at its first size and is then
    // resized, which refits the base font and restyles them; window b gets
    // the same new size before its view first opens and makes them then.
    // Both must show the view alike.
    QFETCH(QString, view);
    QFETCH(QStringList, controls);
    QFETCH(QString, followsBaseFont);
    const QSize size(1500, 900);
    KelFixture fa, fb;
    MainWindow &a = fa.start();
    // If the window already had this size, the resize would change nothing and the test would
    // prove nothing.
    QVERIFY(a.size() != size);
    openView(a, view);
    const QFont firstFont = a.findChild<QWidget *>(followsBaseFont)->font();
    // The view is closed before the resize, so the refit has to reach controls that are not on
    // show.
    leaveView(a, view);
    a.resize(size);
    QTRY_VERIFY(!a.clientArea()->paintPending());
    openView(a, view);
    QVERIFY2(a.findChild<QWidget *>(followsBaseFont)->font() != firstFont,
             "the refit did not restyle the view's controls");

    MainWindow &b = fb.start();
    b.resize(size);
    QTRY_VERIFY(!b.clientArea()->paintPending());
    // Makes sure b's controls were not made at the old size, which would turn b into a second a.
    QVERIFY(!b.findChild<QWidget *>(followsBaseFont));
    openView(b, view);
    // Geometry follows the client area, so the comparisons below mean something only if both areas
    // are equal.
    QCOMPARE(b.clientArea()->size(), a.clientArea()->size());

    for (const QString &name : controls) {
        const QWidget *ca = a.findChild<QWidget *>(name);
        const QWidget *cb = b.findChild<QWidget *>(name);
        QVERIFY2(ca && cb, qPrintable(name));
        QCOMPARE(cb->geometry(), ca->geometry());
        QCOMPARE(cb->font(), ca->font());
        QCOMPARE(cb->isVisible(), ca->isVisible());
        QCOMPARE(cb->palette().color(QPalette::Window), ca->palette().color(QPalette::Window));
    }
    // Equal fonts in a and b could both be out of date; this ties them to the base font after the
    // refit.
    QCOMPARE(b.findChild<QWidget *>(followsBaseFont)->font(), a.clientArea()->font());
}

// Supplies main() with a QApplication, which widgets need. The .moc include follows because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestStartupWindow)
#include "tst_startupwindow.moc"
