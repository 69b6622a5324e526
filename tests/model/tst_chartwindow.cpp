// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window's navigation without any widget: what a move of the day
// bar or the life bar, or a step of the triple search, does to the window,
// the current day and the bars, and what it says changed.
#include "model/chartwindow.h"

#include <QStringList>
#include <QtTest>

using namespace kel;

namespace {

// The arguments come in the order month, day, year, the same order as in the "m/d/y" texts of the
// tables. The one exact date all relative rows hang on is turned into a day number here;
// everything else is plain arithmetic on such numbers.
DayNumber dayNumberOf(int m, int d, int y)
{
    return dateToDayNumber(m, d, y);
}

// "m/d/y", or "B+n" / "S-n" / "L-n" from the birth day, the start day or
// the last day of the calendar.
DayNumber parseDay(const QString &text, DayNumber birth = 0, DayNumber start = 0)
{
    // The text must not be empty, since its first character chooses the form. A "-" from a table
    // is neither form: it would go on to the date branch and find no second part there, so callers
    // must not pass it.
    const QChar base = text.at(0);
    if (base == QLatin1Char('B') || base == QLatin1Char('S') || base == QLatin1Char('L')) {
        // A text with "B" or "S" makes sense only when the caller has passed that day; with the
        // default of 0 it would count from day number 0. "L" needs neither, so a birth day may be
        // given as "L" and parsed first.
        const DayNumber from = base == QLatin1Char('B') ? birth
                : base == QLatin1Char('S')              ? start
                                                        : LastDayNumber;
        // The sign stays in the text handed to toInt(), which accepts a leading plus as well as a
        // minus: "L-50" gives LastDayNumber - 50 and "S+29" gives start + 29. A bare letter adds
        // 0.
        return from + (text.size() > 1 ? text.mid(1).toInt() : 0);
    }
    // A date must have all three parts: "3/15/1960" gives 3, 15 and 1960.
    const QStringList p = text.split(QLatin1Char('/'));
    return dayNumberOf(p[0].toInt(), p[1].toInt(), p[2].toInt());
}

// The fallback is Redraw::Nothing, so a name other than "window" or "marker" in a row expects no
// redraw; spell new rows with care.
Redraw redrawOf(const QString &name)
{
    return name == QLatin1String("window")    ? Redraw::Window
            : name == QLatin1String("marker") ? Redraw::Marker
                                              : Redraw::Nothing;
}

// Moves, space-separated: "d+n" "d-n" "d=n" on the day bar, the same with
// "l" on the life bar ("l=max" its maximum, "l=max+1" one past it), "s" a
// search step. Returns the last move's change.
Change run(ChartWindow &w, const QString &moves)
{
    // Stays as constructed when the text holds no moves, as in the search rows that step straight
    // after entering.
    Change last;
    for (const QString &m : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (m == QLatin1String("s")) {
            last = w.searchStep().change;
            // A search step takes no position, so the parsing below, which expects a bar, an
            // operator and a number, is skipped.
            continue;
        }
        const bool day = m.at(0) == QLatin1Char('d');
        // The position is read again before each move, so relative moves build on what the window
        // made of the last one. From position 1, "d=30 d-10" goes to 30 and then to 20. If a bar
        // has been put back at a limit, the next move starts from there and not from the position
        // asked for.
        const int from = day ? w.dayBarPosition() : w.lifeBarPosition();
        // Drops the bar's letter and the operator, leaving the number. A negative target therefore
        // has to be written with "=": "d=-1" asks for position -1, while "d-1" asks for one less
        // than the present position.
        QString arg = m.mid(2);
        int n = 0;
        // The maximum depends on the birth day, so it is asked of the window when the move is
        // made. "max+1" leaves "+1" to be added, and plain "max" leaves an empty text, which
        // toInt() turns into 0.
        if (arg.startsWith(QLatin1String("max")))
            n = w.lifeBarMaximum() + arg.mid(3).toInt();
        else
            n = arg.toInt();
        const int to = m.at(1) == QLatin1Char('=') ? n
                : m.at(1) == QLatin1Char('+')      ? from + n
                                                   : from - n;
        // The target goes in as it is, even outside the bar's range. Limiting it is part of what
        // the tables check, so a clamp here would hide it.
        last = day ? w.moveDayBar(to) : w.moveLifeBar(to);
    }
    // Earlier moves only bring the window into position; what they changed is not reported. Their
    // effect is seen in the final state.
    return last;
}

} // namespace

