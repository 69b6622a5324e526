// SPDX-License-Identifier: GPL-3.0-or-later
// The cycle values, their rounding and day states, and the cycle table of a
// chart window, checked against direct evaluation of the sines.
#include "calendar/calendar.h"
#include "model/cycles.h"

#include <QtTest>

#include <cmath>
#include <numbers>

// Exercises the cycle code in layers: raw values and directions first, then rounding and state
// names, then the phase a table starts from, and last filled tables and the triple-day verdict.
// Data-driven slots read their inputs and expected results from rows built by the matching _data
// slot. The table tests fill a table from a window start and a birth day and compare its rows with
// the local sine helpers. The triple-day test skips that filling and writes three values straight
// into one row. The tests share no fixture, so they do not depend on the order they run in.
Q_DECLARE_METATYPE(kel::CalendarDate)

using namespace kel;

namespace {

// The sine of a cycle on a day, from the unreduced phase and the exact pi:
// what the table must agree with, up to the stored pi's last digit.
double directValue(int period, long phase)
{
    // The phase is a count of whole days since birth, negative before it. For period 28 and phase
    // 7 the angle is a quarter turn, which gives the peak of 20.
    return 20 * std::sin(2 * std::numbers::pi * phase / period);
}
double directSlope(int period, long phase)
{
    // The cosine is the slope without its constant positive factor, so only its sign and its
    // closeness to zero mean anything here.
    return std::cos(2 * std::numbers::pi * phase / period);
}

int sign(double x)
{
    // The two comparisons subtract as integers: 1 - 0 for a positive number, 0 - 1 for a negative
    // one and 0 - 0 for zero.
    return (x > 0) - (x < 0);
}

// A table row of three chosen values, for the triple-day rules.
CycleTable rowOf(double p, double e, double i)
{
    // Only the values of row 1 are set, so the result is meant for tripleDay with index 1. No
    // direction is filled in.
    CycleTable t;
    t.value[1][Cycle::Physical] = p;
    t.value[1][Cycle::Emotional] = e;
    t.value[1][Cycle::Intellectual] = i;
    return t;
}

} // namespace

// Qt Test finds the tests through the private slots and calls a slot named with the suffix _data
// before its partner. Renaming one of a pair without the other cuts the test off from its rows.
class TestCycles : public QObject
{
    Q_OBJECT
private slots:
    void birthDayIsZeroRisingAndCritical();
    void quarterPeriods_data();
    void quarterPeriods();
    void rounding_data();
    void rounding();
    void classification_data();
    void classification();
    void firstTablePhase_data();
    void firstTablePhase();
    void tableMatchesDirectEvaluation_data();
    void tableMatchesDirectEvaluation();
    void windowOnTheBirthDay();
    void tripleDays_data();
    void tripleDays();
};

void TestCycles::birthDayIsZeroRisingAndCritical()
{
    for (const Cycle c : Cycles) {
        const int p = CyclePeriod[c];
        // QCOMPARE compares doubles with a relative tolerance, which shrinks to nothing against
        // 0.0. The value must therefore be exactly zero, as the sine of a zero phase is.
        QCOMPARE(cycleValue(p, 0), 0.0);
        // QCOMPARE needs both sides to have the same type, hence the cast of the expected
        // direction.
        QCOMPARE(cycleDirection(p, 0), std::int16_t(1));
        QCOMPARE(QString::fromUtf8(
                         dayStateName(roundCycleValue(cycleValue(p, 0)), cycleDirection(p, 0))),
                 QStringLiteral("Critical"));
    }
}

void TestCycles::quarterPeriods_data()
{
    QTest::addColumn<int>("period");
    // The phase is a double because a quarter of an odd period falls between days: 23 / 4 is 5.75
    // and 33 / 4 is 8.25, both exact in binary.
    QTest::addColumn<double>("phase");
    QTest::addColumn<int>("rounded");
    QTest::addColumn<QString>("state");
    QTest::newRow("emotional, phase 7: peak") << 28 << 7.0 << 20 << "High";
    QTest::newRow("emotional, phase 21: trough") << 28 << 21.0 << -20 << "Low";
    QTest::newRow("physical, quarter period") << 23 << 5.75 << 20 << "High";
    QTest::newRow("physical, three quarters") << 23 << 17.25 << -20 << "Low";
    QTest::newRow("intellectual, quarter period") << 33 << 8.25 << 20 << "High";
    QTest::newRow("intellectual, three quarters") << 33 << 24.75 << -20 << "Low";
    QTest::newRow("emotional, half period: critical again") << 28 << 14.0 << 0 << "Critical";
    // Phase 35 is 28 + 7, so it must give the same result as phase 7.
    QTest::newRow("emotional, a whole period later: peak again") << 28 << 35.0 << 20 << "High";
}

