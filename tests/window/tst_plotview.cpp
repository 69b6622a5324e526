// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view on the real main window: entering and leaving it, the day
// bar and the life bar as the user works them, and the triple search as its
// timer walks the day bar.
//
// The expected days and day states are worked out here from Qt's Julian days
// and the cycle formula evaluated directly on the days since birth, not with
// the program's calendar or cycle table.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "scrollbarparts.h"
#include "searchwalk.h"

#include "drawing/logicalspace.h"
#include "window/clientarea.h"
#include "window/plotview.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <optional>
#include <vector>

using namespace kel;
using kel::test::actionNamed;
using kel::test::barPart;
using kel::test::KelFixture;
using kel::test::menuNamed;
using kel::test::plotWidgets;
using kel::test::PlotWidgets;
using kel::test::settingsText;
using kel::test::toolbarOf;
using kel::test::toolButton;

namespace {

constexpr double Pi = 3.14159265359;
constexpr int Periods[3] = {23, 28, 33};

DayNumber jd(const QDate &d)
{
    return static_cast<DayNumber>(d.toJulianDay());
}
QDate dateOf(DayNumber j)
{
    return QDate::fromJulianDay(j);
}
const DayNumber Last = jd(QDate(2200, 12, 31));

QString dayText(DayNumber j)
{
    return QLocale::c().toString(dateOf(j), QStringLiteral("MMMM d, yyyy"));
}

QString weekdayText(DayNumber j)
{
    static const char *const Names[7] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
    return QLatin1String(Names[dateOf(j).dayOfWeek() - 1]);
}

double phase(DayNumber birth, DayNumber day, int period)
{
    return 2 * Pi * (day - birth) / period;
}

// Nearest integer, halves to even (the default rounding mode).
int rounded(DayNumber birth, DayNumber day, int period)
{
    return static_cast<int>(std::nearbyint(20 * std::sin(phase(birth, day, period))));
}

QString stateText(DayNumber birth, DayNumber day, int period)
{
    const int v = rounded(birth, day, period);
    const bool rising = std::cos(phase(birth, day, period)) > 0;
    if (v >= 16)
        return QStringLiteral("High");
    if (v >= 5)
        return rising ? QStringLiteral("Positive-Rising") : QStringLiteral("Positive-Dropping");
    if (v >= -4)
        return QStringLiteral("Critical");
    if (v >= -15)
        return rising ? QStringLiteral("Negative-Rising") : QStringLiteral("Negative-Dropping");
    return QStringLiteral("Low");
}

// "High", "Low" or "Critical" when all three cycles are in that band, else empty.
QString tripleOf(DayNumber birth, DayNumber day)
{
    bool high = true, low = true, critical = true;
    for (int p : Periods) {
        const int v = rounded(birth, day, p);
        high = high && v >= 16;
        low = low && v <= -16;
        critical = critical && std::abs(v) <= 4;
    }
    if (high)
        return QStringLiteral("High");
    if (low)
        return QStringLiteral("Low");
    return critical ? QStringLiteral("Critical") : QString();
}

struct SearchEnd
{
    DayNumber day = 0;
    QString triple;
    int steps = 0;
};

// Where a search from `current` in the window starting at `windowStart`
// stops, and on which kind of triple day.
SearchEnd expectedSearch(DayNumber birth, DayNumber current, DayNumber windowStart, int direction)
{
    const auto end =
            kel::test::walkSearch(birth, current, windowStart, direction,
                                  [birth](DayNumber d) { return !tripleOf(birth, d).isEmpty(); });
    return {end.day, tripleOf(birth, end.day), end.steps};
}

// The main window for one birth date and one "today" (the start date).
class Session
{
public:
    Session(const QDate &birth, const QDate &today) : ini_(settingsText(birth)), f(ini_.constData())
    {
        w = &f.start(today);
        p = w->plotView();
        ui = plotWidgets(*w);
        birthDay = jd(birth);
        startDay = jd(today);
    }

    // Waits until no paint request is left, also the one that the hidden
    // menu bar's resize brings after the view switch.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTRY_VERIFY(!w->clientArea()->paintPending());
        }
    }
    void enter()
    {
        w->openPlot();
        settle();
    }

    const PlotState &s() const { return p->state(); }
    QImage surface() const { return w->clientArea()->surface().copy(); }
    double sx() const { return pixelsPerUnitX(w->clientArea()->surface().width()); }
    double sy() const { return pixelsPerUnitY(w->clientArea()->surface().height()); }
    QColor pixel(double x, double y) const
    {
        return w->clientArea()->surface().pixelColor(static_cast<int>(std::lround(x * sx())),
                                                     static_cast<int>(std::lround(y * sy())));
    }
    // A small brown block in the plot area that only a full redraw removes.
    void scribble(double x)
    {
        w->clientArea()->canvas().fillRect(x, 52, x + 4, 56, paletteColour(PaletteColour::Brown));
        w->clientArea()->showDrawing();
    }
    bool scribbleThere(double x) const { return pixel(x + 2, 54) == QColor(128, 128, 0); }
    // Pixels of the light-magenta marker in the device column of logical x.
    int magentaInColumn(int x) const
    {
        const QImage &img = w->clientArea()->surface();
        int n = 0;
        const int cx = static_cast<int>(std::lround(x * sx()));
        for (int dx = -1; dx <= 1; ++dx)
            for (int y = static_cast<int>(51 * sy()); y <= static_cast<int>(325 * sy()); ++y)
                if (img.pixelColor(cx + dx, y) == QColor(255, 0, 255))
                    ++n;
        return n;
    }

    void checkPanel(DayNumber day) const
    {
        QCOMPARE(ui.dayPanel[0]->text(), weekdayText(day));
        QCOMPARE(ui.dayPanel[1]->text(), dayText(day));
        for (int c = 0; c < 3; ++c)
            QCOMPARE(ui.dayPanel[c + 2]->text(), stateText(birthDay, day, Periods[c]));
    }

    // The invariants the two bars keep, and the day bar standing on the current day.
    void checkInvariants() const
    {
        const PlotState &st = s();
        const QString where = QStringLiteral("window %1..%2, current %3")
                                      .arg(dayText(st.windowStart), dayText(st.windowEnd),
                                           dayText(st.currentDay));
        // Only a birth in the last 50 days of 2200 leaves a window that starts before it.
        if (birthDay <= Last - 50)
            QVERIFY2(st.birthDayNumber <= st.windowStart, qPrintable(where));
        QVERIFY2(st.windowEnd == std::min(st.windowStart + 50, Last), qPrintable(where));
        QVERIFY2(st.windowStart <= st.currentDay && st.currentDay <= st.windowEnd,
                 qPrintable(where));
        QVERIFY2(st.birthDayNumber <= st.currentDay && st.currentDay <= Last, qPrintable(where));
        QCOMPARE(ui.dayScrollBar->value(), st.currentDay - st.windowStart + 1);
    }

