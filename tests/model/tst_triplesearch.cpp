// SPDX-License-Identifier: GPL-3.0-or-later
// The triple search's steps, checked against a scan that evaluates the
// cycles directly, without the cycle table or the chart window.
#include "model/chartwindow.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using namespace kel;

namespace {

DayNumber dayNumberOf(int m, int d, int y)
{
    return dateToDayNumber(m, d, y);
}

struct Rig
{
    ChartWindow window;

    // Opens the plot view on `start` and puts the current day on `current`
    // with the day bar, its last step made in `direction` (the window opened
    // with that direction when `current` is the start day).
    Rig(DayNumber birth, DayNumber start, DayNumber current, int direction) : window(direction)
    {
        window.enter(birth, start);
        const int offset = current - window.state().currentDay;
        if (offset != 0) {
            window.moveDayBar(window.dayBarPosition() + offset - direction);
            window.moveDayBar(window.dayBarPosition() + direction);
        }
        if (window.state().currentDay != current || window.state().stepDirection != direction)
            qFatal("the rig could not put the current day on %d going %d", current, direction);
    }
    const PlotState &state() const { return window.state(); }
    bool step() { return window.searchStep().goesOn; }
};

struct Pass
{
    DayNumber current, windowStart;
    bool goesOn;
};

std::vector<Pass> runSearch(Rig &rig)
{
    std::vector<Pass> passes;
    for (int i = 0; i < 100000; ++i) {
        const bool goesOn = rig.step();
        passes.push_back({rig.state().currentDay, rig.state().windowStart, goesOn});
        if (!goesOn)
            break;
    }
    return passes;
}

// The same bands as the day states, from 20 sin(2 pi (D - birth) / P) rounded
// halves to even: three "High", three "Low" or three "Critical".
const char *tripleAt(DayNumber birth, DayNumber day)
{
    std::array<long, 3> v {};
    for (int c = 0; c < 3; ++c)
        v[static_cast<std::size_t>(c)] =
                std::lrint(20 * std::sin(2 * CyclePi * (day - birth) / (23 + 5 * c)));
    auto all = [&](auto test) { return std::all_of(v.begin(), v.end(), test); };
    if (all([](long x) { return x >= 16; }))
        return "High";
    if (all([](long x) { return x <= -16; }))
        return "Low";
    if (all([](long x) { return std::labs(x) <= 4; }))
        return "Critical";
    return nullptr;
}

// Where a walk from `from` (not tested) in `direction` ends: the first triple
// day, or the birth day or the last day, whichever comes first.
DayNumber scanFrom(DayNumber birth, DayNumber from, int direction)
{
    DayNumber d = from;
    do
        d += direction;
    while (!tripleAt(birth, d) && d > birth && d < LastDayNumber);
    return d;
}

// The days a walk visits, one pass each: every day once, except that a
// window jump leaves the current day where it was, on the new window's edge
// (or inside a window pinned to end on the last day), so that day is tested twice.
int checkWalk(const std::vector<Pass> &passes, DayNumber from, DayNumber window, int direction)
{
    int jumps = 0;
    for (const Pass &p : passes) {
        if (p.windowStart != window) {
            ++jumps;
            if (p.current != from)
                return -1;
            const DayNumber edge =
                    direction > 0 ? std::min(p.current, LastDayNumber - 50) : p.current - 50;
            if (p.windowStart != edge)
                return -1;
        } else if (p.current != from + direction) {
            return -1;
        }
        from = p.current;
        window = p.windowStart;
    }
    return jumps;
}

} // namespace

