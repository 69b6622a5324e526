// SPDX-License-Identifier: GPL-3.0-or-later
// The recent birth-date list as the user meets it in the View menu, the
// toolbar's own tips, and the About box, all on the real main window.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "viewcontrols.h"

#include "drawing/logicalspace.h"
#include "window/aboutbox.h"
#include "window/adjustbar.h"
#include "window/artwork.h"
#include "window/clientarea.h"
#include "window/dateeditorpanel.h"
#include "window/plotview.h"
#include "window/toolbar.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <functional>

using namespace kel;
using kel::test::actionNamed;
using kel::test::adjustBar;
using kel::test::calendarDate;
using kel::test::dateEditor;
using kel::test::datesOkButton;
using kel::test::dateTextOf;
using kel::test::fieldLabel;
using kel::test::informationOkButton;
using kel::test::KelFixture;
using kel::test::menuNamed;
using kel::test::plotWidgets;
using kel::test::recentDateAction;
using kel::test::settingsText;
using kel::test::tipLabelOf;
using kel::test::toolbarOf;
using kel::test::toolButton;
using kel::test::windowCaption;

Q_DECLARE_METATYPE(kel::CalendarDate)

namespace {

// The View menu's recent part shows exactly these dates, most recent first:
// captions "&1 March 5, 1960", the separator above them only when there is
// one, and the unused items hidden. The list behind the menu agrees.
void checkRecentMenu(MainWindow &w, const QList<CalendarDate> &expected)
{
    QCOMPARE(w.recentList().count(), int(expected.size()));
    QCOMPARE(actionNamed(w, "recentSeparator")->isVisible(), !expected.isEmpty());
    QVERIFY(actionNamed(w, "recentSeparator")->isSeparator());
    for (int i = 0; i < 4; ++i) {
        if (i < expected.size()) {
            QVERIFY2(recentDateAction(w, i)->isVisible(),
                     qPrintable(QStringLiteral("item %1 hidden").arg(i)));
            QCOMPARE(recentDateAction(w, i)->text(),
                     QStringLiteral("&%1 %2").arg(i + 1).arg(dateTextOf(expected[i])));
            QCOMPARE(w.recentList().entry(i).date, expected[i]);
        } else {
            QVERIFY2(!recentDateAction(w, i)->isVisible(),
                     qPrintable(QStringLiteral("item %1 shown").arg(i)));
        }
    }
    // The recent part stands between the information command and the
    // separator before Exit.
    const QList<QAction *> actions = menuNamed(w, "viewMenu")->actions();
    const qsizetype bio = actions.indexOf(actionNamed(w, "informationAction"));
    QCOMPARE(actions.indexOf(actionNamed(w, "recentSeparator")), bio + 1);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(actions.indexOf(recentDateAction(w, i)), bio + 2 + i);
    QCOMPARE(actions.indexOf(actionNamed(w, "exitSeparator")), bio + 6);
}

// The idle view: toolbar and both menus shown, nothing of the date view up.
void checkIdleView(MainWindow &w)
{
    QCOMPARE(w.currentView(), kel::View::Idle);
    QVERIFY(toolbarOf(w)->isVisible());
    QVERIFY(w.menuBar()->isVisible());
    QVERIFY(menuNamed(w, "viewMenu")->menuAction()->isVisible());
    QVERIFY(menuNamed(w, "helpMenu")->menuAction()->isVisible());
    // The date view's controls are made when it first opens.
    QStringList dateControls = {QStringLiteral("datesOkButton"), QStringLiteral("adjustBar"),
                                QStringLiteral("dateErrorOkButton")};
    for (int field = 1; field <= 6; ++field)
        dateControls << QStringLiteral("dateFieldLabel%1").arg(field);
    for (const QString &name : dateControls) {
        const QWidget *c = w.findChild<QWidget *>(name);
        QVERIFY2(!c || !c->isVisible(), qPrintable(name));
    }
}

// Selects date field 1..6 by clicking its label and brings it to value with
// the adjust bar's keys, as a user would.
void setField(MainWindow &w, int field, int value)
{
    QTest::mouseClick(fieldLabel(w, field), Qt::LeftButton);
    QCOMPARE(dateEditor(w)->currentField(), kel::test::fieldNumbered(field));
    QScrollBar *bar = adjustBar(w);
    QVERIFY2(value >= bar->minimum() && value <= bar->maximum(), "value outside the field's range");
    for (int guard = 0; bar->value() != value && guard < 2000; ++guard) {
        const int diff = value - bar->value();
        if (std::abs(diff) >= bar->pageStep())
            QTest::keyClick(bar, diff > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
        else
            QTest::keyClick(bar, diff > 0 ? Qt::Key_Right : Qt::Key_Left);
    }
    QCOMPARE(bar->value(), value);
}

// Opens the date-changing view (toolbar button or menu), sets the birth date
// and confirms it with the view's OK.
void confirmBirthDate(MainWindow &w, const CalendarDate &birth, bool fromMenu)
{
    if (fromMenu)
        actionNamed(w, "changeDatesAction")->trigger();
    else
        QTest::mouseClick(toolButton(w, 0), Qt::LeftButton);
    QCOMPARE(w.currentView(), kel::View::Dates);
    QVERIFY(datesOkButton(w)->isVisible());
    // Year first, then month, then day: the day's range depends on both.
    setField(w, 3, birth.year);
    setField(w, 1, birth.month);
    setField(w, 2, birth.day);
    QCOMPARE(w.dates().birth, birth);
    QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
}

constexpr std::array<double, 4> ButtonLeftTwips = {120, 600, 1080, 2040};

QRect twipsRect(double dpi, int l, int t, int w, int h)
{
    return QRect(twipsToPixels(l, dpi), twipsToPixels(t, dpi), twipsToPixels(w, dpi),
                 twipsToPixels(h, dpi));
}

double screenDpi()
{
    return QGuiApplication::primaryScreen()->logicalDotsPerInchX();
}

// A control of the About box by its object name.
template<typename T> T *aboutPart(const AboutBox *box, const QString &name)
{
    return box->findChild<T *>(name);
}
QPushButton *aboutOkButton(const AboutBox *box)
{
    return aboutPart<QPushButton>(box, QStringLiteral("okButton"));
}

} // namespace

class TestRecentTipsAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // recent list
    void fiveConfirmedDatesThroughTheView();
    void confirmingAnUnchangedBirthDateFilesIt();
    void update_data();
    void update();
    void pickEntry_data();
    void pickEntry();
    void startupList_data();
    void startupList();
    void listSurvivesExitAndRestart();