private:
    QByteArray ini_;

public:
    KelFixture f;
    MainWindow *w = nullptr;
    PlotView *p = nullptr;
    PlotWidgets ui;
    DayNumber birthDay = 0, startDay = 0;
};

// "+1" / "-1" arrow, "+10" / "-10" page, "=n" drag to n, "key:Right" and the
// like a key pressed with the bar focused.
void act(QScrollBar *bar, const QString &how)
{
    if (how == QLatin1String("+1"))
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    else if (how == QLatin1String("-1"))
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (how == QLatin1String("+10"))
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    else if (how == QLatin1String("-10"))
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    else if (how.startsWith(QLatin1Char('=')))
        bar->setValue(how.mid(1).toInt());
    else if (how.startsWith(QLatin1String("key:"))) {
        static const QHash<QString, Qt::Key> Keys = {
                {"Right", Qt::Key_Right},       {"Left", Qt::Key_Left}, {"PageUp", Qt::Key_PageUp},
                {"PageDown", Qt::Key_PageDown}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
        bar->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(bar->window()));
        bar->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(bar));
        QTest::keyClick(QApplication::focusWidget(), Keys.value(how.mid(4)));
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown action ") + how));
    }
}

void actAll(QScrollBar *bar, const QString &moves)
{
    for (const QString &m : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        act(bar, m);
}

// Logical rectangles left out when two surfaces are compared.
struct Area
{
    double x1, y1, x2, y2;
};

// The first pixel that differs outside the areas, as a message; empty when none does.
QString firstDifference(const QImage &a, const QImage &b, double sx, double sy,
                        const std::vector<Area> &skip)
{
    if (a.size() != b.size())
        return QStringLiteral("surface size changed");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const double lx = x / sx, ly = y / sy;
            bool skipped = false;
            for (const Area &r : skip)
                skipped = skipped || (lx >= r.x1 && lx <= r.x2 && ly >= r.y1 && ly <= r.y2);
            if (!skipped && a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("pixel (%1, %2), logical (%3, %4)")
                        .arg(x)
                        .arg(y)
                        .arg(lx)
                        .arg(ly);
        }
    return QString();
}

// The day offset's horizontal position on the chart.
double dayX(double offset)
{
    return 430 * (offset + 1) / 52 + 37;
}

} // namespace

class TestPlotView : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void enterShowsThePlotView_data();
    void enterShowsThePlotView();
    void reenteringStandsOnTheStartDay();
    void lifeBarCoversTheWholeLife_data();
    void lifeBarCoversTheWholeLife();
    void dayBarMovesOnlyTheMarker_data();
    void dayBarMovesOnlyTheMarker();
    void dayBarEdgesMoveTheWindow_data();
    void dayBarEdgesMoveTheWindow();
    void clampsLeaveTheBarOnTheDay_data();
    void clampsLeaveTheBarOnTheDay();
    void longRunsOfStepsKeepTheInvariants_data();
    void longRunsOfStepsKeepTheInvariants();
    void chartRedrawLeavesNothingBesideThePlotArea();
    void birthClampStartsTheWindowOnTheBirthDay_data();
    void birthClampStartsTheWindowOnTheBirthDay();
    void draggingTheDayThumbIsOneChange();
    void draggingTheLifeThumbIsOneChange();
    void holdingTheArrowRepeats();
    void okReturnsToTheIdleView();

    void searchSwapsTheButtons();
    void searchStopsOnTheFirstTripleDay_data();
    void searchStopsOnTheFirstTripleDay();
    void stopEndsTheSearchBeforeTheNextStep_data();
    void stopEndsTheSearchBeforeTheNextStep();
    void stepsArePausedMoreThan50ms();
    void finishedSearchSwallowsOnePaint();
    void searchStartedBeforeTheSwallowedPaintKeepsPaintingOff();
    void barsWorkDuringASearch_data();
    void barsWorkDuringASearch();
    void closingTheWindowDuringASearch_data();
    void closingTheWindowDuringASearch();
};

// ---------------------------------------------------------------------------
// Entering and leaving

void TestPlotView::enterShowsThePlotView_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("OpenPlot()") << "command";
    QTest::newRow("second toolbar button") << "toolbar";
    QTest::newRow("View > Plot Bio-Rhythms") << "menu";
}

void TestPlotView::enterShowsThePlotView()
{
    QFETCH(QString, route);
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    MainWindow &w = *t.w;
    if (route == QLatin1String("command"))
        w.openPlot();
    else if (route == QLatin1String("toolbar"))
        toolButton(w, 1)->click();
    else
        actionNamed(w, "plotAction")->trigger();
    t.settle();

    QCOMPARE(w.currentView(), kel::View::Plot);
    QCOMPARE(t.p->searchState(), kel::Search::Idle);
    QVERIFY(!toolbarOf(w)->isVisible());
    QVERIFY(!menuNamed(w, "viewMenu")->menuAction()->isVisible());
    QVERIFY(!menuNamed(w, "helpMenu")->menuAction()->isVisible());
    QVERIFY(w.clientArea()->canvas().background() == (Rgb {255, 255, 224}));
    // Left of the axis labels nothing is drawn but the background.
    QCOMPARE(t.pixel(3, 120), QColor(255, 255, 224));
    QCOMPARE(t.pixel(630, 346), QColor(255, 255, 224));
    // The plot area is drawn: white, with the frame around it.
    QCOMPARE(t.pixel(100, 60), QColor(255, 255, 255));

    const PlotWidgets &ui = t.ui;
    for (QWidget *c : std::initializer_list<QWidget *> {
                 ui.searchButton, ui.dayScrollBar, ui.lifeScrollBar, ui.printButton, ui.okButton})
        QVERIFY2(c->isVisible(),
                 qPrintable(c->accessibleName() + QLatin1Char(' ') + c->objectName()));
    for (QLabel *l : ui.dayPanel)
        QVERIFY(l->isVisible());
    QVERIFY(!ui.stopSearchButton->isVisible());
    QVERIFY(ui.printButton->isEnabled());
    QVERIFY(ui.okButton->isEnabled());

    QCOMPARE(t.s().currentDay, t.startDay);
    QCOMPARE(t.s().windowStart, t.startDay);
    QCOMPARE(ui.dayScrollBar->value(), 1);
    QCOMPARE(ui.lifeScrollBar->value(), t.startDay - t.birthDay + 1);
    QCOMPARE(ui.lifeScrollBar->maximum(), std::max(32767, Last - t.birthDay + 1));
    t.checkPanel(t.startDay);
    QCOMPARE(ui.dayPanel[0]->text(), QStringLiteral("Tuesday"));
    QCOMPARE(ui.dayPanel[1]->text(), QStringLiteral("December 22, 2026"));
    // The marker stands on the window's first day.
    QVERIFY(t.magentaInColumn(45) > 20);
}