void TestCycles::quarterPeriods()
{
    QFETCH(int, period);
    QFETCH(double, phase);
    QFETCH(int, rounded);
    // A sine computed at a peak or a zero can miss 20 or 0 by a tiny amount. Rounding first
    // removes that noise before the comparison.
    const double v = cycleValue(period, phase);
    QCOMPARE(int(roundCycleValue(v)), rounded);
    // QTEST fetches the expected value from the named column itself, and its type must match, so
    // the state name is turned into a QString.
    QTEST(QString::fromUtf8(dayStateName(roundCycleValue(v), cycleDirection(period, phase))),
          "state");
}

void TestCycles::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::addColumn<QString>("state"); // with the cycle rising
    // Halves go to the even neighbour, which settles the edges of the bands: 15.5 becomes 16 and
    // is already High, while 4.5 becomes 4 and is still Critical. These halves are exact in
    // binary, so they are true ties.
    QTest::newRow("15.5 to 16: High") << 15.5 << 16 << "High";
    QTest::newRow("4.5 to 4: Critical") << 4.5 << 4 << "Critical";
    QTest::newRow("5.5 to 6") << 5.5 << 6 << "Positive-Rising";
    QTest::newRow("-4.5 to -4: Critical") << -4.5 << -4 << "Critical";
    QTest::newRow("-15.5 to -16: Low") << -15.5 << -16 << "Low";
    QTest::newRow("0.5 to 0") << 0.5 << 0 << "Critical";
    QTest::newRow("-5.5 to -6") << -5.5 << -6 << "Negative-Rising";
    QTest::newRow("just above a half rounds up") << 4.5000001 << 5 << "Positive-Rising";
    QTest::newRow("just below a half rounds down") << 15.4999999 << 15 << "Positive-Rising";
    QTest::newRow("20 stays") << 20.0 << 20 << "High";
    QTest::newRow("-20 stays") << -20.0 << -20 << "Low";
}

void TestCycles::rounding()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(int(roundCycleValue(value)), rounded);
    // The direction is fixed at rising, so a dropping state can never be expected in these rows.
    QTEST(QString::fromUtf8(dayStateName(roundCycleValue(value), 1)), "state");
}

void TestCycles::classification_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("state");
    // The rows sit on both sides of the band edges, 15 against 16 and 4 against 5, with the same
    // on the negative side. Direction changes the name only between the bands, for sizes 5 to 15,
    // and there a direction of 0 is grouped with -1.
    QTest::newRow("20 dropping is High") << 20 << -1 << "High";
    QTest::newRow("16 rising is High") << 16 << 1 << "High";
    QTest::newRow("15 rising") << 15 << 1 << "Positive-Rising";
    QTest::newRow("15 dropping") << 15 << -1 << "Positive-Dropping";
    QTest::newRow("5 rising") << 5 << 1 << "Positive-Rising";
    QTest::newRow("5 dropping") << 5 << -1 << "Positive-Dropping";
    QTest::newRow("10 at a turning point counts as dropping") << 10 << 0 << "Positive-Dropping";
    QTest::newRow("4 rising is Critical") << 4 << 1 << "Critical";
    QTest::newRow("0 dropping is Critical") << 0 << -1 << "Critical";
    QTest::newRow("0 at a turning point is Critical") << 0 << 0 << "Critical";
    QTest::newRow("-4 dropping is Critical") << -4 << -1 << "Critical";
    QTest::newRow("-5 rising") << -5 << 1 << "Negative-Rising";
    QTest::newRow("-5 dropping") << -5 << -1 << "Negative-Dropping";
    QTest::newRow("-15 rising") << -15 << 1 << "Negative-Rising";
    QTest::newRow("-15 dropping") << -15 << -1 << "Negative-Dropping";
    QTest::newRow("-10 at a turning point counts as dropping") << -10 << 0 << "Negative-Dropping";
    QTest::newRow("-16 rising is Low") << -16 << 1 << "Low";
    QTest::newRow("-20 is Low") << -20 << -1 << "Low";
}

void TestCycles::classification()
{
    QFETCH(int, value);
    QFETCH(int, direction);
    QTEST(QString::fromUtf8(dayStateName(value, direction)), "state");
}