    // toolbar tips
    void tipComesAtTheTick_data();
    void tipComesAtTheTick();
    void movingWithinTheTipsButtonChangesNothing();
    void candidateFollowsTheMouse();
    void movingAwayHidesTheTip_data();
    void movingAwayHidesTheTip();
    void openingAViewHidesTheTip_data();
    void openingAViewHidesTheTip();
    void tipIsReadInADarkTheme();

    // About box
    void aboutIsModalAndCentred();
    void aboutKeepsItsPlace_data();
    void aboutKeepsItsPlace();
    void aboutLayout();
    void aboutPanels_data();
    void aboutPanels();
    void aboutContactBlock();
    void aboutVersionAndLicence();

private:
    // Opens Help > About, runs inside within its modal loop, then closes
    // it with close (the box must be gone when it returns, or it is forced
    // shut and the test fails).
    void withAboutOpen(MainWindow &w, const std::function<void(AboutBox *)> &inside,
                       const std::function<void(AboutBox *)> &close);
};

void TestRecentTipsAbout::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

// ---------------------------------------------------------------- recent list

void TestRecentTipsAbout::fiveConfirmedDatesThroughTheView()
{
    KelFixture f;
    MainWindow &w = f.start();
    checkRecentMenu(w, {});

    const QList<CalendarDate> dates = {calendarDate(3, 5, 1960), calendarDate(6, 10, 1970),
                                       calendarDate(1, 31, 1985), calendarDate(2, 29, 2000),
                                       calendarDate(12, 1, 2010)};
    const CalendarDate today = calendarDate(12, 22, 2026);
    QList<CalendarDate> expected;
    for (int n = 0; n < dates.size(); ++n) {
        confirmBirthDate(w, dates[n], n % 2 == 1);
        expected.prepend(dates[n]);
        if (expected.size() > 4)
            expected.removeLast();
        checkIdleView(w);
        checkRecentMenu(w, expected);
        QCOMPARE(w.windowTitle(), kel::test::windowCaption(dates[n], today));
    }
    // The fifth date pushed the first one out.
    QCOMPARE(w.recentList().entry(3).date, calendarDate(6, 10, 1970));
}

void TestRecentTipsAbout::confirmingAnUnchangedBirthDateFilesIt()
{
    // The birth date read at start-up is not in the list until it is confirmed.
    KelFixture f(settingsText(calendarDate(3, 15, 1960), {calendarDate(7, 4, 1976)}));
    MainWindow &w = f.start();
    checkRecentMenu(w, {calendarDate(7, 4, 1976)});
    QTest::mouseClick(toolButton(w, 0), Qt::LeftButton);
    QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
    checkIdleView(w);
    checkRecentMenu(w, {calendarDate(3, 15, 1960), calendarDate(7, 4, 1976)});
}