void TestPlotView::reenteringStandsOnTheStartDay()
{
    // The bars keep their positions while the view is away; back in it, a
    // move that comes before the first paint must start from the start day.
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    t.ui.dayScrollBar->setValue(37);
    t.ui.lifeScrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    t.ui.dayScrollBar->setValue(20);
    QVERIFY(t.s().currentDay != t.startDay);
    t.ui.okButton->click();
    t.settle();

    t.w->openPlot();
    QCOMPARE(t.ui.dayScrollBar->value(), 1);
    QCOMPARE(t.ui.lifeScrollBar->value(), t.startDay - t.birthDay + 1);
    t.ui.dayScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(t.s().currentDay, t.startDay + 1);
    QCOMPARE(t.s().windowStart, t.startDay);
    t.settle();
    t.checkInvariants();
    t.checkPanel(t.startDay + 1);
}

void TestPlotView::lifeBarCoversTheWholeLife_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::newRow("born 1600, seen on Dec 1, 2200: far past 32767")
            << QDate(1600, 1, 1) << QDate(2200, 12, 1);
    QTest::newRow("born 1960, seen in 2026") << QDate(1960, 3, 15) << QDate(2026, 12, 22);
    QTest::newRow("born 2150: the designed 32767 is enough")
            << QDate(2150, 6, 1) << QDate(2150, 9, 1);
}

void TestPlotView::lifeBarCoversTheWholeLife()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    Session t(birth, today);
    t.enter();
    QScrollBar *life = t.ui.lifeScrollBar;
    QCOMPARE(life->maximum(), std::max(32767, Last - t.birthDay + 1));
    QCOMPARE(life->value(), t.s().currentDay - t.birthDay + 1);

    // An arrow back: the window moves back 50 days, the day is its last day.
    const DayNumber ws = t.s().windowStart;
    life->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCOMPARE(t.s().windowStart, ws - 50);
    QCOMPARE(t.s().currentDay, ws);
    QCOMPARE(life->value(), ws - t.birthDay + 1);
    QCOMPARE(t.s().stepDirection, -1);
    t.checkInvariants();
    t.checkPanel(ws);

    // To the bar's end: the window ends on Dec 31, 2200, the day is its first.
    life->setValue(life->maximum());
    QCOMPARE(t.s().windowEnd, Last);
    QCOMPARE(t.s().windowStart, Last - 50);
    QCOMPARE(t.s().currentDay, Last - 50);
    QCOMPARE(life->value(), Last - 50 - t.birthDay + 1);
    QCOMPARE(t.s().stepDirection, +1);
    t.checkInvariants();
    t.checkPanel(Last - 50);

    // A page forward from there changes nothing but the direction.
    life->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(t.s().windowStart, Last - 50);
    QCOMPARE(t.s().currentDay, Last - 50);
    QCOMPARE(life->value(), Last - 50 - t.birthDay + 1);

    // To the bar's start: the window starts on the birth day.
    life->setValue(0);
    QCOMPARE(t.s().windowStart, t.birthDay);
    QCOMPARE(t.s().currentDay, t.birthDay + 50);
    QCOMPARE(life->value(), 51);
    t.checkInvariants();
    t.checkPanel(t.birthDay + 50);
}

// ---------------------------------------------------------------------------
// The day bar

void TestPlotView::dayBarMovesOnlyTheMarker_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("to");
    QTest::newRow("arrow right from the first day") << 1 << "+1" << 2;
    QTest::newRow("arrow left") << 30 << "-1" << 29;
    QTest::newRow("page right") << 20 << "+10" << 30;
    QTest::newRow("page left") << 25 << "-10" << 15;
    QTest::newRow("thumb dragged") << 5 << "=40" << 40;
    QTest::newRow("onto the last day") << 50 << "+1" << 51;
    QTest::newRow("Right key") << 10 << "key:Right" << 11;
    QTest::newRow("Left key") << 10 << "key:Left" << 9;
    QTest::newRow("PageDown key") << 10 << "key:PageDown" << 20;
    QTest::newRow("PageUp key") << 30 << "key:PageUp" << 20;
}

void TestPlotView::dayBarMovesOnlyTheMarker()
{
    QFETCH(int, from);
    QFETCH(QString, action);
    QFETCH(int, to);
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    const PlotWidgets &ui = t.ui;
    if (from != 1)
        ui.dayScrollBar->setValue(from);
    t.settle();
    const DayNumber ws = t.s().windowStart;
    QCOMPARE(t.s().currentDay, ws + from - 1);

    // The scribble stands where neither marker nor its repair reaches.
    const double oldX = dayX(from - 1), newX = dayX(to - 1);
    auto clearance = [&](double x) { return std::min(std::abs(x - oldX), std::abs(x - newX)); };
    double scribbleX = 60;
    for (double x : {250.0, 440.0})
        if (clearance(x) > clearance(scribbleX))
            scribbleX = x;
    t.scribble(scribbleX);
    QVERIFY(t.scribbleThere(scribbleX));
    const QImage before = t.surface();

    act(ui.dayScrollBar, action);
    t.settle();

    QCOMPARE(t.s().windowStart, ws);
    QCOMPARE(t.s().currentDay, ws + to - 1);
    QCOMPARE(t.s().stepDirection, to > from ? +1 : -1);
    QCOMPARE(ui.dayScrollBar->value(), to);
    // The life bar stays where the last full redraw put it.
    QCOMPARE(ui.lifeScrollBar->value(), t.startDay - t.birthDay + 1);
    t.checkInvariants();
    t.checkPanel(ws + to - 1);

    // No full redraw: everything but the label strip, the old marker with
    // the curve segments repaired beside it and the new marker is as it was.
    QVERIFY(t.scribbleThere(scribbleX));
    const QString diff = firstDifference(before, t.surface(), t.sx(), t.sy(),
                                         {{36, 304, 468, 328},
                                          {dayX(from - 2) - 1, 49, dayX(from) + 1, 328},
                                          {newX - 1.5, 49, newX + 1.5, 328}});
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QVERIFY(t.magentaInColumn(qRound(newX)) > 20);
    QCOMPARE(t.magentaInColumn(qRound(oldX)), 0);
}

