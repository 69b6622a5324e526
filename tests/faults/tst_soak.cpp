// SPDX-License-Identifier: GPL-3.0-or-later
// A walk through the whole date range on the real main window, for a person
// born on the first day the calendar knows: forward to December 31, 2200 with
// the life bar's page step, back to the birth day with the day bar's page
// step, and the triple search at full speed over the last thirty years into
// December 31, 2200 and over the first thirty back into the birth day. After
// every step the window, the current day and the day bar must agree, and the
// cycle table must hold the sine evaluated directly for its days.
//
// The expected days and texts come from Qt's Julian days and the cycle
// formula, not from the program's calendar or table.
#include "../window/kelfixture.h"
#include "../window/plotwidgets.h"
#include "../window/searchwalk.h"

#include "window/clientarea.h"
#include "window/plotview.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <cmath>
#include <numbers>

using namespace kel;
using kel::test::KelFixture;
using kel::test::plotWidgets;
using kel::test::PlotWidgets;

namespace {

constexpr int Periods[3] = {23, 28, 33};
const QDate BirthDate(1600, 1, 1);

DayNumber jd(const QDate &d)
{
    return static_cast<DayNumber>(d.toJulianDay());
}
const DayNumber Birth = jd(BirthDate);
const DayNumber Last = jd(QDate(2200, 12, 31));

QString dayText(DayNumber j)
{
    return QLocale::c().toString(QDate::fromJulianDay(j), QStringLiteral("MMMM d, yyyy"));
}
QString weekdayText(DayNumber j)
{
    return QLocale::c().dayName(QDate::fromJulianDay(j).dayOfWeek());
}

double angle(DayNumber day, int period)
{
    return 2 * std::numbers::pi * (day - Birth) / period;
}

// The rounded value from the phase within its period, which keeps the
// argument small so that no rounding of a large angle decides a band.
int rounded(DayNumber day, int period)
{
    const int t = (day - Birth) % period;
    return static_cast<int>(std::nearbyint(20 * std::sin(2 * std::numbers::pi * t / period)));
}

bool isTripleDay(DayNumber day)
{
    bool high = true, low = true, critical = true;
    for (int p : Periods) {
        const int v = rounded(day, p);
        high = high && v >= 16;
        low = low && v <= -16;
        critical = critical && std::abs(v) <= 4;
    }
    return high || low || critical;
}

// Where a search from `current` in the window starting at `windowStart` stops.
DayNumber expectedStop(DayNumber current, DayNumber windowStart, int direction)
{
    return kel::test::walkSearch(Birth, current, windowStart, direction, isTripleDay).day;
}

// The program on a scratch folder, in the plot view, for the birth above.
class Walk
{
public:
    // A "today" before the birth puts the start on the birth day.
    explicit Walk(const QDate &today = QDate(1599, 6, 1))
        : f("1,1,1600\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n")
    {
        w = &f.start(today);
        p = w->plotView();
        ui = plotWidgets(*w);
        w->openPlot();
        // The chart is drawn by the paint that entering asks for, and once
        // more after the menu bar, now hidden, has resized the client area.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTRY_VERIFY(!w->clientArea()->paintPending());
        }
    }

    const PlotState &s() const { return p->state(); }

    // What must hold after any step; `where` names the step for the message.
    void check(const char *where)
    {
        const PlotState &st = s();
        ++checks;
        const auto at = [&] {
            return QStringLiteral("%1: window %2..%3, current %4")
                    .arg(QLatin1String(where), dayText(st.windowStart), dayText(st.windowEnd),
                         dayText(st.currentDay));
        };
        if (!(Birth <= st.windowStart && st.windowEnd == std::min(st.windowStart + 50, Last)
              && st.windowStart <= st.currentDay && st.currentDay <= st.windowEnd))
            QFAIL(qPrintable(at()));
        QVERIFY2(ui.dayScrollBar->value() == st.currentDay - st.windowStart + 1, qPrintable(at()));
        const CalendarDate &d = st.windowStartDate;
        QVERIFY2(QDate(d.year, d.month, d.day) == QDate::fromJulianDay(st.windowStart),
                 qPrintable(at()));
        checkTable(at);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(ui.dayPanel[1]->text() == dayText(st.currentDay),
                 qPrintable(at() + " / " + ui.dayPanel[1]->text()));
        QVERIFY2(ui.dayPanel[0]->text() == weekdayText(st.currentDay),
                 qPrintable(at() + " / " + ui.dayPanel[0]->text()));
    }