void TestRecentTipsAbout::update_data()
{
    QTest::addColumn<QList<CalendarDate>>("before");
    QTest::addColumn<CalendarDate>("birth");
    QTest::addColumn<QList<CalendarDate>>("after");

    const CalendarDate a = calendarDate(3, 5, 1960), b = calendarDate(7, 4, 1976),
                       c = calendarDate(12, 31, 1999), d = calendarDate(2, 29, 2000),
                       e = calendarDate(1, 1, 1600);
    QTest::newRow("first entry ever") << QList<CalendarDate> {} << a << QList<CalendarDate> {a};
    QTest::newRow("new date goes on top of a short list")
            << QList<CalendarDate> {a, b} << c << QList<CalendarDate> {c, a, b};
    QTest::newRow("new date fills the fourth place")
            << QList<CalendarDate> {a, b, c} << d << QList<CalendarDate> {d, a, b, c};
    QTest::newRow("new date on a full list drops the oldest")
            << QList<CalendarDate> {a, b, c, d} << e << QList<CalendarDate> {e, a, b, c};
    QTest::newRow("match at 1 swaps with the top")
            << QList<CalendarDate> {a, b, c, d} << b << QList<CalendarDate> {b, a, c, d};
    QTest::newRow("match at 2 moves to the top")
            << QList<CalendarDate> {a, b, c, d} << c << QList<CalendarDate> {c, a, b, d};
    QTest::newRow("match at the last place moves to the top")
            << QList<CalendarDate> {a, b, c, d} << d << QList<CalendarDate> {d, a, b, c};
    QTest::newRow("already first changes nothing")
            << QList<CalendarDate> {a, b, c, d} << a << QList<CalendarDate> {a, b, c, d};
    QTest::newRow("already first in a list of one")
            << QList<CalendarDate> {a} << a << QList<CalendarDate> {a};
}

void TestRecentTipsAbout::update()
{
    QFETCH(QList<CalendarDate>, before);
    QFETCH(CalendarDate, birth);
    QFETCH(QList<CalendarDate>, after);

    KelFixture f(settingsText(calendarDate(5, 5, 1955), before));
    MainWindow &w = f.start();
    checkRecentMenu(w, before);

    // Captions and the window title are rebuilt by every call, even when the
    // list stays as it was: spoil them first to see that.
    for (int i = 0; i < 4; ++i)
        recentDateAction(w, i)->setText(QStringLiteral("stale"));
    w.setWindowTitle(QStringLiteral("stale"));

    w.setBirthDate(birth);
    w.fileBirthDateInRecentList(dateText(birth));
    checkRecentMenu(w, after);
    QCOMPARE(w.windowTitle(), windowCaption(birth, w.dates().start));
}

void TestRecentTipsAbout::pickEntry_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<CalendarDate>("start");
    QTest::addColumn<QList<CalendarDate>>("after");

    // Today is June 1, 2000; the list holds one date after it.
    const CalendarDate a = calendarDate(7, 4, 1976), b = calendarDate(8, 15, 2010),
                       c = calendarDate(2, 2, 1990);
    const CalendarDate today = calendarDate(6, 1, 2000);
    QTest::newRow("entry before the start keeps the start")
            << 2 << true << today << QList<CalendarDate> {c, a, b};
    QTest::newRow("entry after the start moves the start to it")
            << 1 << false << b << QList<CalendarDate> {b, a, c};
    QTest::newRow("top entry stays on top") << 0 << true << today << QList<CalendarDate> {a, b, c};
}

void TestRecentTipsAbout::pickEntry()
{
    QFETCH(int, index);
    QFETCH(bool, fromMenu);
    QFETCH(CalendarDate, start);
    QFETCH(QList<CalendarDate>, after);

    KelFixture f(settingsText(
            calendarDate(1, 1, 1950),
            {calendarDate(7, 4, 1976), calendarDate(8, 15, 2010), calendarDate(2, 2, 1990)}));
    MainWindow &w = f.start(QDate(2000, 6, 1));
    const CalendarDate chosen = w.recentList().entry(index).date;
    if (fromMenu)
        recentDateAction(w, index)->trigger();
    else
        w.applyRecentBirthDate(index);

    QCOMPARE(w.dates().birth, chosen);
    QCOMPARE(w.dates().start, start);
    QCOMPARE(w.windowTitle(), windowCaption(chosen, start));
    checkIdleView(w);
    checkRecentMenu(w, after);
    QVERIFY(f.messages.empty());
}

void TestRecentTipsAbout::startupList_data()
{
    QTest::addColumn<QList<CalendarDate>>("recent");
    QTest::newRow("no entries: no items and no separator") << QList<CalendarDate> {};
    QTest::newRow("two entries") << QList<CalendarDate> {calendarDate(7, 4, 1976),
                                                         calendarDate(12, 31, 1999)};
    QTest::newRow("four entries") << QList<CalendarDate> {
            calendarDate(7, 4, 1976), calendarDate(12, 31, 1999), calendarDate(2, 29, 2000),
            calendarDate(1, 1, 1600)};
}

void TestRecentTipsAbout::startupList()
{
    QFETCH(QList<CalendarDate>, recent);
    KelFixture f(settingsText(calendarDate(3, 15, 1960), recent));
    MainWindow &w = f.start();
    checkRecentMenu(w, recent);
    // The birth date from the file is not filed into the list by start-up.
    QCOMPARE(w.dates().birth, calendarDate(3, 15, 1960));
    QCOMPARE(w.windowTitle(), windowCaption(calendarDate(3, 15, 1960), calendarDate(12, 22, 2026)));
}