void TestPlotView::dayBarEdgesMoveTheWindow_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("windowShift"); // new windowStart - start day
    QTest::addColumn<int>("dayShift");    // new currentDay - start day
    QTest::addColumn<int>("bar");
    QTest::addColumn<int>("direction");
    const QDate b(1960, 3, 15), s(2026, 12, 22);
    QTest::newRow("arrow right from 51: window on by 50, same day first")
            << b << s << "=51"
            << "+1" << 50 << 50 << 1 << 1;
    QTest::newRow("page right from 45: the overshoot is dropped") << b << s << "=45"
                                                                  << "+10" << 50 << 50 << 1 << 1;
    QTest::newRow("End key: the overshoot is dropped") << b << s << "=30"
                                                       << "key:End" << 50 << 50 << 1 << 1;
    QTest::newRow("arrow left from 1: window back by 50, same day last")
            << b << s << ""
            << "-1" << -50 << 0 << 51 << -1;
    QTest::newRow("thumb to 0 from 30: window back by 50") << b << s << "=30"
                                                           << "=0" << -50 << 0 << 51 << -1;
    QTest::newRow("Home key from 30: window back by 50") << b << s << "=30"
                                                         << "key:Home" << -50 << 0 << 51 << -1;
    QTest::newRow("arrow left 10 days after birth: window on the birth day, day birth + 50")
            << b << QDate(1960, 3, 25) << ""
            << "-1" << -10 << 40 << 51 << -1;
    QTest::newRow("arrow right near the end: window pinned to end on Dec 31, 2200")
            << b << QDate(2200, 11, 1) << "=51"
            << "+1" << 10 << 50 << 41 << 1;
}

void TestPlotView::dayBarEdgesMoveTheWindow()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(int, windowShift);
    QFETCH(int, dayShift);
    QFETCH(int, bar);
    QFETCH(int, direction);
    Session t(birth, today);
    t.enter();
    actAll(t.ui.dayScrollBar, setup);
    t.settle();
    t.scribble(250);
    const QImage before = t.surface();

    act(t.ui.dayScrollBar, action);
    t.settle();
    QCOMPARE(t.s().windowStart - t.startDay, windowShift);
    QCOMPARE(t.s().currentDay - t.startDay, dayShift);
    QCOMPARE(t.ui.dayScrollBar->value(), bar);
    QCOMPARE(t.ui.lifeScrollBar->value(), t.s().currentDay - t.birthDay + 1);
    QCOMPARE(t.s().stepDirection, direction);
    t.checkInvariants();
    t.checkPanel(t.s().currentDay);
    // A full redraw: the plot area was filled anew, the labels rewritten.
    QVERIFY(!t.scribbleThere(250));
    QVERIFY(firstDifference(before, t.surface(), t.sx(), t.sy(), {{0, 0, LogicalRight, 304}})
            != QString());
    QVERIFY(t.magentaInColumn(kel::markerX(t.s())) > 20);
}

void TestPlotView::clampsLeaveTheBarOnTheDay_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("back");
    QTest::addColumn<int>("edge");      // currentDay - start day after the clamp
    QTest::addColumn<int>("direction"); // stepDirection after the clamp
    const QDate b(1960, 3, 15);
    QTest::newRow("birth day, arrow left") << b << b << "-1"
                                           << "+1" << 0 << 1;
    QTest::newRow("birth day, page left") << b << b << "-10"
                                          << "+1" << 0 << 1;
    QTest::newRow("birth day, Home key") << b << b << "key:Home"
                                         << "key:Right" << 0 << 1;
    QTest::newRow("Dec 31, 2200, arrow right") << b << QDate(2200, 12, 31) << "+1"
                                               << "-1" << 0 << -1;
    QTest::newRow("Dec 31, 2200, page right") << b << QDate(2200, 12, 31) << "+10"
                                              << "-1" << 0 << -1;
    QTest::newRow("Dec 31, 2200, thumb to 52") << b << QDate(2200, 12, 31) << "=52"
                                               << "-10" << 0 << -1;
    QTest::newRow("Dec 26, 2200, page right stops on Dec 31") << b << QDate(2200, 12, 26) << "+10"
                                                              << "-1" << 5 << -1;
}

void TestPlotView::clampsLeaveTheBarOnTheDay()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(QString, action);
    QFETCH(QString, back);
    QFETCH(int, edge);
    QFETCH(int, direction);
    Session t(birth, today);
    t.enter();
    const DayNumber ws = t.s().windowStart;
    t.scribble(250);

    act(t.ui.dayScrollBar, action);
    t.settle();
    QCOMPARE(t.s().currentDay, t.startDay + edge);
    QCOMPARE(t.s().windowStart, ws);
    QCOMPARE(t.s().stepDirection, direction);
    t.checkInvariants(); // the bar stands on the day, not beyond it
    t.checkPanel(t.s().currentDay);
    QVERIFY(t.scribbleThere(250));
    QVERIFY(t.magentaInColumn(kel::markerX(t.s())) > 20);

    // The next move the other way moves the day at once.
    const DayNumber clamped = t.s().currentDay;
    act(t.ui.dayScrollBar, back);
    t.settle();
    QVERIFY2(t.s().currentDay != clamped, qPrintable(dayText(t.s().currentDay)));
    QCOMPARE(t.s().stepDirection, direction);
    t.checkInvariants();
    t.checkPanel(t.s().currentDay);
}

void TestPlotView::longRunsOfStepsKeepTheInvariants_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("runs"); // action*count, as holding an arrow gives them
    const QDate b(1960, 3, 15);
    QTest::newRow("500 days forward") << b << QDate(2026, 12, 22) << "+1*500";
    QTest::newRow("500 days back, into the birth day") << b << QDate(1960, 10, 1) << "-1*500";
    QTest::newRow("500 days forward, into Dec 31, 2200") << b << QDate(2200, 6, 1) << "+1*500";
    QTest::newRow("pages both ways") << b << QDate(1961, 1, 1) << "+10*150 -10*200";
    QTest::newRow("born late in 2200, both ways")
            << QDate(2200, 12, 20) << QDate(2200, 12, 25) << "+1*100 -1*250 +1*150";
    QTest::newRow("life bar arrows, then day bar")
            << b << QDate(1990, 1, 1) << "L+1*120 -1*300 L-1*200 +10*60";
}