    template<class At> void checkTable(const At &at)
    {
        const PlotState &st = s();
        for (int k = 0; k < CycleTableRows; ++k) {
            const DayNumber day = st.windowStart + k - 1;
            for (const Cycle c : Cycles) {
                const double a = angle(day, Periods[static_cast<std::size_t>(c)]);
                const double v = st.table.value[k][c];
                if (std::abs(v - 20 * std::sin(a)) > 1e-9)
                    QFAIL(qPrintable(at()
                                     + QStringLiteral(": row %1 cycle %2 holds %3, not %4")
                                               .arg(k)
                                               .arg(CycleName[c])
                                               .arg(v, 0, 'g', 17)
                                               .arg(20 * std::sin(a), 0, 'g', 17)));
                // At an exact turning point either sign is right.
                const double cosine = std::cos(a);
                if (std::abs(cosine) > 1e-9 && st.table.direction[k][c] != (cosine > 0 ? 1 : -1))
                    QFAIL(qPrintable(at()
                                     + QStringLiteral(": row %1 cycle %2 direction")
                                               .arg(k)
                                               .arg(CycleName[c])));
            }
        }
    }

    KelFixture f;
    MainWindow *w = nullptr;
    PlotView *p = nullptr;
    PlotWidgets ui;
    long checks = 0;
};

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void wholeRangeWithThePageSteps();
    void dayBarBackOntoTheBirthDay_data();
    void dayBarBackOntoTheBirthDay();
    void tripleSearchOverLongStretches_data();
    void tripleSearchOverLongStretches();
};

void TestSoak::wholeRangeWithThePageSteps()
{
    Walk t;
    QCOMPARE(t.s().currentDay, Birth);
    t.check("entering");
    if (QTest::currentTestFailed())
        return;

    // Forward: each page step moves the window on by 365 days and puts the
    // current day on its first day, until the window ends on the last day.
    long lifeSteps = 0;
    while (t.s().windowEnd < Last) {
        const DayNumber before = t.s().windowStart;
        QCOMPARE(t.s().currentDay, before);
        t.ui.lifeScrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        ++lifeSteps;
        t.check("life bar page forward");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(t.s().windowStart, std::min(before + 365, Last - 50));
        QCOMPARE(t.s().currentDay, t.s().windowStart);
    }
    QCOMPARE(lifeSteps, long((Last - 50 - Birth + 364) / 365));
    // At the end a further page changes nothing.
    t.ui.lifeScrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    t.check("life bar page at the end");
    QCOMPARE(t.s().windowStart, Last - 50);

    // The day bar onto December 31, 2200 and against the end of the range.
    long daySteps = 0;
    for (int i = 0; i < 7; ++i, ++daySteps) {
        t.ui.dayScrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        t.check("day bar page forward at the end");
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(t.s().currentDay, Last);
    QCOMPARE(t.s().stepDirection, -1);

    // Back: each page step moves the day back by 10 days (by fewer where the
    // bar's end stops it); past the window's first day the window moves back
    // by 50 and the day lands on its last day; nothing goes before the birth.
    while (t.s().currentDay > Birth) {
        const DayNumber c = t.s().currentDay, w = t.s().windowStart;
        const int position = c - w + 1;
        const int moved = std::max(position - 10, DayBarMinimum) - position;
        DayNumber expectC = c + moved, expectW = w;
        if (expectC < Birth) {
            // Clamped onto the birth day, which the window then starts on.
            expectC = Birth;
            expectW = Birth;
        } else if (expectC < w) {
            expectW = std::max(w - 50, Birth);
            expectC = expectW + 50;
        }
        t.ui.dayScrollBar->triggerAction(QAbstractSlider::SliderPageStepSub);
        ++daySteps;
        t.check("day bar page back");
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(t.s().currentDay, expectC);
        QCOMPARE(t.s().windowStart, expectW);
    }
    QCOMPARE(t.s().windowStart, Birth);
    t.ui.dayScrollBar->triggerAction(QAbstractSlider::SliderPageStepSub);
    t.check("day bar page at the birth day");
    QCOMPARE(t.s().currentDay, Birth);
    QCOMPARE(t.s().stepDirection, +1);

    // The window is still a working window.
    t.ui.okButton->click();
    QCOMPARE(t.w->currentView(), kel::View::Idle);
    qInfo("soak: %ld life-bar page steps, %ld day-bar page steps, %ld checks of the state and the "
          "cycle table",
          lifeSteps, daySteps, t.checks);
}

void TestSoak::dayBarBackOntoTheBirthDay_data()
{
    QTest::addColumn<int>("after");  // days from the birth to the start
    QTest::addColumn<int>("action"); // what the day bar is asked first
    const struct
    {
        const char *name;
        QAbstractSlider::SliderAction action;
    } actions[] = {{"arrow", QAbstractSlider::SliderSingleStepSub},
                   {"page", QAbstractSlider::SliderPageStepSub},
                   {"left end", QAbstractSlider::SliderToMinimum}};
    for (int after = 1; after <= 11; ++after)
        for (const auto &a : actions)
            QTest::newRow(qPrintable(
                    QStringLiteral("start %1 days after the birth, %2 back").arg(after).arg(a.name)))
                    << after << int(a.action);
}

// From a window that starts just after the birth, every way back lands on
// the birth day or on the window's last day, inside a window that starts on
// the birth day; arrows forward and back from there keep every rule.
void TestSoak::dayBarBackOntoTheBirthDay()
{
    QFETCH(int, after);
    QFETCH(int, action);
    Walk t(BirthDate.addDays(after));
    const DayNumber start = Birth + after;
    QCOMPARE(t.s().currentDay, start);
    t.ui.dayScrollBar->triggerAction(QAbstractSlider::SliderAction(action));
    t.check("the first step back");
    if (QTest::currentTestFailed())
        return;
    // A page or the left end stops at the bar's -1, two days before the
    // window's first day.
    const DayNumber landed = start - (action == QAbstractSlider::SliderSingleStepSub ? 1 : 2);
    QCOMPARE(t.s().windowStart, Birth);
    QCOMPARE(t.s().currentDay, landed < Birth ? Birth : Birth + 50);
    for (QAbstractSlider::SliderAction a :
         {QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub})
        for (int i = 0; i < 60; ++i) {
            t.ui.dayScrollBar->triggerAction(a);
            t.check(a == QAbstractSlider::SliderSingleStepAdd ? "arrow forward" : "arrow back");
            if (QTest::currentTestFailed())
                return;
        }
}

void TestSoak::tripleSearchOverLongStretches_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("direction");
    QTest::newRow("forward over the last 30 years into December 31, 2200")
            << QDate(2171, 1, 1) << +1;
    QTest::newRow("backward over the first 30 years into the birth day") << QDate(1630, 1, 1) << -1;
}