void TestRecentTipsAbout::listSurvivesExitAndRestart()
{
    KelFixture f(settingsText(calendarDate(3, 15, 1960), {calendarDate(7, 4, 1976)}));
    {
        MainWindow &w = f.start();
        confirmBirthDate(w, calendarDate(3, 5, 1960), false);
        confirmBirthDate(w, calendarDate(12, 31, 1999), true);
        w.applyRecentBirthDate(2); // July 4, 1976 to the top again
        checkRecentMenu(
                w, {calendarDate(7, 4, 1976), calendarDate(12, 31, 1999), calendarDate(3, 5, 1960)});
        w.exitProgram();
        QVERIFY(w.exited());
        QVERIFY(!w.isVisible());
    }
    QVERIFY(!f.readFile("kel.ini").isEmpty());
    MainWindow &again = f.start(QDate(2027, 1, 2));
    QCOMPARE(again.dates().birth, calendarDate(7, 4, 1976));
    checkRecentMenu(
            again, {calendarDate(7, 4, 1976), calendarDate(12, 31, 1999), calendarDate(3, 5, 1960)});
    QVERIFY(f.messages.empty());
}

// ---------------------------------------------------------------- toolbar tips

namespace {

// A window for the tip tests, with the pointer parked outside it: a move to
// where the pointer already is makes no event, and the last test may have
// left it on a button.
MainWindow &startForTips(KelFixture &f)
{
    MainWindow &w = f.start();
    QCursor::setPos(w.screen()->geometry().topLeft());
    QCoreApplication::processEvents();
    return w;
}

// Mouse moves through the window system, as the pointer makes them.
void moveOnButton(MainWindow &w, int i, QPoint at = QPoint())
{
    QToolButton *b = toolButton(w, i);
    QTest::mouseMove(b, at.isNull() ? b->rect().center() : at);
}
void moveOnToolbarPanel(MainWindow &w)
{
    Toolbar *bar = toolbarOf(w);
    QTest::mouseMove(bar, QPoint(bar->width() - 6, bar->height() / 2));
}
void moveOnButtonGap(MainWindow &w)
{
    // Between the information and the help button.
    const QRect a = toolButton(w, 2)->geometry(), b = toolButton(w, 3)->geometry();
    QTest::mouseMove(toolbarOf(w), QPoint((a.right() + b.left()) / 2, a.center().y()));
}
void moveOnClient(MainWindow &w)
{
    QTest::mouseMove(w.clientArea(),
                     QPoint(w.clientArea()->width() / 2, w.clientArea()->height() * 2 / 3));
}

// Where the tip of button i belongs: its left edge in twips scaled by the
// window's outer width, one logical unit under the toolbar.
QPoint expectedTipPlace(MainWindow &w, int i)
{
    const double dpi = screenDpi();
    const double outerTwips = pixelsToTwips(w.frameGeometry().width(), dpi);
    const double left = ButtonLeftTwips[i] * LogicalWidth / outerTwips;
    const double top =
            static_cast<double>(toolbarOf(w)->height()) * LogicalBottom / w.clientArea()->height()
            + 1;
    return QPoint(static_cast<int>(std::lround(left * w.clientArea()->width() / LogicalRight)),
                  static_cast<int>(std::lround(top * w.clientArea()->height() / LogicalBottom)));
}

void checkTipShown(MainWindow &w, int i)
{
    static const char *const Texts[] = {"Change Dates", "Plot Bio-Rhythms",
                                        "Bio-Rhythm Information", "Help!"};
    const QLabel *tip = tipLabelOf(w);
    const Toolbar *bar = toolbarOf(w);
    QVERIFY2(tip->isVisible(), "no tip on screen");
    QCOMPARE(tip->text(), QLatin1String(Texts[i]));
    QCOMPARE(bar->tipButton(), i);
    QVERIFY(!bar->tipTimer().isActive());
    QCOMPARE(tip->pos(), expectedTipPlace(w, i));
    QVERIFY(tip->y() > bar->geometry().bottom());
    QVERIFY(tip->width() >= tip->fontMetrics().horizontalAdvance(tip->text()));
}

// A tip is pending: none shown, the timer running for button i.
void checkTipPending(MainWindow &w, int i)
{
    QVERIFY2(!tipLabelOf(w)->isVisible(), "tip shown before the tick");
    QVERIFY2(toolbarOf(w)->tipTimer().isActive(), "timer not running");
    QCOMPARE(toolbarOf(w)->tipCandidate(), i);
}

void checkNoTip(MainWindow &w)
{
    QVERIFY(!tipLabelOf(w)->isVisible());
    QVERIFY(!toolbarOf(w)->tipTimer().isActive());
}

} // namespace

void TestRecentTipsAbout::tipComesAtTheTick_data()
{
    QTest::addColumn<int>("button");
    QTest::newRow("change dates") << 0;
    QTest::newRow("plot") << 1;
    QTest::newRow("information") << 2;
    QTest::newRow("help, with its exclamation mark") << 3;
}