void TestPlotView::longRunsOfStepsKeepTheInvariants()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(QString, runs);
    Session t(birth, today);
    t.enter();
    for (const QString &run : runs.split(QLatin1Char(' '))) {
        const QStringList parts = run.split(QLatin1Char('*'));
        QString action = parts[0];
        QScrollBar *bar = t.ui.dayScrollBar;
        if (action.startsWith(QLatin1Char('L'))) {
            bar = t.ui.lifeScrollBar;
            action = action.mid(1);
        }
        for (int i = 0, n = parts[1].toInt(); i < n; ++i) {
            act(bar, action);
            t.checkInvariants();
            t.checkPanel(t.s().currentDay);
            if (QTest::currentTestFailed()) {
                qWarning("after %d of %s", i + 1, qPrintable(run));
                return;
            }
        }
    }
    t.settle();
    // What the moves drew piece by piece is what a full redraw draws, but
    // inside the plot area, where a repaired segment may now lie over a
    // later curve where the two cross, and on the frame under the pointer
    // lines' first pixels.
    const QImage moved = t.surface();
    const std::vector<Area> curves = {{37.5, 49, 467, 304}, {37, 328, 467, 331}};
    t.w->clientArea()->requestPaint();
    t.settle();
    const QString diff = firstDifference(moved, t.surface(), t.sx(), t.sy(), curves);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // No marker is left behind anywhere but on the current day.
    const int markerPixels = t.magentaInColumn(kel::markerX(t.s()));
    QVERIFY(markerPixels > 20);
    int allMagenta = 0;
    for (int y = 0; y < moved.height(); ++y)
        for (int x = 0; x < moved.width(); ++x)
            if (moved.pixelColor(x, y) == QColor(255, 0, 255))
                ++allMagenta;
    QCOMPARE(allMagenta, markerPixels);
}

void TestPlotView::chartRedrawLeavesNothingBesideThePlotArea()
{
    // Each full redraw fills the plot area white to erase the old curves.
    // The curves start on the area's left edge; what they draw there must
    // fall inside that fill, or every window leaves its first points behind.
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    for (int i = 0; i < 8; ++i)
        actAll(t.ui.dayScrollBar, QStringLiteral("=51 +1"));
    t.settle();
    const QImage moved = t.surface();
    t.w->clientArea()->requestPaint();
    t.settle();
    const QString diff = firstDifference(moved, t.surface(), t.sx(), t.sy(),
                                         {{37.5, 49, 467, 327}, {37, 328, 467, 331}});
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestPlotView::birthClampStartsTheWindowOnTheBirthDay_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Page Up key") << "key:PageUp";
    QTest::newRow("page click left of the thumb") << "-10";
    QTest::newRow("Home key") << "key:Home";
}

void TestPlotView::birthClampStartsTheWindowOnTheBirthDay()
{
    // Born the day before the start: the window starts a day after the
    // birth, and a step back of two days clamps the day onto the birth.
    QFETCH(QString, action);
    Session t(QDate(2026, 12, 21), QDate(2026, 12, 22));
    t.enter();
    const QImage entered = t.surface();

    act(t.ui.dayScrollBar, action);
    t.settle();
    QCOMPARE(t.s().currentDay, t.birthDay);
    QCOMPARE(t.s().windowStart, t.birthDay);
    QCOMPARE(t.s().stepDirection, 1);
    t.checkInvariants();
    t.checkPanel(t.birthDay);
    QCOMPARE(int(kel::markerX(t.s())), 45); // on the window's first day, not on the frame
    QVERIFY(t.magentaInColumn(45) > 20);
    QCOMPARE(t.magentaInColumn(37), 0);

    act(t.ui.dayScrollBar, QStringLiteral("key:Right"));
    t.settle();
    QCOMPARE(t.s().currentDay, t.birthDay + 1);
    QCOMPARE(t.s().windowStart, t.birthDay);
    t.checkInvariants();
    t.checkPanel(t.birthDay + 1);
    // Nothing was drawn over the frame and the texts left of the plot area.
    const QString diff = firstDifference(entered, t.surface(), t.sx(), t.sy(),
                                         {{34, 0, LogicalRight, LogicalBottom}});
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // What the moves drew is what a full redraw of the same state draws.
    const QImage moved = t.surface();
    t.w->clientArea()->requestPaint();
    t.settle();
    const QString redrawn = firstDifference(moved, t.surface(), t.sx(), t.sy(),
                                            {{37.5, 49, 467, 304}, {37, 328, 467, 331}});
    QVERIFY2(redrawn.isEmpty(), qPrintable(redrawn));
}