void TestSoak::tripleSearchOverLongStretches()
{
    QFETCH(QDate, start);
    QFETCH(int, direction);
    Walk t(start);
    QCOMPARE(t.s().currentDay, jd(start));
    if (direction < 0) {
        // One arrow step back from the window's first day turns the walk
        // round; the window moves back and the day stays.
        t.ui.dayScrollBar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(t.s().currentDay, jd(start));
    }
    QCOMPARE(t.s().stepDirection, direction);
    const DayNumber end = direction > 0 ? Last : Birth;
    t.p->setSearchPause(0);
    long searches = 0, steps = 0;
    while (t.s().currentDay != end) {
        const DayNumber from = t.s().currentDay;
        const DayNumber expected = expectedStop(from, t.s().windowStart, direction);

        t.p->tripleSearch();
        QCOMPARE(t.p->searchState(), kel::Search::Running);
        ++searches;
        // Every pass of the search is one trip through the event loop.
        DayNumber seen = from;
        for (long guard = 0; t.p->searchState() == kel::Search::Running || t.p->searchPending();
             ++guard) {
            QCoreApplication::processEvents();
            if (t.s().currentDay != seen) {
                ++steps;
                // One day on, or back onto the days after the birth.
                QVERIFY2(t.s().currentDay == seen + direction
                                 || (direction < 0 && t.s().currentDay == Birth + 50),
                         qPrintable(dayText(seen) + " -> " + dayText(t.s().currentDay)));
                seen = t.s().currentDay;
            }
            t.check("triple search");
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(guard < 3L * (Last - Birth), "the search does not end");
        }
        QVERIFY2(t.s().currentDay == expected,
                 qPrintable(QStringLiteral("from %1 the search stopped on %2, not on %3")
                                    .arg(dayText(from), dayText(t.s().currentDay),
                                         dayText(expected))));
        QVERIFY(t.ui.searchButton->isVisible() && !t.ui.stopSearchButton->isVisible());
        QVERIFY(t.ui.printButton->isEnabled() && t.ui.okButton->isEnabled());
        if (expected != Last && expected != Birth) {
            const QString state = t.ui.dayPanel[2]->text();
            QVERIFY2(state == QLatin1String("High") || state == QLatin1String("Low")
                             || state == QLatin1String("Critical"),
                     qPrintable(state));
            QCOMPARE(t.ui.dayPanel[3]->text(), state);
            QCOMPARE(t.ui.dayPanel[4]->text(), state);
        }
    }
    qInfo("soak: %ld triple searches at full speed, %ld days walked, %ld checks of the state and "
          "the cycle table",
          searches, steps, t.checks);
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