void TestRecentTipsAbout::tipComesAtTheTick()
{
    QFETCH(int, button);
    KelFixture f;
    MainWindow &w = startForTips(f);
    QCOMPARE(toolbarOf(w)->tipButton(), -1);
    checkNoTip(w);
    QCOMPARE(toolbarOf(w)->tipTimer().interval(), 1000);

    moveOnClient(w);
    moveOnButton(w, button);
    checkTipPending(w, button);
    toolbarOf(w)->showPendingTip();
    checkTipShown(w, button);
    // Further ticks leave it alone.
    toolbarOf(w)->showPendingTip();
    checkTipShown(w, button);
}

void TestRecentTipsAbout::movingWithinTheTipsButtonChangesNothing()
{
    KelFixture f;
    MainWindow &w = startForTips(f);
    moveOnButton(w, 1);
    toolbarOf(w)->showPendingTip();
    checkTipShown(w, 1);
    const QRect r = toolButton(w, 1)->rect();
    for (const QPoint p :
         {r.topLeft() + QPoint(2, 2), r.bottomRight() - QPoint(2, 2), r.center() + QPoint(1, 0)}) {
        moveOnButton(w, 1, p);
        checkTipShown(w, 1);
    }
}

void TestRecentTipsAbout::candidateFollowsTheMouse()
{
    KelFixture f;
    MainWindow &w = startForTips(f);
    // Straight from one tip to the neighbour's: the tip goes at once, the
    // neighbour's comes at the next tick.
    moveOnButton(w, 0);
    toolbarOf(w)->showPendingTip();
    checkTipShown(w, 0);
    moveOnButton(w, 1);
    checkTipPending(w, 1);
    QCOMPARE(toolbarOf(w)->tipButton(), 0);
    toolbarOf(w)->showPendingTip();
    checkTipShown(w, 1);

    // Sweeping over several buttons before the tick: the tip is the one under
    // the mouse at the tick.
    moveOnButton(w, 2);
    moveOnButton(w, 3);
    moveOnButton(w, 0);
    checkTipPending(w, 0);
    toolbarOf(w)->showPendingTip();
    checkTipShown(w, 0);
}

void TestRecentTipsAbout::movingAwayHidesTheTip_data()
{
    QTest::addColumn<int>("where"); // 0 toolbar panel, 1 gap between buttons, 2 client area
    QTest::addColumn<bool>("tipShown");
    QTest::newRow("toolbar panel, tip on screen") << 0 << true;
    QTest::newRow("gap between buttons, tip on screen") << 1 << true;
    QTest::newRow("client area, tip on screen") << 2 << true;
    QTest::newRow("toolbar panel, tip pending") << 0 << false;
    QTest::newRow("client area, tip pending") << 2 << false;
}

void TestRecentTipsAbout::movingAwayHidesTheTip()
{
    QFETCH(int, where);
    QFETCH(bool, tipShown);
    KelFixture f;
    MainWindow &w = startForTips(f);
    moveOnButton(w, 2);
    if (tipShown) {
        toolbarOf(w)->showPendingTip();
        checkTipShown(w, 2);
    }
    switch (where) {
    case 0:
        moveOnToolbarPanel(w);
        break;
    case 1:
        moveOnButtonGap(w);
        break;
    default:
        moveOnClient(w);
        break;
    }
    checkNoTip(w);
    QCOMPARE(toolbarOf(w)->tipButton(), -1);

    // Back onto the same button: its tip comes again a tick later.
    moveOnButton(w, 2);
    checkTipPending(w, 2);
    toolbarOf(w)->showPendingTip();
    checkTipShown(w, 2);
}

void TestRecentTipsAbout::openingAViewHidesTheTip_data()
{
    QTest::addColumn<int>("button"); // the toolbar button that opens the view
    QTest::addColumn<bool>("tipShown");
    QTest::newRow("information view, tip on screen") << 2 << true;
    QTest::newRow("information view, tip pending") << 2 << false;
    QTest::newRow("date view, tip on screen") << 0 << true;
    QTest::newRow("plot view, tip on screen") << 1 << true;
}

void TestRecentTipsAbout::openingAViewHidesTheTip()
{
    QFETCH(int, button);
    QFETCH(bool, tipShown);
    KelFixture f;
    MainWindow &w = startForTips(f);
    moveOnButton(w, button);
    if (tipShown) {
        toolbarOf(w)->showPendingTip();
        checkTipShown(w, button);
    }
    QTest::mouseClick(toolButton(w, button), Qt::LeftButton);
    QVERIFY(w.currentView() != kel::View::Idle);
    checkNoTip(w);
    QCOMPARE(toolbarOf(w)->tipButton(), tipShown ? button : -1);

    // Back to the idle view by the view's own OK.
    switch (button) {
    case 0:
        QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
        break;
    case 1:
        QTest::mouseClick(plotWidgets(w).okButton, Qt::LeftButton);
        break;
    default:
        QTest::mouseClick(informationOkButton(w), Qt::LeftButton);
        break;
    }
    QCOMPARE(w.currentView(), kel::View::Idle);
    QVERIFY(toolButton(w, button)->isVisible());
    checkNoTip(w);

    // The mouse is still on the button.
    moveOnButton(w, button, toolButton(w, button)->rect().center() + QPoint(1, 1));
    if (tipShown) {
        // Its tip was the last shown: nothing comes up for it until the
        // mouse has been off the buttons.
        checkNoTip(w);
        toolbarOf(w)->showPendingTip();
        checkNoTip(w);
        moveOnToolbarPanel(w);
        moveOnButton(w, button);
    }
    checkTipPending(w, button);
    toolbarOf(w)->showPendingTip();
    checkTipShown(w, button);
}