void TestPlotView::draggingTheDayThumbIsOneChange()
{
    // Dragged to the bar's end and wiggled there before the release, the
    // thumb moves the window on by 50 days once, when it is let go.
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    QScrollBar *bar = t.ui.dayScrollBar;
    const QRect thumb = barPart(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = barPart(bar, QStyle::SC_ScrollBarGroove);
    QVERIFY(thumb.isValid() && groove.isValid());
    t.scribble(250);
    const int y = thumb.center().y();
    const QPoint end(groove.right() + 20, y), nearEnd(groove.right() - thumb.width(), y);

    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    QVERIFY(bar->isSliderDown());
    auto unchanged = [&](const char *when) {
        QVERIFY2(t.s().windowStart == t.startDay && t.s().currentDay == t.startDay, when);
        QVERIFY2(t.scribbleThere(250), when);
    };
    for (int x = thumb.center().x(); x <= end.x(); x += 2) {
        QTest::mouseMove(bar, QPoint(x, y));
        unchanged("while dragging to the end");
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(bar->sliderPosition(), bar->maximum());
    for (int i = 0; i < 6; ++i) {
        QTest::mouseMove(bar, nearEnd);
        QTest::mouseMove(bar, end);
        unchanged("while wiggling at the end");
        if (QTest::currentTestFailed())
            return;
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
    t.settle();
    QVERIFY(!bar->isSliderDown());
    QCOMPARE(t.s().windowStart, t.startDay + 50);
    QCOMPARE(t.s().currentDay, t.startDay + 50);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(bar->sliderPosition(), 1);
    QVERIFY(!t.scribbleThere(250));
    t.checkInvariants();
    t.checkPanel(t.startDay + 50);

    // An arrow click still moves the day at once.
    QTest::mouseClick(bar, Qt::LeftButton, {}, barPart(bar, QStyle::SC_ScrollBarAddLine).center());
    QCOMPARE(t.s().currentDay, t.startDay + 51);
}

void TestPlotView::draggingTheLifeThumbIsOneChange()
{
    Session t(QDate(1960, 3, 15), QDate(2000, 1, 1));
    t.enter();
    QScrollBar *bar = t.ui.lifeScrollBar;
    const QRect thumb = barPart(bar, QStyle::SC_ScrollBarSlider);
    QVERIFY(thumb.isValid());
    t.scribble(250);
    const QPoint from = thumb.center();

    QTest::mousePress(bar, Qt::LeftButton, {}, from);
    QVERIFY(bar->isSliderDown());
    for (int dx = 1; dx <= 12; ++dx) {
        QTest::mouseMove(bar, from + QPoint(dx, 0));
        QVERIFY2(t.s().windowStart == t.startDay && t.s().currentDay == t.startDay,
                 "the window moved during the drag");
        QVERIFY2(t.scribbleThere(250), "the chart was redrawn during the drag");
    }
    const int released = bar->sliderPosition();
    QVERIFY(released > t.startDay - t.birthDay + 1);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(12, 0));
    t.settle();
    // One move forward by the thumb's way: the window starts on the day the
    // thumb was let go on, and the current day is its first day.
    QCOMPARE(t.s().windowStart, t.birthDay + released - 1);
    QCOMPARE(t.s().currentDay, t.s().windowStart);
    QCOMPARE(bar->value(), released);
    QVERIFY(!t.scribbleThere(250));
    t.checkInvariants();
    t.checkPanel(t.s().currentDay);

    // A page click still moves the window at once.
    const DayNumber before = t.s().windowStart;
    QTest::mouseClick(bar, Qt::LeftButton, {}, barPart(bar, QStyle::SC_ScrollBarAddPage).center());
    QCOMPARE(t.s().windowStart, before + 365);
}

void TestPlotView::holdingTheArrowRepeats()
{
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    QScrollBar *bar = t.ui.dayScrollBar;
    const QRect arrow = barPart(bar, QStyle::SC_ScrollBarAddLine);
    QVERIFY(arrow.isValid());

    QTest::mousePress(bar, Qt::LeftButton, {}, arrow.center());
    QTRY_VERIFY(t.s().currentDay > t.startDay + 3); // the press and then its repeats
    QTest::mouseRelease(bar, Qt::LeftButton, {}, arrow.center());
    const DayNumber released = t.s().currentDay;
    QTest::qWait(100);
    QCOMPARE(t.s().currentDay, released);
    t.checkInvariants();
    t.checkPanel(released);
}

void TestPlotView::okReturnsToTheIdleView()
{
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    t.ui.dayScrollBar->setValue(30);
    t.ui.okButton->click();
    t.settle();

    QCOMPARE(t.w->currentView(), kel::View::Idle);
    QVERIFY(t.w->clientArea()->canvas().background() == paletteColour(PaletteColour::White));
    QCOMPARE(t.pixel(3, 120), QColor(255, 255, 255));
    QCOMPARE(t.pixel(100, 60), QColor(255, 255, 255));
    QCOMPARE(t.pixel(630, 346), QColor(255, 255, 255));
    QVERIFY(toolbarOf(*t.w)->isVisible());
    QVERIFY(menuNamed(*t.w, "viewMenu")->menuAction()->isVisible());
    QVERIFY(menuNamed(*t.w, "helpMenu")->menuAction()->isVisible());
    QVERIFY(t.w->menuBar()->isVisible());
    const PlotWidgets &ui = t.ui;
    for (QWidget *c :
         std::initializer_list<QWidget *> {ui.searchButton, ui.stopSearchButton, ui.dayScrollBar,
                                           ui.lifeScrollBar, ui.printButton, ui.okButton})
        QVERIFY(!c->isVisible());
    for (QLabel *l : ui.dayPanel)
        QVERIFY(!l->isVisible());
}

// ---------------------------------------------------------------------------
// The triple search

void TestPlotView::searchSwapsTheButtons()
{
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    PlotView &p = *t.p;
    const PlotWidgets &ui = t.ui;
    QSignalSpy finished(&p, &PlotView::searchFinished);
    QCOMPARE(ui.searchButton->geometry(), ui.stopSearchButton->geometry());
    QCOMPARE(ui.searchButton->text(), QStringLiteral("Triple &Search"));
    QCOMPARE(ui.stopSearchButton->text(), QStringLiteral("&Stop Search"));

    ui.searchButton->click();
    QCOMPARE(p.searchState(), kel::Search::Running);
    QVERIFY(!ui.searchButton->isVisible());
    QVERIFY(ui.stopSearchButton->isVisible());
    QVERIFY(!ui.printButton->isEnabled());
    QVERIFY(!ui.okButton->isEnabled());
    QVERIFY(!t.w->clientArea()->paintGate().paintingOn());
    QVERIFY(p.searchPending());
    // A paint request while it runs draws nothing and leaves it running.
    t.scribble(250);
    t.w->clientArea()->requestPaint();
    t.settle();
    QVERIFY(t.scribbleThere(250));
    QCOMPARE(p.searchState(), kel::Search::Running);
    QVERIFY(!t.w->clientArea()->paintGate().paintingOn());

    // Neither Print nor OK can be reached while it runs.
    ui.okButton->click();
    ui.printButton->click();
    QCOMPARE(t.w->currentView(), kel::View::Plot);
    QVERIFY(t.f.messages.empty());

    ui.stopSearchButton->click();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(p.searchState(), kel::Search::Finished);
    QVERIFY(ui.searchButton->isVisible());
    QVERIFY(!ui.stopSearchButton->isVisible());
    QVERIFY(ui.printButton->isEnabled());
    QVERIFY(ui.okButton->isEnabled());
    QVERIFY(!p.searchPending());
}

void TestPlotView::searchStopsOnTheFirstTripleDay_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("moves"); // day-bar moves that set the direction
    QTest::addColumn<QDate>("from");    // the current day they leave
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("end"); // "triple", or the limit the walk must reach
    const QDate b(1960, 3, 15), s(2026, 12, 22);
    QTest::newRow("forward, within the window") << b << s << "-1 +1" << s << 1 << "triple";
    QTest::newRow("backward, out of the start window") << b << s << "+1 -1" << s << -1 << "triple";
    const QDate b2(1985, 7, 4), s2(2024, 7, 3);
    QTest::newRow("forward across windows") << b2 << s2 << "-1 +1" << s2 << 1 << "triple";
    QTest::newRow("backward across windows") << b2 << s2 << "+1 -1" << s2 << -1 << "triple";
    QTest::newRow("forward from a triple day finds the next")
            << b << QDate(2027, 1, 6) << "-1 +1" << QDate(2027, 1, 6) << 1 << "triple";
    QTest::newRow("forward from mid-window") << QDate(2000, 2, 29) << QDate(2000, 6, 1)
                                             << "=31 -1 +1" << QDate(2000, 7, 1) << 1 << "triple";
    QTest::newRow("backward into the birth window walks down from birth + 50")
            << QDate(2000, 2, 29) << QDate(2000, 6, 1) << "+1 -1" << QDate(2000, 6, 1) << -1
            << "triple";
    QTest::newRow("backward from just after birth restarts at birth + 50")
            << b << QDate(1960, 3, 20) << "+1 -1" << QDate(1960, 3, 20) << -1 << "triple";
    QTest::newRow("backward in the birth window ends on the birth day")
            << b << b << "+1 +1 +1 -1" << QDate(1960, 3, 17) << -1 << "birth";
    QTest::newRow("forward ends on Dec 31, 2200") << QDate(1999, 1, 5) << QDate(2200, 12, 20)
                                                  << "-1 +1" << QDate(2200, 12, 20) << 1 << "last";
    const QDate b3(1600, 1, 1), s3(2200, 12, 1);
    QTest::newRow("born 1600, forward ends on Dec 31, 2200")
            << b3 << s3 << "-1 +1" << s3 << 1 << "last";
    QTest::newRow("born 1600, backward late in 2200")
            << b3 << s3 << "+1 -1" << s3 << -1 << "triple";
}

void TestPlotView::searchStopsOnTheFirstTripleDay()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(QString, moves);
    QFETCH(QDate, from);
    QFETCH(int, direction);
    QFETCH(QString, end);
    Session t(birth, today);
    t.enter();
    PlotView &p = *t.p;
    const PlotWidgets &ui = t.ui;
    actAll(ui.dayScrollBar, moves);
    t.settle();
    QCOMPARE(dateOf(t.s().currentDay), from);
    QCOMPARE(t.s().stepDirection, direction);

    const SearchEnd want =
            expectedSearch(t.birthDay, t.s().currentDay, t.s().windowStart, direction);
    // The row must be the case it is named after.
    if (end == QLatin1String("birth"))
        QCOMPARE(want.day, t.birthDay);
    else if (end == QLatin1String("last"))
        QCOMPARE(want.day, Last);
    else
        QVERIFY2(!want.triple.isEmpty(), qPrintable(dayText(want.day)));

    QSignalSpy finished(&p, &PlotView::searchFinished);
    p.setSearchPause(0);
    ui.searchButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 60000);
    QCOMPARE(dayText(t.s().currentDay), dayText(want.day));
    QCOMPARE(p.searchState(), kel::Search::Finished);
    QVERIFY(!p.searchPending());
    t.checkInvariants();
    t.checkPanel(want.day);
    if (!want.triple.isEmpty())
        for (int c = 2; c <= 4; ++c)
            QCOMPARE(ui.dayPanel[c]->text(), want.triple);

    // The view is drawn for the found day once painting is back on.
    t.w->clientArea()->requestPaint();
    t.settle();
    t.w->clientArea()->requestPaint();
    t.settle();
    QVERIFY(t.w->clientArea()->paintGate().paintingOn());
    QCOMPARE(dayText(t.s().currentDay), dayText(want.day));
    QVERIFY(t.magentaInColumn(kel::markerX(t.s())) > 20);
}