class TestTripleSearch : public QObject
{
    Q_OBJECT

private slots:
    void stopsOnTheFirstTripleDay_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("offset"); // of the current day in the window
        QTest::addColumn<int>("direction");
        QTest::newRow("forward from mid-window") << "1/1/1970"
                                                 << "5/5/1999" << 25 << 1;
        QTest::newRow("backward from mid-window") << "1/1/1970"
                                                  << "5/5/1999" << 25 << -1;
        QTest::newRow("forward from near the window's end") << "1/1/1970"
                                                            << "5/5/1999" << 48 << 1;
        QTest::newRow("backward from near the window's start") << "3/15/1985"
                                                               << "1/1/2020" << 2 << -1;
        QTest::newRow("forward for a birth in 1600") << "1/1/1600"
                                                     << "6/1/2150" << 48 << 1;
        QTest::newRow("backward for a birth in 1600") << "1/1/1600"
                                                      << "6/1/2150" << 2 << -1;
        QTest::newRow("forward, other birth") << "7/30/1942"
                                              << "2/20/1960" << 48 << 1;
        QTest::newRow("backward, other birth") << "7/30/1942"
                                               << "2/2/1960" << 45 << -1;
    }
    void stopsOnTheFirstTripleDay()
    {
        QFETCH(QString, birth);
        QFETCH(QString, start);
        QFETCH(int, offset);
        QFETCH(int, direction);
        auto parse = [](const QString &t) {
            const QStringList p = t.split('/');
            return dayNumberOf(p[0].toInt(), p[1].toInt(), p[2].toInt());
        };
        const DayNumber b = parse(birth), s = parse(start);
        Rig rig(b, s, s + offset, direction);
        const DayNumber from = rig.state().currentDay;
        const DayNumber expected = scanFrom(b, from, direction);
        const char *kind = tripleAt(b, expected);
        QVERIFY2(kind, "every row ends on a triple day well away from the limits");
        const DayNumber window = rig.state().windowStart;

        const auto passes = runSearch(rig);
        QCOMPARE(rig.state().currentDay, expected);
        QVERIFY(!passes.back().goesOn);
        // Each edge day costs one pass more and changes nothing.
        const int jumps = checkWalk(passes, from, window, direction);
        QVERIFY2(jumps >= 1,
                 qPrintable(QString("jumps %1, from %2 to %3").arg(jumps).arg(from).arg(expected)));
        QCOMPARE(passes.size(), std::size_t(std::abs(expected - from) + jumps));
        const auto panel = dayPanelTexts(rig.state());
        for (std::size_t i = 2; i < 5; ++i)
            QCOMPARE(panel[i], std::string(kind));
    }

    void startDayIsNeverTested_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("forward finds the next triple day") << 1;
        QTest::newRow("backward finds the previous triple day") << -1;
    }
    void startDayIsNeverTested()
    {
        QFETCH(int, direction);
        const DayNumber b = dayNumberOf(1, 1, 1970);
        const DayNumber triple = scanFrom(b, dayNumberOf(5, 5, 1999), 1);
        QVERIFY(tripleAt(b, triple));
        Rig rig(b, triple - 25, triple, direction);
        QCOMPARE(rig.state().currentDay, triple);
        runSearch(rig);
        QVERIFY(rig.state().currentDay != triple);
        QCOMPARE(rig.state().currentDay, scanFrom(b, triple, direction));
    }

    void backwardSearchStopsAtTheBirthDay()
    {
        // Days 1..4 after a birth hold no triple day (5..8 are all high).
        const DayNumber b = dayNumberOf(1, 1, 1970);
        QCOMPARE(scanFrom(b, b + 4, -1), b);
        Rig rig(b, b, b + 4, -1);
        const auto passes = runSearch(rig);
        QCOMPARE(rig.state().currentDay, b);
        QCOMPARE(passes.size(), std::size_t(4));
        QCOMPARE(rig.state().windowStart, b);
        QCOMPARE(rig.window.dayBarPosition(), 1);
    }

    void forwardSearchStopsAtTheLastDay()
    {
        const DayNumber b = dayNumberOf(3, 15, 1985);
        // The last triple day before the end; from there no triple day follows.
        DayNumber from = LastDayNumber - 1;
        while (!tripleAt(b, from))
            --from;
        QVERIFY2(!tripleAt(b, LastDayNumber) && LastDayNumber - from > 1, "pick another birth");
        Rig rig(b, from, from, 1);
        const DayNumber window = rig.state().windowStart;
        const auto passes = runSearch(rig);
        QCOMPARE(rig.state().currentDay, LastDayNumber);
        const int jumps = checkWalk(passes, from, window, 1);
        QVERIFY(jumps >= 1);
        QCOMPARE(passes.size(), std::size_t(LastDayNumber - from + jumps));
        QCOMPARE(dayPanelTexts(rig.state())[1], std::string("December 31, 2200"));

        // Started again on the last day, the step cannot move and the search ends at once.
        QVERIFY(!rig.step());
        QCOMPARE(rig.state().currentDay, LastDayNumber);
        QCOMPARE(rig.window.dayBarPosition(), 51);
    }

    void backwardOutOfAWindowNearBirthRestartsAtBirthPlus50()
    {
        const DayNumber b = dayNumberOf(1, 1, 1970);
        Rig rig(b, b + 30, b + 30, -1);
        const bool goesOn = rig.step();
        QCOMPARE(rig.state().windowStart, b);
        QCOMPARE(rig.state().currentDay, b + 50);
        QCOMPARE(goesOn, tripleAt(b, b + 50) == nullptr);
        if (goesOn)
            runSearch(rig);
        // Walking back from birth + 50, the days of the old window are tested again.
        QCOMPARE(rig.state().currentDay, goesOn ? scanFrom(b, b + 50, -1) : b + 50);
    }

    void searchKeepsTheCurrentDayForABirthLateIn2200()
    {
        // The window starts before such a birth; the walk back must still end on it.
        const DayNumber b = dayNumberOf(12, 1, 2200);
        Rig rig(b, b, b + 20, -1);
        runSearch(rig);
        QCOMPARE(rig.state().currentDay, scanFrom(b, b + 20, -1));
        QVERIFY(rig.state().currentDay >= b);
    }
};

QTEST_GUILESS_MAIN(TestTripleSearch)
#include "tst_triplesearch.moc"