void TestCycles::firstTablePhase_data()
{
    QTest::addColumn<int>("daysAfterBirth");
    QTest::addColumn<int>("period");
    QTest::addColumn<int>("phase");
    // The expected phase belongs to the day before the window, so it is the days since birth
    // modulo the period, minus one. It runs from -1 to the period minus 2: 22 days give 21, and 23
    // days wrap to 0 and give -1.
    QTest::newRow("window on the birth day: the day before") << 0 << 23 << -1;
    QTest::newRow("one day after birth") << 1 << 23 << 0;
    QTest::newRow("one day short of a period: top of the range") << 22 << 23 << 21;
    QTest::newRow("a whole period after birth") << 23 << 23 << -1;
    // 14003 days leave a remainder of 3 after 500 periods of 28, hence 2.
    QTest::newRow("many periods and a bit") << 28 * 500 + 3 << 28 << 2;
    QTest::newRow("a long life, intellectual") << 200000 << 33 << 200000 % 33 - 1;
}

void TestCycles::firstTablePhase()
{
    QFETCH(int, daysAfterBirth);
    QFETCH(int, period);
    // An early birth year leaves room for the longest row: 200000 days are about 547 years, which
    // ends in 2197.
    const DayNumber birth = dateToDayNumber(1, 1, 1650);
    // The kel:: prefix is required. Inside this class the plain name finds the test slot, which
    // takes no arguments, and hides the function under test.
    QTEST(kel::firstTablePhase(birth + daysAfterBirth, birth, period), "phase");
}

void TestCycles::tableMatchesDirectEvaluation_data()
{
    // The dates travel through the data table as CalendarDate values, using the metatype
    // declaration at the top. Their fields are in the order month, day, year.
    QTest::addColumn<CalendarDate>("birth");
    QTest::addColumn<CalendarDate>("windowStart");
    const CalendarDate birth {3, 12, 1961};
    QTest::newRow("window starting on the birth day") << birth << birth;
    QTest::newRow("window starting the day after birth") << birth << CalendarDate {3, 13, 1961};
    QTest::newRow("window a few weeks after birth") << birth << CalendarDate {4, 30, 1961};
    QTest::newRow("window decades after birth") << birth << CalendarDate {1, 1, 2000};
    QTest::newRow("window in the last supported year") << birth << CalendarDate {11, 10, 2200};
    // This life spans 219459 days, more than 9500 turns of the 23-day cycle, so an error growing
    // with the phase would show up most here.
    QTest::newRow("longest life: 1600 to 2200")
            << CalendarDate {1, 1, 1600} << CalendarDate {11, 10, 2200};
}

void TestCycles::tableMatchesDirectEvaluation()
{
    QFETCH(CalendarDate, birth);
    QFETCH(CalendarDate, windowStart);
    const DayNumber b = dateToDayNumber(birth);
    const DayNumber w = dateToDayNumber(windowStart);
    CycleTable table;
    // The window start comes before the birth day. Both are DayNumber values, so swapping them
    // would still compile.
    fillCycleTable(table, w, b);
    for (int k = 0; k < CycleTableRows; ++k) {
        // Row k stands for the day w + k - 1, which puts the window's first day in row 1. With the
        // window on the birth day, rows 0, 1 and 2 have the phases -1, 0 and 1.
        const long phase = long(w) + k - 1 - b;
        for (const Cycle c : Cycles) {
            const int p = CyclePeriod[c];
            const double direct = directValue(p, phase);
            const double slope = directSlope(p, phase);
            // The loops share one test row, so the message has to name the failing table row and
            // cycle. The byte array is kept in a variable so that constData stays valid for the
            // checks below.
            const QByteArray where =
                    QStringLiteral("row %1, cycle %2").arg(k).arg(CycleName[c]).toUtf8();
            // The stored pi is off in its 12th digit, the reduced phase keeps the error tiny.
            QVERIFY2(std::abs(table.value[k][c] - direct) < 1e-9, where.constData());
            // At an exact turning point the two pis may disagree on the sign.
            if (std::abs(slope) > 1e-9)
                QVERIFY2(table.direction[k][c] == sign(slope), where.constData());
            // No slope guard is needed here. With whole-day phases only the 28-day cycle meets an
            // exact turning point, at phases such as 7 and 21, where the value is 20 or -20 and
            // the state ignores direction.
            QVERIFY2(QByteArray(dayStateName(roundCycleValue(table.value[k][c]),
                                             table.direction[k][c]))
                             == dayStateName(roundCycleValue(direct), sign(slope)),
                     where.constData());
        }
    }
}