void TestPlotView::stopEndsTheSearchBeforeTheNextStep_data()
{
    QTest::addColumn<int>("steps");
    QTest::newRow("Stop in the first pause: no step at all") << 0;
    QTest::newRow("Stop after three steps") << 3;
}

void TestPlotView::stopEndsTheSearchBeforeTheNextStep()
{
    QFETCH(int, steps);
    // Fifteen days to the next triple day: no test stops the walk early.
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    PlotView &p = *t.p;
    const PlotWidgets &ui = t.ui;
    QVERIFY(expectedSearch(t.birthDay, t.startDay, t.startDay, +1).steps > steps + 3);

    QSignalSpy moved(ui.dayScrollBar, &QScrollBar::valueChanged);
    QSignalSpy finished(&p, &PlotView::searchFinished);
    // Stop is pressed in the pause after the chosen step, as a user would.
    DayNumber stoppedOn = 0;
    std::optional<kel::Search> stateAfterStop;
    auto stop = [&] {
        ui.stopSearchButton->click();
        stateAfterStop = p.searchState();
        stoppedOn = t.s().currentDay;
    };
    connect(ui.dayScrollBar, &QScrollBar::valueChanged, this, [&] {
        if (moved.count() == steps)
            QTimer::singleShot(0, this, stop);
    });
    ui.searchButton->click();
    if (steps == 0)
        stop();
    QTRY_VERIFY(stoppedOn != 0);
    disconnect(ui.dayScrollBar, nullptr, this, nullptr);
    QCOMPARE(stateAfterStop, std::optional(kel::Search::Stopping));
    QCOMPARE(stoppedOn, t.startDay + steps);

    QTRY_COMPARE(finished.count(), 1);
    QTest::qWait(150);
    QCOMPARE(moved.count(), steps);
    QCOMPARE(t.s().currentDay, stoppedOn);
    QCOMPARE(p.searchState(), kel::Search::Finished);
    QVERIFY(!p.searchPending());
    QVERIFY(ui.searchButton->isVisible());
    t.checkPanel(stoppedOn);
}