// Works mostly from tables: Qt Test runs a slot once for each row that the slot with the same name
// and "_data" adds. Days in the rows are written relative to the birth, the start or the last day,
// so that a limit and the day beside it show as neighbours such as L-50 and L-49. Each row builds
// its own ChartWindow, so no state passes between rows and their order does not matter.
class TestChartWindow : public QObject
{
    Q_OBJECT

private slots:
    // "S" in the expected columns means the start as it was given, before the window corrects it.
    // Where a correction is expected, the row therefore names the corrected day by "B" or "L"
    // instead.
    void enterKeepsTheWindowInTheCalendar_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("windowStart");
        QTest::addColumn<QString>("current");
        QTest::newRow("ordinary start") << "3/15/1960"
                                        << "12/22/2026"
                                        << "S"
                                        << "S";
        QTest::newRow("start before the birth is put on the birth day") << "3/15/1960"
                                                                        << "B-1"
                                                                        << "B"
                                                                        << "B";
        // A window reaches 50 days past its first day, so one starting on L-50 ends on L and still
        // fits without being moved.
        QTest::newRow("window ending exactly on the last day") << "1/1/1950"
                                                               << "L-50"
                                                               << "L-50"
                                                               << "L-50";
        // Starting on L-49 the window would end on L+1, so it is put back one day. The current day
        // is not moved with it, which leaves the day bar on position 2 instead of 1.
        QTest::newRow("a day later: the window is pinned to end on the last day") << "1/1/1950"
                                                                                  << "L-49"
                                                                                  << "L-50"
                                                                                  << "L-49";
        QTest::newRow("start on the last day") << "1/1/1950"
                                               << "L"
                                               << "L-50"
                                               << "L";
        QTest::newRow("start past the last day is put on it") << "1/1/1950"
                                                              << "L+1"
                                                              << "L-50"
                                                              << "L";
        // The window keeps its full length even when that takes it 50 days before the birth. The
        // two bars then differ widely on the same day: the day bar stands at 51 and the life bar
        // at 1.
        QTest::newRow("birth on the last day: the window starts before it") << "L"
                                                                            << "L"
                                                                            << "L-50"
                                                                            << "L";
    }
    void enterKeepsTheWindowInTheCalendar()
    {
        QFETCH(QString, birth);
        QFETCH(QString, start);
        QFETCH(QString, windowStart);
        QFETCH(QString, current);
        // Order matters: the birth is parsed with no day to count from, then the start may refer
        // to it, and the expected days below may refer to both.
        const DayNumber b = parseDay(birth);
        const DayNumber s = parseDay(start, b);
        ChartWindow w;
        QCOMPARE(w.enter(b, s).redraw, Redraw::Window);
        const PlotState &st = w.state();
        QCOMPARE(st.windowStart, parseDay(windowStart, b, s));
        QCOMPARE(st.currentDay, parseDay(current, b, s));
        // First and last day both belong to the window, which makes 51 days for a distance of 50.
        QCOMPARE(st.windowEnd, std::min(st.windowStart + 50, LastDayNumber));
        QVERIFY(st.windowStartDate == dayNumberToDate(st.windowStart));
        // Both bars count from 1, not 0: position 1 is the window's first day on the day bar and
        // the birth day on the life bar.
        QCOMPARE(w.dayBarPosition(), st.currentDay - st.windowStart + 1);
        QCOMPARE(w.lifeBarPosition(), st.currentDay - b + 1);
        // A table filled anew from the window's first day and the birth must equal the one in the
        // state. This catches a window that was moved after its table had been filled.
        CycleTable fresh;
        fillCycleTable(fresh, st.windowStart, b);
        QVERIFY(fresh.value == st.table.value);
    }

    // A row gives a start, the moves, and the whole state expected after the last of them. Only a
    // marker move has a day the marker came from, so the other rows put "-" there. The life bar
    // has its own column because it may lag: a move inside the window changes the current day but
    // leaves the life bar where it was, while a window move brings both together.
    void moves_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("redraw");     // of the last move: nothing, marker, window
        QTest::addColumn<QString>("markerFrom"); // for a marker move
        QTest::addColumn<QString>("windowStart");
        QTest::addColumn<QString>("current");
        // 1 for forward and -1 for backward, as held in the state after the last move. It need not
        // match the sign of that move, because a limit turns it round.
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("lifeBar"); // the day it stands for

        // The day bar inside the window.
        QTest::newRow("day arrow inside the window moves the marker") << "1/1/1970"
                                                                      << "5/5/1999"
                                                                      << "d+1"
                                                                      << "marker"
                                                                      << "S"
                                                                      << "S"
                                                                      << "S+1" << 1 << "S";
        // Position 30 is S+29, and ten less is position 20, S+19. The marker is expected to come
        // from S+29, where the first move left it, not from the start.
        QTest::newRow("day page back inside the window") << "1/1/1970"
                                                         << "5/5/1999"
                                                         << "d=30 d-10"
                                                         << "marker"
                                                         << "S+29"
                                                         << "S"
                                                         << "S+19" << -1 << "S";
        // No move takes place, so the direction keeps the 1 it had when the window was made.
        QTest::newRow("day bar on its own position changes nothing") << "1/1/1970"
                                                                     << "5/5/1999"
                                                                     << "d=1"
                                                                     << "nothing"
                                                                     << "-"
                                                                     << "S"
                                                                     << "S" << 1 << "S";
        // Out of the window at either end.
        QTest::newRow("day arrow past the last day moves the window on by 50")
                << "1/1/1970"
                << "5/5/1999"
                << "d=51 d+1"
                << "window"
                << "-"
                << "S+50"
                << "S+50" << 1 << "S+50";
        // Position 52 would be S+51, but the new window starts on the old one's last day, S+50,
        // and the current day goes there. Neighbouring windows share that one day.
        QTest::newRow("day thumb at the bar's maximum drops the overshoot")
                << "1/1/1970"
                << "5/5/1999"
                << "d=52"
                << "window"
                << "-"
                << "S+50"
                << "S+50" << 1 << "S+50";
        // Together with the row before it this fixes the upper limit: 52 and 53 must give the same
        // state.
        QTest::newRow("day thumb one past the maximum is the maximum") << "1/1/1970"
                                                                       << "5/5/1999"
                                                                       << "d=53"
                                                                       << "window"
                                                                       << "-"
                                                                       << "S+50"
                                                                       << "S+50" << 1 << "S+50";
        // Position 0 is the day before the window. The window goes back to S-50 and the current
        // day lands on its last day, which is S again: the day is the same, but the direction is
        // now -1.
        QTest::newRow("day arrow before the first day moves the window back by 50")
                << "1/1/1970"
                << "5/5/1999"
                << "d-1"
                << "window"
                << "-"
                << "S-50"
                << "S" << -1 << "S";
        QTest::newRow("day thumb at the bar's minimum drops the overshoot") << "1/1/1970"
                                                                            << "5/5/1999"
                                                                            << "d=-1"
                                                                            << "window"
                                                                            << "-"
                                                                            << "S-50"
                                                                            << "S" << -1 << "S";
        // The lower limit, seen in the same way: -1 and -2 must give the same state.
        QTest::newRow("day thumb one past the minimum is the minimum") << "1/1/1970"
                                                                       << "5/5/1999"
                                                                       << "d=-2"
                                                                       << "window"
                                                                       << "-"
                                                                       << "S-50"
                                                                       << "S" << -1 << "S";
        // Paging back to the birth: at the limit and one past it.
        QTest::newRow("window 50 days after birth: a step back starts it on the birth day")
                << "1/1/1970"
                << "B+50"
                << "d-1"
                << "window"
                << "-"
                << "B"
                << "B+50" << -1 << "B+50";
        // The row before meets the birth exactly, 50 days back from B+50. Here one day is left
        // over, so a window start that was put on the birth day too early would show.
        QTest::newRow("window 51 days after birth: a step back starts it a day after birth")
                << "1/1/1970"
                << "B+51"
                << "d-1"
                << "window"
                << "-"
                << "B+1"
                << "B+51" << -1 << "B+51";
        // Fifty days back would be B-40, so the window stops at B. The current day still goes to
        // the last day of the window, B+50, which is 40 days later than where the backward move
        // began.
        QTest::newRow("window 10 days after birth: a step back goes back to the birth day")
                << "1/1/1970"
                << "B+10"
                << "d-1"
                << "window"
                << "-"
                << "B"
                << "B+50" << -1 << "B+50";
        // The position asked for is 1 - 10 = -9, which stands for B-9, before the birth. The day
        // is then expected on the birth day itself with the direction turned to 1. The row with a
        // window 10 days after birth asks for B+9, still in the life, and ends on B+50 with -1.
        QTest::newRow("window a day after birth: a page back starts it on the birth day")
                << "12/21/2025"
                << "B+1"
                << "d-10"
                << "window"
                << "-"
                << "B"
                << "B" << 1 << "B";
        // The birth day: the day stays, the direction turns, the bar goes back.
        QTest::newRow("day arrow back on the birth day stays there") << "1/1/1970"
                                                                     << "1/1/1970"
                                                                     << "d-1"
                                                                     << "marker"
                                                                     << "B"
                                                                     << "B"
                                                                     << "B" << 1 << "B";
        // Position 2 is B+1, and ten less lies before the birth. The marker still moves by one
        // day, and the turned direction shows that the limit was met.
        QTest::newRow("a day after birth, a page back stops on the birth day") << "1/1/1970"
                                                                               << "1/1/1970"
                                                                               << "d=2 d-10"
                                                                               << "marker"
                                                                               << "B+1"
                                                                               << "B"
                                                                               << "B" << 1 << "B";
        // Tells whether the bar was really put back. Left at position 0 by the first move, it
        // would only return to position 1 with the second, and the day would be B instead of the
        // expected B+1.
        QTest::newRow("back on the birth day, the next arrow moves on") << "1/1/1970"
                                                                        << "1/1/1970"
                                                                        << "d-1 d+1"
                                                                        << "marker"
                                                                        << "B"
                                                                        << "B"
                                                                        << "B+1" << 1 << "B";
        // The last day of the calendar.
        QTest::newRow("day arrow on the last day stays there") << "1/1/1950"
                                                               << "L"
                                                               << "d+1"
                                                               << "marker"
                                                               << "L"
                                                               << "L-50"
                                                               << "L" << -1 << "L";
        // Position 51 is L-50. A window starting there ends on L, so nothing has to be pinned and
        // the day is the window's first.
        QTest::newRow("window moved on to end exactly on the last day") << "1/1/1950"
                                                                        << "L-100"
                                                                        << "d=51 d+1"
                                                                        << "window"
                                                                        << "-"
                                                                        << "L-50"
                                                                        << "L-50" << 1 << "L-50";
        // Position 51 is now L-49, and a window from there would end on L+1. It is pinned to L-50,
        // and the day keeps its place as the second row of the window.
        QTest::newRow("a day later, the window is pinned and the day kept")
                << "1/1/1950"
                << "L-99"
                << "d=51 d+1"
                << "window"
                << "-"
                << "L-50"
                << "L-49" << 1 << "L-49";
        // Both limits fall on one day. The move back turns the direction to 1 and the move on
        // turns it to -1, while the day stays L; both are marker moves although the marker stands
        // still.
        QTest::newRow("birth on the last day: back and on stay on it") << "L"
                                                                       << "L"
                                                                       << "d-1 d+1"
                                                                       << "marker"
                                                                       << "L"
                                                                       << "L-50"
                                                                       << "L" << -1 << "L";

        // The life bar: measured from the current day, applied to the window.
        QTest::newRow("life arrow moves the window by 50 onto its first day")
                << "1/1/1970"
                << "5/5/1999"
                << "l+50"
                << "window"
                << "-"
                << "S+50"
                << "S+50" << 1 << "S+50";
        // The life bar still stands for S, so l+50 asks for S+50. That is 40 days from the current
        // day S+10, and the window moves by those 40. Afterwards the bar is put on the new current
        // day, S+40, and not left on the S+50 asked for.
        QTest::newRow("life arrow after 10 days on the day bar moves the window by 40")
                << "1/1/1970"
                << "5/5/1999"
                << "d+10 l+50"
                << "window"
                << "-"
                << "S+40"
                << "S+40" << 1 << "S+40";
        // A backward move goes to the window's last day and a forward one to its first. With the
        // window at S-50 the last day is S, so the life bar returns to where it was.
        QTest::newRow("life arrow back puts the day on the window's last day") << "1/1/1970"
                                                                               << "5/5/1999"
                                                                               << "l-50"
                                                                               << "window"
                                                                               << "-"
                                                                               << "S-50"
                                                                               << "S" << -1 << "S";
        // The move asks for L+165. The window is held at L-50, and the forward rule still puts the
        // day on its first day, so the current day is L-50 and not L.
        QTest::newRow("life page near the end pins the window on the last day")
                << "1/1/1950"
                << "L-200"
                << "l+365"
                << "window"
                << "-"
                << "L-50"
                << "L-50" << 1 << "L-50";
        // Position 1 is the birth day, so 0 lies one before it. The window starts on B, and the
        // day goes to B+50 because the move was backward.
        QTest::newRow("life bar at 0 starts the window on the birth day") << "1/1/1970"
                                                                          << "5/5/1999"
                                                                          << "l=0"
                                                                          << "window"
                                                                          << "-"
                                                                          << "B"
                                                                          << "B+50" << -1 << "B+50";
        QTest::newRow("life bar on its own position changes nothing") << "1/1/1970"
                                                                      << "5/5/1999"
                                                                      << "l+0"
                                                                      << "nothing"
                                                                      << "-"
                                                                      << "S"
                                                                      << "S" << 1 << "S";
        // No redraw does not mean no change: the bar catches up with the current day, and the last
        // column expects S+10 where it was S before the move.
        QTest::newRow("lagging life bar put onto the current day changes nothing")
                << "1/1/1970"
                << "5/5/1999"
                << "d+10 l+10"
                << "nothing"
                << "-"
                << "S"
                << "S+10" << 1 << "S+10";
        // The life bar's maximum brings the window to the last day, not the current day: the
        // window ends on L while the day is its first, L-50.
        QTest::newRow("life bar at its maximum for a birth in 1600 reaches the last day")
                << "1/1/1600"
                << "1/1/2000"
                << "l=max"
                << "window"
                << "-"
                << "L-50"
                << "L-50" << 1 << "L-50";
        QTest::newRow("life bar one past its maximum is the maximum") << "1/1/1600"
                                                                      << "1/1/2000"
                                                                      << "l=max+1"
                                                                      << "window"
                                                                      << "-"
                                                                      << "L-50"
                                                                      << "L-50" << 1 << "L-50";
        // The window is already pinned to the end and cannot go further. The forward rule would
        // put the day on L-50, but the day may not come before the birth, so it is held on B. The
        // answer is still a window redraw.
        QTest::newRow("birth late in 2200: life arrow on keeps the day on the birth")
                << "12/1/2200"
                << "12/1/2200"
                << "l+50"
                << "window"
                << "-"
                << "L-50"
                << "B" << 1 << "B";
        // The pinned window cannot go back either, yet the backward rule applies and takes the day
        // from B+5 to the window's last day, L.
        QTest::newRow("birth late in 2200: life arrow back ends on the last day")
                << "12/1/2200"
                << "12/1/2200"
                << "d+5 l-50"
                << "window"
                << "-"
                << "L-50"
                << "L" << -1 << "L";

        // The search's step goes through the day bar's rules.
        QTest::newRow("search step inside the window moves the marker") << "1/1/1970"
                                                                        << "5/5/1999"
                                                                        << "s"
                                                                        << "marker"
                                                                        << "S"
                                                                        << "S"
                                                                        << "S+1" << 1 << "S";
        // Position 51 is the window's last row, so the step of one day gives the same result as
        // the day arrow there.
        QTest::newRow("search step off the window's end moves the window") << "1/1/1970"
                                                                           << "5/5/1999"
                                                                           << "d=51 s"
                                                                           << "window"
                                                                           << "-"
                                                                           << "S+50"
                                                                           << "S+50" << 1 << "S+50";
        // The pair d+1 d-1 returns to B+30 but leaves the direction at -1, which the search
        // follows. Its step then leaves the window at the front, the window is stopped at B, and
        // the search resumes from B+50, later than where it was.
        QTest::newRow("backward search step from just after birth restarts at birth + 50")
                << "1/1/1970"
                << "B+30"
                << "d+1 d-1 s"
                << "window"
                << "-"
                << "B"
                << "B+50" << -1 << "B+50";
    }
    void moves()
    {
        QFETCH(QString, birth);
        QFETCH(QString, start);
        QFETCH(QString, moves);
        QFETCH(QString, redraw);
        QFETCH(QString, markerFrom);
        QFETCH(QString, windowStart);
        QFETCH(QString, current);
        QFETCH(int, direction);
        QFETCH(QString, lifeBar);

        const DayNumber b = parseDay(birth);
        const DayNumber s = parseDay(start, b);
        ChartWindow w;
        w.enter(b, s);
        // Entering already drew the window, so its change is not looked at here; only the change
        // from the last move is compared.
        const Change change = run(w, moves);
        const PlotState &st = w.state();
        QCOMPARE(change.redraw, redrawOf(redraw));
        // The guard is needed as well as sensible: the other rows hold "-", which parseDay()
        // cannot read.
        if (change.redraw == Redraw::Marker)
            QCOMPARE(change.markerFrom, parseDay(markerFrom, b, s));
        QCOMPARE(st.windowStart, parseDay(windowStart, b, s));
        QCOMPARE(st.currentDay, parseDay(current, b, s));
        QCOMPARE(st.stepDirection, direction);
        // The day bar always stands on the current day's row.
        QCOMPARE(w.dayBarPosition(), st.currentDay - st.windowStart + 1);
        QCOMPARE(w.lifeBarPosition(), parseDay(lifeBar, b, s) - b + 1);
        // Holds for every row, whatever the moves: the current day stays within the life and
        // within the window. Nothing similar is asked of the window's first day, which may come
        // before the birth.
        QVERIFY(st.birthDayNumber <= st.currentDay && st.currentDay <= LastDayNumber);
        QVERIFY(st.windowStart <= st.currentDay && st.currentDay <= st.windowEnd);
        QCOMPARE(st.windowEnd, std::min(st.windowStart + 50, LastDayNumber));
        // Checked after marker moves too, where the table must be left as it was for the unmoved
        // window.
        CycleTable fresh;
        fillCycleTable(fresh, st.windowStart, b);
        QVERIFY2(fresh.value == st.table.value, "the cycle table is the window's");
    }

    // The life bar's range: the layout's 32767 until a life is longer, then
    // far enough for every day up to the last one.
    void lifeBarMaximum_data()
    {
        // The birth is given by its distance from the last day. As positions count from 1, the
        // last day's position is that distance plus one: 32765 days give 32766.
        QTest::addColumn<int>("daysBeforeTheLast"); // of the birth
        QTest::addColumn<int>("maximum");
        QTest::newRow("the last day is position 32766") << 32765 << 32767;
        QTest::newRow("the last day is position 32767: the layout's range reaches it")
                << 32766 << 32767;
        // The first life longer than the layout's range: 32767 days put the last day on 32768, and
        // the maximum must follow. The two rows before it stand just below and exactly on the
        // limit.
        QTest::newRow("the last day is position 32768: the range grows by one") << 32767 << 32768;
        // Both values are computed, so the row holds whatever the last day is. The casts make them
        // int, which the columns were declared with; Qt Test does not accept a value of another
        // type in a row.
        QTest::newRow("birth on the first day of 1600")
                << int(LastDayNumber - dayNumberOf(1, 1, 1600))
                << int(LastDayNumber - dayNumberOf(1, 1, 1600) + 1);
    }
    void lifeBarMaximum()
    {
        QFETCH(int, daysBeforeTheLast);
        QFETCH(int, maximum);
        ChartWindow w;
        // Starting on the last day puts the life bar at its far end at once, without any move, so
        // its position can be compared with the maximum.
        w.enter(LastDayNumber - daysBeforeTheLast, LastDayNumber);
        QCOMPARE(w.lifeBarMaximum(), maximum);
        // The last day has a position on the bar, and it is the bar's place.
        QCOMPARE(w.lifeBarPosition(), daysBeforeTheLast + 1);
        QVERIFY(w.lifeBarPosition() <= w.lifeBarMaximum());
    }

    // A search ends on reaching the birth day or the last day: the day on
    // the limit ends it, the day one short of it does not. (The birth day
    // itself is always all critical, so it ends a search twice over.)
    void searchEndsAtTheLimits_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("moves"); // before the step
        // The direction expected before the search step, not after it. A step that meets a limit
        // may turn it round, and that is left to the moves table.
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("steppedOnto");
        QTest::addColumn<bool>("goesOn");
        // Position 3 is B+2. Going back one gives B+1 and sets the direction to -1, so the step
        // lands on the birth day.
        QTest::newRow("backward onto the birth day ends") << "B"
                                                          << "d=3 d-1" << -1 << "B" << false;
        QTest::newRow("backward onto the day after birth goes on")
                << "B"
                << "d=4 d-1" << -1 << "B+1" << true;
        // With no moves to set it, the direction of -1 can come only from the constructor. The
        // step cannot leave the birth day, so it must end the search instead of repeating there.
        QTest::newRow("backward from the birth day stays there and ends")
                << "B"
                << "" << -1 << "B" << false;
        QTest::newRow("forward onto the last day ends") << "L-1"
                                                        << "" << 1 << "L" << false;
        QTest::newRow("forward onto the day before the last goes on") << "L-2"
                                                                      << "" << 1 << "L-1" << true;
        // The same at the other end: a search that went on here would stay on the last day for
        // ever.
        QTest::newRow("forward from the last day stays there and ends") << "L"
                                                                        << "" << 1 << "L" << false;
    }
    void searchEndsAtTheLimits()
    {
        QFETCH(QString, start);
        QFETCH(QString, moves);
        QFETCH(int, direction);
        QFETCH(QString, steppedOnto);
        QFETCH(bool, goesOn);
        // The birth decides which days are triple days. Changing this date may put one on a day
        // these rows step onto, and the check for TripleKind::None below would then fail.
        const DayNumber b = dayNumberOf(3, 15, 1985);
        ChartWindow w(direction);
        w.enter(b, parseDay(start, b));
        run(w, moves);
        // Makes sure the moves left the direction the row is about; otherwise a step the wrong way
        // could be taken for a fault in the limits.
        QCOMPARE(w.state().stepDirection, direction);
        const SearchStep step = w.searchStep();
        const DayNumber onto = parseDay(steppedOnto, b);
        QCOMPARE(w.state().currentDay, onto);
        // The limit alone decides these rows: no triple day on them.
        if (onto != b)
            QCOMPARE(w.currentTriple(), TripleKind::None);
        // The step's own answer and the later question to the window must agree, because a caller
        // may use either to decide whether to go on. The redraw is a marker move even where the
        // day stayed on the limit.
        QCOMPARE(step.goesOn, goesOn);
        QCOMPARE(step.change.redraw, Redraw::Marker);
        QCOMPARE(w.searchGoesOn(), goesOn);
    }

    // Position 5 is birth + 4, one day short of the triple day. Checking that this day is not a
    // triple proves that it is the step which finds one. The day lies far from both limits, so the
    // triple alone can end the search.
    void searchStopsOnATripleDay()
    {
        // Birth + 5 is all high (see the triple search's own table).
        const DayNumber b = dayNumberOf(1, 1, 1970);
        ChartWindow w;
        w.enter(b, b);
        w.moveDayBar(5);
        QCOMPARE(w.currentTriple(), TripleKind::None);
        const SearchStep step = w.searchStep();
        QCOMPARE(w.state().currentDay, b + 5);
        QCOMPARE(w.currentTriple(), TripleKind::High);
        QVERIFY(!step.goesOn);
        // The day panel is built from the same state, so its entries 2, 3 and 4 must read "High"
        // as well, in agreement with the kind of triple found.
        const auto panel = dayPanelTexts(w.state());
        for (std::size_t i = 2; i < 5; ++i)
            QCOMPARE(panel[i], std::string("High"));
    }

    // The direction is 1 unless the constructor is given another. The move back starts in 1999 for
    // a birth in 1970, far from the birth day; made on the birth day it would turn the direction
    // to 1 again and prove nothing.
    void directionBeforeAnyMove()
    {
        QCOMPARE(ChartWindow().state().stepDirection, 1);
        QCOMPARE(ChartWindow(-1).state().stepDirection, -1);
        // Entering again keeps the direction of the last move.
        ChartWindow w;
        w.enter(dayNumberOf(1, 1, 1970), dayNumberOf(5, 5, 1999));
        w.moveDayBar(w.dayBarPosition() - 1);
        w.enter(dayNumberOf(1, 1, 1970), dayNumberOf(5, 5, 1999));
        QCOMPARE(w.state().stepDirection, -1);
    }
};

// Starts the tests with a QCoreApplication only, so they run without a display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestChartWindow)
#include "tst_chartwindow.moc"