void TestCycles::windowOnTheBirthDay()
{
    const DayNumber birth = dateToDayNumber(7, 4, 1976);
    CycleTable table;
    // The window starts on the birth day itself, so row 0 has phase -1 and row 1 has phase 0.
    fillCycleTable(table, birth, birth);
    // The expected value for row 0 uses CyclePi, not the exact pi: QCOMPARE's relative tolerance
    // is about 1e-12, much tighter than the 1e-9 allowed in the table comparison.
    for (const Cycle c : Cycles) {
        const int p = CyclePeriod[c];
        // Row 0, the day before birth: the curve just below zero and rising.
        QCOMPARE(table.value[0][c], -20 * std::sin(2 * CyclePi / p));
        QVERIFY(table.value[0][c] < 0);
        QCOMPARE(table.direction[0][c], std::int16_t(1));
        QCOMPARE(table.value[1][c], 0.0);
        QCOMPARE(table.direction[1][c], std::int16_t(1));
    }
    // All three cycles are zero in row 1, so the birth day counts as a triple critical day.
    QCOMPARE(tripleDay(table, 1), TripleKind::Critical);
}

void TestCycles::tripleDays_data()
{
    QTest::addColumn<double>("physical");
    QTest::addColumn<double>("emotional");
    QTest::addColumn<double>("intellectual");
    // The kind is stored as an int, so the enum is cast in the rows and again where the result is
    // compared.
    QTest::addColumn<int>("kind");
    QTest::newRow("all three at the top") << 20.0 << 19.0 << 16.0 << int(TripleKind::High);
    QTest::newRow("15.5 rounds up to a high") << 16.0 << 17.0 << 15.5 << int(TripleKind::High);
    // Rounding comes before the band test: 15.4 becomes 15 and spoils the triple, although the
    // other two cycles are at 20.
    QTest::newRow("one at 15.4 is no high") << 20.0 << 20.0 << 15.4 << int(TripleKind::None);
    QTest::newRow("all three at the bottom") << -16.0 << -20.0 << -18.0 << int(TripleKind::Low);
    QTest::newRow("-15.5 rounds down to a low") << -15.5 << -16.0 << -19.0 << int(TripleKind::Low);
    QTest::newRow("one at -15.4 is no low") << -20.0 << -15.4 << -20.0 << int(TripleKind::None);
    QTest::newRow("all three near zero") << 4.0 << -4.0 << 0.0 << int(TripleKind::Critical);
    // The three values round to 4, -4 and 0. A critical triple needs small sizes, not matching
    // signs.
    QTest::newRow("halves round to even into critical")
            << 4.5 << -4.5 << 0.5 << int(TripleKind::Critical);
    QTest::newRow("each cycle on the band's edge: 16")
            << 16.0 << 16.0 << 16.0 << int(TripleKind::High);
    QTest::newRow("each cycle on the band's edge: -16")
            << -16.0 << -16.0 << -16.0 << int(TripleKind::Low);
    QTest::newRow("each cycle on the band's edge: 4")
            << 4.0 << 4.0 << 4.0 << int(TripleKind::Critical);
    QTest::newRow("each cycle on the band's edge: -4")
            << -4.0 << -4.0 << -4.0 << int(TripleKind::Critical);
    // 4.6 rounds to 5, just outside the critical band, and one such cycle is enough to give None.
    QTest::newRow("one at 4.6 is no critical") << 0.0 << 4.6 << 0.0 << int(TripleKind::None);
    QTest::newRow("one at -4.6 is no critical") << -4.6 << 0.0 << 0.0 << int(TripleKind::None);
    QTest::newRow("high, low and critical mixed") << 20.0 << -20.0 << 0.0 << int(TripleKind::None);
    QTest::newRow("two highs and a critical") << 20.0 << 20.0 << 0.0 << int(TripleKind::None);
}

void TestCycles::tripleDays()
{
    QFETCH(double, physical);
    QFETCH(double, emotional);
    QFETCH(double, intellectual);
    QFETCH(int, kind);
    // Index 1 is the row that rowOf fills.
    QCOMPARE(int(tripleDay(rowOf(physical, emotional, intellectual), 1)), kind);
}

// The guiless main runs the tests with a QCoreApplication, so no display is needed. The moc
// include after it supplies the meta-object code for a Q_OBJECT class defined in a source file.
QTEST_GUILESS_MAIN(TestCycles)
#include "tst_cycles.moc"