void TestPlotView::stepsArePausedMoreThan50ms()
{
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    PlotView &p = *t.p;
    const PlotWidgets &ui = t.ui;
    QVERIFY(expectedSearch(t.birthDay, t.startDay, t.startDay, +1).steps > 6);

    // A plain event loop: QTRY's waits sleep between their rounds and would
    // stretch the pauses they are to measure.
    QElapsedTimer clock;
    std::vector<qint64> at;
    QEventLoop loop;
    connect(ui.dayScrollBar, &QScrollBar::valueChanged, this, [&] {
        at.push_back(clock.nsecsElapsed());
        if (at.size() == 5)
            loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    clock.start();
    ui.searchButton->click();
    loop.exec();
    QCOMPARE(at.size(), std::size_t(5));
    ui.stopSearchButton->click();
    QSignalSpy finished(&p, &PlotView::searchFinished);
    QTRY_COMPARE(finished.count(), 1);
    disconnect(ui.dayScrollBar, nullptr, this, nullptr);

    // Each step comes more than 50 ms after the click or the step before it.
    qint64 previous = 0;
    for (std::size_t i = 0; i < at.size(); ++i) {
        QVERIFY2(at[i] - previous > 50'000'000,
                 qPrintable(QStringLiteral("step %1 after %2 ns").arg(i + 1).arg(at[i] - previous)));
        previous = at[i];
    }
}

void TestPlotView::finishedSearchSwallowsOnePaint()
{
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    PlotView &p = *t.p;
    const PlotWidgets &ui = t.ui;
    QSignalSpy finished(&p, &PlotView::searchFinished);
    p.setSearchPause(0);
    ui.searchButton->click();

    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(p.searchState(), kel::Search::Finished);
    QVERIFY(!t.w->clientArea()->paintGate().paintingOn());

    // The first request only turns painting back on: the scribble stays.
    t.scribble(250);
    t.w->clientArea()->requestPaint();
    t.settle();
    QCOMPARE(p.searchState(), kel::Search::Idle);
    QVERIFY(t.w->clientArea()->paintGate().paintingOn());
    QVERIFY(t.scribbleThere(250));

    // The next one draws the view whole.
    t.w->clientArea()->requestPaint();
    t.settle();
    QVERIFY(!t.scribbleThere(250));
    QVERIFY(t.magentaInColumn(kel::markerX(t.s())) > 20);
    t.checkPanel(t.s().currentDay);
}

// A search started again before any paint request came after the last one:
// the swallowed request is the last search's and goes with it; painting stays
// off for the new search, its first request included.
void TestPlotView::searchStartedBeforeTheSwallowedPaintKeepsPaintingOff()
{
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    PlotView &p = *t.p;
    const PlotWidgets &ui = t.ui;
    QSignalSpy finished(&p, &PlotView::searchFinished);
    p.setSearchPause(0);
    ui.searchButton->click();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(p.searchState(), kel::Search::Finished);

    // Long enough that no step comes while the requests are served.
    p.setSearchPause(1000);
    ui.searchButton->click();
    QCOMPARE(p.searchState(), kel::Search::Running);
    t.scribble(250);
    for (int i = 0; i < 2; ++i) {
        t.w->clientArea()->requestPaint();
        t.settle();
        QVERIFY2(t.scribbleThere(250), qPrintable(QStringLiteral("request %1").arg(i + 1)));
        QVERIFY(!t.w->clientArea()->paintGate().paintingOn());
        QCOMPARE(p.searchState(), kel::Search::Running);
    }

    ui.stopSearchButton->click();
    QCOMPARE(p.searchState(), kel::Search::Stopping);
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(p.searchState(), kel::Search::Finished);
}

void TestPlotView::barsWorkDuringASearch_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("during"); // "L..." on the life bar
    QTest::addColumn<int>("dayShift");   // currentDay - start day after the first step
    QTest::addColumn<int>("direction");
    QTest::newRow("day bar page left turns the walk back") << "=20"
                                                           << "-10" << 8 << -1;
    QTest::newRow("day bar arrow right keeps it forward") << "=20"
                                                          << "+1" << 21 << 1;
    QTest::newRow("life bar arrow right: on from the new window's first day") << ""
                                                                              << "L+1" << 51 << 1;
    QTest::newRow("life bar arrow left: back from the new window's last day") << ""
                                                                              << "L-1" << -1 << -1;
}

void TestPlotView::barsWorkDuringASearch()
{
    QFETCH(QString, setup);
    QFETCH(QString, during);
    QFETCH(int, dayShift);
    QFETCH(int, direction);
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    PlotView &p = *t.p;
    const PlotWidgets &ui = t.ui;
    actAll(ui.dayScrollBar, setup);
    t.settle();

    QSignalSpy finished(&p, &PlotView::searchFinished);
    ui.searchButton->click();
    // Before the first pass: the move takes effect at once.
    const DayNumber dayBefore = t.s().currentDay, windowBefore = t.s().windowStart;
    if (during.startsWith(QLatin1Char('L')))
        act(ui.lifeScrollBar, during.mid(1));
    else
        act(ui.dayScrollBar, during);
    QVERIFY(t.s().currentDay != dayBefore || t.s().windowStart != windowBefore);
    QCOMPARE(t.s().stepDirection, direction);
    QCOMPARE(p.searchState(), kel::Search::Running);
    const DayNumber moved = t.s().currentDay;
    t.checkInvariants();

    QTRY_VERIFY(t.s().currentDay != moved || finished.count() == 1);
    ui.stopSearchButton->click();
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(t.s().currentDay - t.startDay, dayShift);
    t.checkInvariants();
    t.checkPanel(t.s().currentDay);
}

void TestPlotView::closingTheWindowDuringASearch_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("closed") << false;
    QTest::newRow("closed and destroyed") << true;
}

void TestPlotView::closingTheWindowDuringASearch()
{
    QFETCH(bool, destroy);
    Session t(QDate(1960, 3, 15), QDate(2026, 12, 22));
    t.enter();
    PlotView &p = *t.p;
    const PlotWidgets &ui = t.ui;
    t.f.writeFile("kel.ini", "stale");
    QSignalSpy moved(ui.dayScrollBar, &QScrollBar::valueChanged);
    QSignalSpy finished(&p, &PlotView::searchFinished);
    ui.searchButton->click();
    QTRY_VERIFY(moved.count() >= 1);

    const int stepsBeforeClose = moved.count();
    QVERIFY(t.w->close());
    QCOMPARE(t.f.readFile("kel.ini"),
             QByteArray("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"));
    QVERIFY(t.w->exited());
    if (destroy) {
        t.f.window.reset();
        QTest::qWait(200); // no pass may run on the destroyed window
        return;
    }
    const DayNumber closedOn = t.s().currentDay;
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!p.searchPending());
    QTest::qWait(150);
    QCOMPARE(t.s().currentDay, closedOn);
    QCOMPARE(moved.count(), stepsBeforeClose);
    QVERIFY(!p.searchPending());
}

QTEST_MAIN(TestPlotView)
#include "tst_plotview.moc"