void TestRecentTipsAbout::tipIsReadInADarkTheme()
{
    // A dark desktop theme: light text on dark windows. The tip keeps its
    // pale yellow, so it must keep a dark text of its own too.
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(g, QPalette::Window, QColor(40, 40, 40));
        dark.setColor(g, QPalette::WindowText, QColor(235, 235, 235));
        dark.setColor(g, QPalette::Text, QColor(235, 235, 235));
    }
    QApplication::setPalette(dark);
    struct Restore
    {
        QPalette p;
        ~Restore() { QApplication::setPalette(p); }
    } restore {before};

    KelFixture f;
    MainWindow &w = startForTips(f);
    moveOnButton(w, 1);
    toolbarOf(w)->showPendingTip();
    checkTipShown(w, 1);
    const QColor text = tipLabelOf(w)->palette().color(QPalette::WindowText);
    const QColor back = tipLabelOf(w)->palette().color(QPalette::Window);
    QCOMPARE(back, QColor(255, 255, 192));
    QVERIFY2(text.lightness() < 80, qPrintable(text.name()));
    // As drawn: the text's pixels are dark, none is the theme's light grey.
    const QImage shown = tipLabelOf(w)->grab().toImage();
    int darkPixels = 0, lightTextPixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            if (c.lightness() < 80)
                ++darkPixels;
            if (std::abs(c.red() - 235) < 10 && std::abs(c.blue() - 235) < 10
                && std::abs(c.green() - 235) < 10)
                ++lightTextPixels;
        }
    QVERIFY2(darkPixels > 20, qPrintable(QString::number(darkPixels)));
    QCOMPARE(lightTextPixels, 0);
}

// ---------------------------------------------------------------- About box

void TestRecentTipsAbout::withAboutOpen(MainWindow &w,
                                        const std::function<void(AboutBox *)> &inside,
                                        const std::function<void(AboutBox *)> &close)
{
    bool ran = false;
    bool closed = false;
    // A timer of this scope, not a single shot: should the box not run a loop
    // of its own, nothing is left pending on the locals.
    QTimer inLoop;
    inLoop.setSingleShot(true);
    connect(&inLoop, &QTimer::timeout, &w, [&] {
        ran = true;
        AboutBox *box = w.about();
        if (!box)
            return;
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(box);
        inside(box);
        close(box);
        QCoreApplication::processEvents();
        closed = !box->isVisible();
        // Never leave a box up: its loop would hang the test.
        if (!closed)
            box->done(QDialog::Rejected);
    });
    inLoop.start(0);
    actionNamed(w, "aboutAction")->trigger();
    QVERIFY2(ran, "the About box did not run a modal loop");
    QVERIFY2(closed, "the About box stayed open");
}

void TestRecentTipsAbout::aboutIsModalAndCentred()
{
    KelFixture f;
    MainWindow &w = f.start();
    QVERIFY(!w.about());

    QWidget *modal = nullptr;
    bool visible = false;
    QRect outer;
    bool takesFocus = false;
    bool modalWhileOpen = false;
    // The pointer starts off the window, so that a move onto a button is a move.
    QCursor::setPos(w.screen()->geometry().topLeft());
    QCoreApplication::processEvents();
    withAboutOpen(
            w,
            [&](AboutBox *box) {
                // The main window takes no input: a pointer move onto a toolbar
                // button does not reach it.
                QTest::mouseMove(toolButton(w, 0));
                modal = QApplication::activeModalWidget();
                visible = box->isVisible();
                modalWhileOpen = box->isModal();
                outer = box->frameGeometry();
                takesFocus =
                        aboutOkButton(box)->hasFocus() || box->focusWidget() == aboutOkButton(box);
            },
            [](AboutBox *box) { QTest::mouseClick(aboutOkButton(box), Qt::LeftButton); });

    QVERIFY(w.about());
    QCOMPARE(modal, static_cast<QWidget *>(w.about()));
    QVERIFY(visible);
    QVERIFY(modalWhileOpen);
    QCOMPARE(toolbarOf(w)->tipCandidate(), -1);
    QVERIFY(takesFocus);
    QVERIFY(w.about()->centred());
    const QRect screen = w.about()->screen()->geometry();
    QVERIFY2(std::abs(outer.center().x() - screen.center().x()) <= 1
                     && std::abs(outer.center().y() - screen.center().y()) <= 1,
             qPrintable(QStringLiteral("box at %1,%2 %3x%4 on a %5x%6 screen")
                                .arg(outer.x())
                                .arg(outer.y())
                                .arg(outer.width())
                                .arg(outer.height())
                                .arg(screen.width())
                                .arg(screen.height())));

    // Closed: hidden, kept, no longer modal, and the main window has the input.
    QVERIFY(!w.about()->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&w));
}

void TestRecentTipsAbout::aboutKeepsItsPlace_data()
{
    QTest::addColumn<int>("how"); // 0 OK button, 1 Enter, 2 Escape, 3 the window's close button
    QTest::newRow("closed with OK") << 0;
    QTest::newRow("closed with Enter") << 1;
    QTest::newRow("closed with Escape") << 2;
    QTest::newRow("closed with the close button") << 3;
}

void TestRecentTipsAbout::aboutKeepsItsPlace()
{
    QFETCH(int, how);
    KelFixture f;
    MainWindow &w = f.start();
    auto close = [how](AboutBox *box) {
        switch (how) {
        case 0:
            QTest::mouseClick(aboutOkButton(box), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        default:
            box->close();
            break;
        }
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint moved = screen.topLeft() + QPoint(37, 41);
    withAboutOpen(
            w, [&](AboutBox *box) { box->move(moved); }, close);
    AboutBox *first = w.about();
    QVERIFY(first);
    QVERIFY(!first->isVisible());

    QPoint reopened;
    withAboutOpen(
            w, [&](AboutBox *box) { reopened = box->frameGeometry().topLeft(); },
            [](AboutBox *box) { QTest::mouseClick(aboutOkButton(box), Qt::LeftButton); });
    QCOMPARE(w.about(), first); // made once, shown again
    QCOMPARE(reopened, moved);
}

void TestRecentTipsAbout::aboutLayout()
{
    KelFixture f;
    MainWindow &w = f.start();
    AboutBox box(&w);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QLabel *logoLabel = aboutPart<QLabel>(&box, QStringLiteral("logoLabel"));
    QPushButton *okButton = aboutOkButton(&box);
    QTextEdit *contactText = aboutPart<QTextEdit>(&box, QStringLiteral("contactText"));
    const std::array<QFrame *, 2> panels {aboutPart<QFrame>(&box, QStringLiteral("panel0")),
                                          aboutPart<QFrame>(&box, QStringLiteral("panel1"))};
    QVERIFY(logoLabel && okButton && contactText && panels[0] && panels[1]);
    const double dpi = screenDpi();

    QCOMPARE(box.windowTitle(), QStringLiteral("About Kelvane"));
    QCOMPARE(box.size(), twipsRect(dpi, 0, 0, 7035, 4995).size());
    QCOMPARE(box.palette().color(QPalette::Window), QColor(192, 192, 192));

    // The logo: drawn at its own size, never stretched; at the screen's
    // pixel ratio so that it stays sharp.
    QCOMPARE(logoLabel->geometry(), twipsRect(dpi, 120, 120, 2700, 3000));
    QVERIFY(!logoLabel->hasScaledContents());
    const QPixmap logo = logoLabel->pixmap();
    QCOMPARE(logo.deviceIndependentSize(), QSizeF(180, 200));
    QCOMPARE(logo.devicePixelRatio(), std::ceil(box.devicePixelRatioF()));
    QCOMPARE(logo.toImage().convertToFormat(QImage::Format_RGB32),
             aboutLogo(static_cast<int>(logo.devicePixelRatio()))
                     .convertToFormat(QImage::Format_RGB32));
    QVERIFY(!logoLabel->accessibleName().isEmpty());

    QCOMPARE(okButton->text(), QStringLiteral("&OK"));
    QCOMPARE(okButton->geometry(), twipsRect(dpi, 960, 3240, 975, 495));
    QCOMPARE(okButton->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(okButton->font().pointSizeF(), 8.25);
    QVERIFY(okButton->font().bold());
    QVERIFY(okButton->isDefault());

    // Everything stands inside the box, the column on the right clear of the picture.
    for (QWidget *c :
         std::initializer_list<QWidget *> {logoLabel, panels[0], panels[1], contactText, okButton})
        QVERIFY(box.rect().contains(c->geometry()));
    QVERIFY(panels[0]->x() > logoLabel->geometry().right());
    QVERIFY(okButton->y() > logoLabel->geometry().bottom());
}

void TestRecentTipsAbout::aboutPanels_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::newRow("name panel") << 0 << QRect(2880, 120, 4095, 855) << 14.25 << QColor(Qt::white)
                                << QColor(0, 0, 192);
    QTest::newRow("paragraph panel") << 1 << QRect(2880, 1080, 4095, 1575) << 9.75
                                     << QColor(255, 255, 0) << QColor(192, 0, 0);
}

void TestRecentTipsAbout::aboutPanels()
{
    QFETCH(int, index);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    KelFixture f;
    MainWindow &w = f.start();
    AboutBox box(&w);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QFrame *panel = aboutPart<QFrame>(&box, QStringLiteral("panel%1").arg(index));
    QLabel *caption = aboutPart<QLabel>(&box, QStringLiteral("panelCaption%1").arg(index));
    QCOMPARE(panel->geometry(),
             twipsRect(screenDpi(), twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(panel->frameShape(), QFrame::Panel);
    QVERIFY(panel->autoFillBackground());
    QCOMPARE(panel->palette().color(QPalette::Window), background);
    QCOMPARE(caption->palette().color(QPalette::WindowText), text);
    QVERIFY(!panel->accessibleName().isEmpty());

    QCOMPARE(caption->font().family(), QStringLiteral("Comic Sans MS"));
    QCOMPARE(caption->font().pointSizeF(), points);
    QVERIFY(caption->font().italic());
    QVERIFY(caption->wordWrap());
    QCOMPARE(caption->alignment(), Qt::AlignCenter);
    QVERIFY(caption->text().contains(QStringLiteral("Kelvane")));
    if (index == 0)
        QCOMPARE(caption->text(), QStringLiteral("Kelvane"));

    // The caption is whole inside its panel's bevel.
    QVERIFY(panel->contentsRect().contains(caption->geometry()));
    QVERIFY2(caption->heightForWidth(caption->width()) <= caption->height(),
             qPrintable(QStringLiteral("caption needs %1 px, has %2")
                                .arg(caption->heightForWidth(caption->width()))
                                .arg(caption->height())));
}

void TestRecentTipsAbout::aboutContactBlock()
{
    KelFixture f;
    MainWindow &w = f.start();
    AboutBox box(&w);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTextEdit *t = aboutPart<QTextEdit>(&box, QStringLiteral("contactText"));

    QCOMPARE(t->geometry(), twipsRect(screenDpi(), 2880, 2760, 4095, 2175));
    QVERIFY(t->isReadOnly());
    QCOMPARE(t->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(t->font().pointSizeF(), 12.0);
    QVERIFY(t->font().bold());
    QCOMPARE(t->palette().color(QPalette::Text), QColor(0, 0, 192));
    QCOMPARE(t->palette().color(QPalette::Base), QColor(Qt::white));

    // A notice, two address lines, telephone, fax, e-mail and web: every
    // line centred, and all of them invented (reserved names and numbers).
    const QStringList lines = t->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines[0].contains(QStringLiteral("Kelvane")));
    QVERIFY(lines[3].contains(QStringLiteral("555")));
    QVERIFY(lines[4].contains(QStringLiteral("555")));
    QVERIFY(lines[5].contains(QLatin1Char('@')));
    for (const int i : {5, 6}) {
        const QString host = lines[i].section(QLatin1Char('@'), -1).section(QLatin1Char('/'), 0, 0);
        QVERIFY2(host.endsWith(QStringLiteral("example.org"))
                         || host.endsWith(QStringLiteral("example.com")),
                 qPrintable(lines[i]));
    }
    for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next())
        QVERIFY2(b.blockFormat().alignment() & Qt::AlignHCenter, qPrintable(b.text()));
    // No line wraps and the block fits its box without scrolling.
    QCOMPARE(t->document()->lineCount(), 7);
    QVERIFY2(t->document()->size().height() <= t->viewport()->height(),
             qPrintable(QStringLiteral("text %1 px high in %2 px")
                                .arg(t->document()->size().height())
                                .arg(t->viewport()->height())));
    QVERIFY(!t->verticalScrollBar()->isVisible());
}

void TestRecentTipsAbout::aboutVersionAndLicence()
{
    KelFixture f;
    MainWindow &w = f.start();
    AboutBox box(&w);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QLabel *logoLabel = aboutPart<QLabel>(&box, QStringLiteral("logoLabel"));
    QPushButton *okButton = aboutOkButton(&box);
    const std::array<QFrame *, 2> panels {aboutPart<QFrame>(&box, QStringLiteral("panel0")),
                                          aboutPart<QFrame>(&box, QStringLiteral("panel1"))};
    QLabel *v = aboutPart<QLabel>(&box, QStringLiteral("versionLabel"));
    QVERIFY(v);
    // The version as the program's --version prints it, from the project's
    // version, and the licence by its name and its identifier.
    const QStringList lines = v->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Kelvane " KEL_VERSION));
    QCOMPARE(AboutBox::versionText(), QStringLiteral("Kelvane " KEL_VERSION));
    QVERIFY(lines.value(1).contains(
            QLatin1String("GNU General Public License, version 3 or later")));
    QVERIFY(lines.value(1).contains(QLatin1String("GPL-3.0-or-later")));
    QVERIFY(v->accessibleName().contains(QLatin1String("Kelvane " KEL_VERSION)));
    // Under the OK button, as wide as the picture, inside the box, and its
    // wrapped text fits the height it has.
    QVERIFY(v->y() > okButton->geometry().bottom());
    QCOMPARE(v->x(), logoLabel->x());
    QCOMPARE(v->width(), logoLabel->width());
    QVERIFY(box.rect().contains(v->geometry()));
    QVERIFY(v->geometry().right() < panels[0]->x());
    QVERIFY2(v->heightForWidth(v->width()) <= v->height(),
             qPrintable(QStringLiteral("needs %1 px, has %2")
                                .arg(v->heightForWidth(v->width()))
                                .arg(v->height())));
}

QTEST_MAIN(TestRecentTipsAbout)
#include "tst_recent_tips_about.moc"
