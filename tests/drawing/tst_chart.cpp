// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of the plot view: curves, cycle table, labels, marker, day panel
// and what the two scroll bars do to the window and the current day, drawn
// as the plot view draws the chart window's changes.
#include "drawing/chart.h"
#include "fakecontrols.h"
#include "support/recordingcanvas.h"

#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace kel;
using kel::test::dayNumberOf;
using kel::test::FakeControls;

namespace {

// Draws the plot view's chart onto a canvas that records its operations, and compares the records
// with expected places, colours, styles and order. A rig joins the chart window, which holds the
// dates and the cycle table, to the chart and to bars without widgets: a bar move goes to the
// window, the change it returns goes to the chart, and the bars and day panel are then read back
// from the window. Tests open the rig first, usually reset the canvas so that only the step under
// test is recorded, and then act. The later ones run scripted and random moves and check the
// window's rules after them.
const Rgb White = paletteColour(PaletteColour::White);
// The canvas background, chosen apart from White so that a strip cleared to the background can be
// told from the white fill of the plot area.
const Rgb LightYellow {255, 255, 192};

// The chart draws on the canvas member and the controls point at the window and chart members, so
// a rig has to stay where it was built: a copy's controls would still move the first rig. The
// canvas is declared before the chart because members are built in that order and the chart needs
// it.
struct Rig
{
    ChartWindow window;
    RecordingCanvas canvas;
    FakeControls controls;
    Chart chart {canvas};

    Rig() { wire(); }
    explicit Rig(RecordingCanvas::Measure measure) : canvas(std::move(measure)) { wire(); }
    // The controls start with null pointers and follow them on a bar's first real move, so both
    // constructors run this before a test can touch a bar.
    void wire()
    {
        controls.window = &window;
        controls.chart = &chart;
        canvas.setBackground(LightYellow);
    }
    const PlotState &state() const { return window.state(); }
    // What the window does when the plot view opens and is painted.
    void open(DayNumber birth, DayNumber start)
    {
        // The window comes first, as the bars and the chart both read its state. sync then puts
        // the bars in place directly, not through setDayBar or setLifeBar, so opening does not
        // count as a move and the chart is drawn once.
        window.enter(birth, start);
        controls.sync();
        chart.drawChart(state());
    }
    // The state with the current day put on another day of the window, for
    // drawing the marker there.
    PlotState on(DayNumber day) const
    {
        // A copy, so the window keeps its own day. The cycle table goes along unchanged and still
        // fits, since it depends on the window's start and the birth, not on the current day.
        PlotState s = state();
        s.currentDay = day;
        return s;
    }
};

// "m/d/y", or "B+n" / "S-n" relative to the birth and start days.
DayNumber parseDay(const QString &text, DayNumber birth = 0, DayNumber start = 0)
{
    if (text.startsWith('B') || text.startsWith('S')) {
        const DayNumber base = text.startsWith('B') ? birth : start;
        // toInt reads the sign too, so "S-50" is the start less 50 and "S+40" the start plus 40; a
        // bare "B" or "S" adds nothing. Without the two base days passed in, a text has to be a
        // plain date.
        return base + (text.size() > 1 ? text.mid(1).toInt() : 0);
    }
    const QStringList p = text.split('/');
    return kel::test::dayNumberOf(p[0].toInt(), p[1].toInt(), p[2].toInt());
}

// A proportional measure, so that label widths differ as in a real font;
// listed texts get fixed widths, chosen to land on exact halves.
RecordingCanvas::Measure measureWith(std::map<std::string, double> fixed)
{
    // The map is captured by value because the measure outlives this call. The other two arguments
    // play no part in the width.
    return [fixed](const std::string &text, double, bool) {
        if (auto it = fixed.find(text); it != fixed.end())
            return it->second;
        // The sum for "May 5, 1999" is 19.5 for the letters, 27.5 for five digits and 7.5 for the
        // comma and two spaces, 54.5 in all.
        double w = 0;
        for (char ch : text)
            w += (ch >= '0' && ch <= '9') ? 5.5 : (ch == ' ' || ch == ',') ? 2.5 : 6.5;
        return w;
    };
}

// A full drawing begins with this white fill, so finding it among the operations tells a redraw
// from a marker move. The erasing of a marker also fills with white, but from y 305 and not from
// 49.
bool isPlotAreaFill(const CanvasOp &op)
{
    return op.kind == CanvasOp::FillRect && op.x1 == 37 && op.y1 == 49 && op.x2 == 467
            && op.y2 == 327 && op.colour == White;
}

bool redrew(const RecordingCanvas &canvas)
{
    const auto &ops = canvas.ops();
    return std::any_of(ops.begin(), ops.end(), isPlotAreaFill);
}

// The curve of each cycle: its set point and the 53 lines after it.
struct Curve
{
    CanvasOp point;
    std::vector<CanvasOp> lines;
};
// A set point opens a curve and the lines after it join that curve. The limit of 53, one for each
// row of the cycle table, keeps later lines out, and a line before the first set point belongs to
// no curve.
std::vector<Curve> curvesOf(const RecordingCanvas &canvas)
{
    std::vector<Curve> out;
    for (const auto &op : canvas.ops()) {
        if (op.kind == CanvasOp::SetPoint)
            out.push_back({op, {}});
        else if (op.kind == CanvasOp::LineTo && !out.empty() && out.back().lines.size() < 53)
            out.back().lines.push_back(op);
    }
    return out;
}

// The text written right after `first`, the second half of a label.
std::string textAfter(const RecordingCanvas &canvas, const std::string &first)
{
    // Works because a label is written as two texts in a row, the caption and then the date. The
    // result is empty when the caption is missing or is the last text; comparing i + 1 with the
    // size also copes with no texts, where size() - 1 would wrap round.
    const auto texts = canvas.opsOf(CanvasOp::Text);
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i].text == first)
            return texts[i + 1].text;
    return {};
}

// A failed check returns from this helper alone: the test is marked as failed, but the caller goes
// on with its next line. The coordinates are doubles, which QCOMPARE compares with a small
// relative tolerance.
void compareOp(const CanvasOp &op, CanvasOp::Kind kind, double x1, double y1, double x2, double y2,
               Rgb colour)
{
    QCOMPARE(op.kind, kind);
    QCOMPARE(op.x1, x1);
    QCOMPARE(op.y1, y1);
    QCOMPARE(op.x2, x2);
    QCOMPARE(op.y2, y2);
    QVERIFY(op.colour == colour);
}

void addWindows()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("start");
    QTest::newRow("window on the birth day") << "1/1/1970"
                                             << "1/1/1970";
    QTest::newRow("window years after birth") << "3/15/1985"
                                              << "5/5/1999";
    QTest::newRow("birth in 1600, window at the end of 2200") << "1/1/1600"
                                                              << "12/31/2200";
    // A window from 12/1/2200 would run past the last day, so it is pulled back to start on
    // 11/11/2200. That is 20 days before the birth, and the table's first rows are for days with a
    // negative distance from it.
    QTest::newRow("birth late in 2200, window starts before it") << "12/1/2200"
                                                                 << "12/1/2200";
}

} // namespace

class TestChart : public QObject
{
    Q_OBJECT

private slots:
    void mapping_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::newRow("day before the window at the left edge") << true << -1.0 << 37.0;
        // The 430 units from 37 to 467 are split into 52 steps, one for each day of the window and
        // one more for the margin. The first day lies one step in, at 37 + 430 / 52 = 45.269...,
        // and the last lies 51 steps in, at 458.730...
        QTest::newRow("first day") << true << 0.0 << 45.269230769230774;
        QTest::newRow("last day") << true << 50.0 << 458.73076923076923;
        QTest::newRow("day after the window at the right edge") << true << 51.0 << 467.0;
        QTest::newRow("zero on the zero line") << false << 0.0 << 188.0;
        // The y axis grows downwards, so a positive value lies above the zero line: 188 - 72.17 is
        // 115.83 for a value of 20, and -20 lies as far below, at 303.83.
        QTest::newRow("top of the curves") << false << 20.0 << 72.166666666666657;
        QTest::newRow("bottom of the curves") << false << -20.0 << 303.83333333333331;
    }
    void mapping()
    {
        QFETCH(bool, horizontal);
        QFETCH(double, in);
        QFETCH(double, out);
        const double got = horizontal ? chartX(in) : chartY(in);
        QVERIFY2(std::abs(got - out) < 1e-9, qPrintable(QString::number(got, 'g', 17)));
    }

    // The order of drawing is visible: later curves lie on top, the marker
    // last; the bars stand on the current day.
    void drawChartOrder()
    {
        Rig rig;
        rig.controls.day = 30; // a bar that does not show the current day yet
        rig.open(kel::test::dayNumberOf(3, 15, 1985), kel::test::dayNumberOf(5, 5, 1999));
        const auto &ops = rig.canvas.ops();
        QVERIFY(isPlotAreaFill(ops.front()));
        QCOMPARE(rig.controls.day, 1);
        // The life bar counts the birth day as 1, so its position is the distance from the birth
        // plus one.
        QCOMPARE(rig.controls.life, rig.state().currentDay - rig.state().birthDayNumber + 1);

        std::vector<CanvasOp::Kind> kinds;
        for (const auto &op : ops)
            kinds.push_back(op.kind);
        std::vector<CanvasOp::Kind> expected {CanvasOp::FillRect};
        for (int c = 0; c < 3; ++c) {
            expected.push_back(CanvasOp::SetPoint);
            expected.insert(expected.end(), 53, CanvasOp::LineTo);
        }
        for (auto k :
             {CanvasOp::FillRect, CanvasOp::Text, CanvasOp::Text, CanvasOp::FillRect,
              CanvasOp::Text, CanvasOp::Text, CanvasOp::Line, CanvasOp::Line, // labels, pointers
              CanvasOp::FillRect, CanvasOp::Text, CanvasOp::Line,             // marker label
              CanvasOp::Line, CanvasOp::Line})                                // zero line, marker
            expected.push_back(k);
        // The whole sequence of kinds is compared at once: one fill, three curves of a set point
        // and 53 lines, and 13 operations for the labels, the marker's label, the zero line and
        // the marker, 176 in all. Places and colours are left to the other tests.
        QVERIFY(kinds == expected);
        // Text colour and line style are canvas settings that outlast a drawing, so the chart has
        // to leave them as the next drawing expects them.
        QVERIFY(rig.canvas.textColour() == White);
        QCOMPARE(rig.canvas.lineStyle(), LineStyle::Solid);
    }

    void curvesFollowTheTable_data() { addWindows(); }
    void curvesFollowTheTable()
    {
        QFETCH(QString, birth);
        QFETCH(QString, start);
        Rig rig;
        rig.open(parseDay(birth), parseDay(start));
        const auto curves = curvesOf(rig.canvas);
        QCOMPARE(curves.size(), std::size_t(3));
        for (const Cycle c : Cycles) {
            // The cycle's own value is the index, so this holds only while the curves are drawn in
            // the order of the enum; the colour check below catches a change of that order.
            const Curve &curve = curves[static_cast<std::size_t>(c)];
            const Rgb colour = paletteColour(CycleColour[c]);
            QVERIFY2(curve.point.colour == colour,
                     "curves in the order Physical, Emotional, Intellectual");
            QCOMPARE(curve.point.x1, 37.0);
            // Row 0 of the table is the day before the window, which is why a curve starts at the
            // plot area's left edge and not at the first day.
            QCOMPARE(curve.point.y1, chartY(rig.state().table.value[0][c]));
            QCOMPARE(curve.lines.size(), std::size_t(53));
            const CanvasOp &first = curve.lines.front();
            QVERIFY2(first.x1 == first.x2 && first.y1 == first.y2 && first.x1 == 37.0
                             && first.y1 == curve.point.y1,
                     "the first segment has zero length at the set point");
            for (int k = 0; k < 53; ++k) {
                const CanvasOp &op = curve.lines[static_cast<std::size_t>(k)];
                QVERIFY(op.colour == colour);
                QCOMPARE(op.lineWidth, 1);
                QCOMPARE(op.style, LineStyle::Solid);
                // Row k belongs to day k - 1 of the window: row 0 lies at 37, row 1 on the first
                // day at 45.27, and row 52 on the day after the window, at the right edge 467.
                QCOMPARE(op.x2, chartX(k - 1));
                QCOMPARE(op.y2, chartY(rig.state().table.value[k][c]));
            }
        }
    }

    void curveOnTheBirthWindowPassesZeroAtTheBirthDay()
    {
        Rig rig;
        rig.open(kel::test::dayNumberOf(1, 1, 1970), kel::test::dayNumberOf(1, 1, 1970));
        const auto curves = curvesOf(rig.canvas);
        for (const Cycle c : Cycles) {
            const Curve &curve = curves[static_cast<std::size_t>(c)];
            // The window starts on the birth day, so row 0 is one day before it. The sine of a
            // small negative angle is slightly below zero, and on the downward y axis that puts
            // the point just under 188.
            const double dayBefore = -20 * std::sin(2 * CyclePi / CyclePeriod[c]);
            QVERIFY(std::abs(curve.point.y1 - chartY(dayBefore)) < 1e-9);
            QVERIFY(curve.point.y1 > 188); // slightly negative, below the zero line
            // The first line has no length and stays on the day before, so the second line is the
            // one that ends on the birth day, where the sine is zero and the curve meets the zero
            // line exactly.
            QCOMPARE(curve.lines[1].x2, chartX(0));
            QCOMPARE(curve.lines[1].y2, 188.0);
        }
    }

    void cycleTableMatchesDirectEvaluation_data() { addWindows(); }
    void cycleTableMatchesDirectEvaluation()
    {
        QFETCH(QString, birth);
        QFETCH(QString, start);
        Rig rig;
        rig.open(parseDay(birth), parseDay(start));
        const DayNumber b = rig.state().birthDayNumber;
        // The table reduces the phase by whole periods, which the stored pi
        // makes exact only up to 2 * (CyclePi - pi) per period: some 1e-7 over
        // six centuries, far below a day's change of several units.
        const double tolerance = 1e-6;
        for (int k = 0; k < 53; ++k) {
            // The same shift as in the drawing: row 0 is the day before the window and row 52 the
            // day after it. This distance from the birth can be negative when the window was
            // pulled back from the end of 2200.
            const DayNumber d = rig.state().windowStart + k - 1;
            for (const Cycle c : Cycles) {
                const double angle = 2 * CyclePi * (d - b) / CyclePeriod[c];
                const double value = 20 * std::sin(angle);
                QVERIFY2(std::abs(rig.state().table.value[k][c] - value) < tolerance,
                         qPrintable(QString("row %1 cycle %2").arg(k).arg(CycleName[c])));
                const double cosine = std::cos(angle);
                // The sign of the cosine tells whether the curve rises or falls. At a peak or
                // trough the cosine is close to zero and rounding could decide its sign, so those
                // rows are left out of the check.
                if (std::abs(cosine) > tolerance)
                    QCOMPARE(int(rig.state().table.direction[k][c]), cosine > 0 ? 1 : -1);
            }
        }
    }

    void labelBoxes_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("endText");
        QTest::addColumn<double>("startWidth");
        QTest::addColumn<double>("endWidth");
        QTest::addColumn<int>("startRight");
        QTest::addColumn<int>("endRight");
        // 61 + 100.5 + 3 = 164.5 and 293 + 90.5 + 3 = 386.5 round down to even.
        QTest::newRow("short May 5 box, halves down to even")
                << "5/5/1999"
                << "Start: May 5, 1999"
                << "End: Jun 24, 1999" << 100.5 << 90.5 << 164 << 386;
        // 165.5 and 387.5 round up to even: the longer date gives the wider box.
        QTest::newRow("wider Sep 25 box, halves up to even")
                << "9/25/1999"
                << "Start: Sep 25, 1999"
                << "End: Nov 14, 1999" << 101.5 << 91.5 << 166 << 388;
    }
    void labelBoxes()
    {
        QFETCH(QString, start);
        QFETCH(QString, startText);
        QFETCH(QString, endText);
        QFETCH(double, startWidth);
        QFETCH(double, endWidth);
        QFETCH(int, startRight);
        QFETCH(int, endRight);
        // The fixed widths are given to the whole label texts, and the box is sized by those. The
        // caption and the date are drawn as separate texts with the character widths instead, so a
        // box sized from the pieces would not end at the expected place.
        Rig rig(measureWith(
                {{startText.toStdString(), startWidth}, {endText.toStdString(), endWidth}}));
        rig.open(kel::test::dayNumberOf(3, 15, 1985), parseDay(start));

        const Rgb red = paletteColour(PaletteColour::Red),
                  yellow = paletteColour(PaletteColour::Yellow),
                  blue = paletteColour(PaletteColour::Blue);
        const auto fills = rig.canvas.opsOf(CanvasOp::FillRect);
        // fills[0] is the white plot area, so the two label boxes are the second and third fills.
        compareOp(fills[1], CanvasOp::FillRect, 61, 333, startRight, 346, red);
        compareOp(fills[2], CanvasOp::FillRect, 293, 333, endRight, 346, red);

        const auto texts = rig.canvas.opsOf(CanvasOp::Text);
        // Cuts off the captions "Start: " with 7 characters and "End: " with 5, which leaves the
        // date that is drawn as a text of its own.
        const std::string startDate = startText.toStdString().substr(7),
                          endDate = endText.toStdString().substr(5);
        compareOp(texts[0], CanvasOp::Text, 64, 332.5, 64 + rig.canvas.textWidth("Start: "), 332.5,
                  yellow);
        QCOMPARE(texts[0].text, std::string("Start: "));
        QCOMPARE(texts[1].text, startDate);
        // A text's recorded x2 is its x1 plus its width, so the date has to begin just where the
        // caption ends.
        QCOMPARE(texts[1].x1, texts[0].x2);
        QVERIFY(texts[1].colour == White);
        compareOp(texts[2], CanvasOp::Text, 296, 332.5, 296 + rig.canvas.textWidth("End: "), 332.5,
                  yellow);
        QCOMPARE(texts[3].text, endDate);
        QCOMPARE(texts[3].x1, texts[2].x2);
        QVERIFY(texts[3].colour == White);

        // The pointers run from the first and last day to the boxes' outer edges.
        const auto lines = rig.canvas.opsOf(CanvasOp::Line);
        // 45 and 459 are the first and last day's places, 45.27 and 458.73, rounded to whole
        // units. The second pointer ends on the box's right edge, so it moves with the width of
        // the end date, while the first ends on the fixed left edge 61.
        compareOp(lines[0], CanvasOp::Line, 45, 329, 61, 339, blue);
        compareOp(lines[1], CanvasOp::Line, 459, 329, endRight, 339, blue);
        QCOMPARE(lines[1].lineWidth, 1);
        QCOMPARE(lines[1].style, LineStyle::Solid);
    }

    void windowClampedToEndOnTheLastDay()
    {
        Rig rig;
        rig.open(kel::test::dayNumberOf(1, 1, 1950), kel::test::dayNumberOf(12, 1, 2200));
        // Fifty days after December 1 would be January 20, 2201, so the window is pulled back to
        // end on December 31 and starts on November 11. The current day stays on December 1, 20
        // days into the window, which gives bar position 21.
        QCOMPARE(rig.state().windowStart, kel::test::dayNumberOf(11, 11, 2200));
        QCOMPARE(rig.state().windowEnd, LastDayNumber);
        QVERIFY(rig.state().windowStartDate == (CalendarDate {11, 11, 2200}));
        QCOMPARE(rig.state().currentDay, kel::test::dayNumberOf(12, 1, 2200));
        QCOMPARE(textAfter(rig.canvas, "Start: "), std::string("Nov 11, 2200"));
        QCOMPARE(textAfter(rig.canvas, "End: "), std::string("Dec 31, 2200"));
        QCOMPARE(rig.controls.day, 21);
        QCOMPARE(rig.controls.panel[1], std::string("December 1, 2200"));
    }

    void marker_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("markerX");
        // The label's place in steps of 8. The rows agree with the rounded marker x / 8 + 3 on the
        // right, as in 244 / 8 + 3 = 33.5, and with x / 8 - 13 on the left, as in 360 / 8 - 13 =
        // 32, with halves going to the even number.
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("labelLeft");
        QTest::newRow("first day") << 0 << 45 << 9 << false;
        QTest::newRow("x 144.5 rounds down to even") << 12 << 144 << 21 << false;
        QTest::newRow("column 33.5 rounds to even 34") << 24 << 244 << 34 << false;
        QTest::newRow("column 34.5 rounds to even 34") << 25 << 252 << 34 << false;
        QTest::newRow("37th day still right of the marker") << 36 << 343 << 46 << false;
        QTest::newRow("38th day goes left") << 37 << 351 << 31 << true;
        QTest::newRow("x 359.5 rounds up to even") << 38 << 360 << 32 << true;
        QTest::newRow("last day") << 50 << 459 << 44 << true;
    }
    void marker()
    {
        QFETCH(int, offset);
        QFETCH(int, markerX);
        QFETCH(int, column);
        QFETCH(bool, labelLeft);
        Rig rig;
        rig.open(kel::test::dayNumberOf(1, 1, 1970), kel::test::dayNumberOf(5, 5, 1999));
        const PlotState shown = rig.on(rig.state().windowStart + offset);
        // Drops what opening the view has drawn, so the five operations counted below are those of
        // the marker alone.
        rig.canvas.reset();
        rig.chart.showDayInfo(shown);

        QCOMPARE(kel::markerX(shown), markerX);
        const std::string label = shortDateText(dayNumberToDate(shown.currentDay));
        // The text starts 3 to the right of the box's edge: for column 9 the box starts at 61 and
        // the text at 64. The right edge counts 7 for each character, the width this canvas gives
        // when no measure is passed in, and 3 more.
        const int boxLeft = column * 8 - 11;
        const int boxRight = boxLeft + 7 * int(label.size()) + 3;
        const auto &ops = rig.canvas.ops();
        QCOMPARE(ops.size(), std::size_t(5));
        compareOp(ops[0], CanvasOp::FillRect, boxLeft, 308, boxRight, 321,
                  paletteColour(PaletteColour::Blue));
        QCOMPARE(ops[1].text, label);
        QCOMPARE(ops[1].x1, double((column - 1) * 8));
        QCOMPARE(ops[1].y1, 308.0);
        QVERIFY(ops[1].colour == White);
        // The short line runs from the marker to the label's nearer side, which is the right side
        // of a label on the left and the left side of one on the right.
        compareOp(ops[2], CanvasOp::Line, markerX, 315, labelLeft ? boxRight : boxLeft, 315,
                  paletteColour(PaletteColour::Black));
        QCOMPARE(ops[2].style, LineStyle::Solid);
        compareOp(ops[3], CanvasOp::Line, 37, 188, 467, 188, paletteColour(PaletteColour::Black));
        QCOMPARE(ops[3].style, LineStyle::Dotted);
        compareOp(ops[4], CanvasOp::Line, markerX, 51, markerX, 325,
                  paletteColour(PaletteColour::LightMagenta));
        QCOMPARE(ops[4].style, LineStyle::Dotted);
        QCOMPARE(rig.canvas.lineStyle(), LineStyle::Solid);
    }

    // The box's left edge follows from the marker's place alone, so a longer date may move only
    // the right edge. Both days are put at the same offset in their windows, with widths that show
    // the rounding in both directions.
    void markerLabelWidensToTheRightOnly()
    {
        // Offset 10: marker x 128, column 19, box from 141; 141 + w + 3 lands on halves.
        auto boxOf = [](DayNumber day, const std::string &label, double width) {
            Rig rig(measureWith({{label, width}}));
            rig.open(kel::test::dayNumberOf(1, 1, 1970), day - 10);
            rig.canvas.reset();
            rig.chart.showDayInfo(rig.on(day));
            return rig.canvas.ops().front();
        };
        const CanvasOp may = boxOf(kel::test::dayNumberOf(5, 5, 1999), "May 5, 1999", 55.5);
        const CanvasOp sep = boxOf(kel::test::dayNumberOf(9, 25, 1999), "Sep 25, 1999", 60.5);
        QCOMPARE(may.x1, 141.0);
        QCOMPARE(sep.x1, 141.0);
        QCOMPARE(may.x2, 200.0); // 199.5 up to even
        QCOMPARE(sep.x2, 204.0); // 204.5 down to even
    }

    void dayPanel_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("texts");
        // On the birth day the distance is zero, so the three sines are zero together, whatever
        // their periods.
        QTest::newRow("birth day all critical")
                << "1/1/2000"
                << "1/1/2000"
                << QStringList {"Saturday", "January 1, 2000", "Critical", "Critical", "Critical"};
        QTest::newRow("states in cycle order")
                << "1/1/2000"
                << "2/15/2000"
                << QStringList {"Tuesday", "February 15, 2000", "Negative-Rising",
                                "Negative-Dropping", "Positive-Dropping"};
        QTest::newRow("rising and dropping from the directions")
                << "1/1/2000"
                << "4/11/2000"
                << QStringList {"Tuesday", "April 11, 2000", "Positive-Dropping",
                                "Negative-Dropping", "Positive-Rising"};
        QTest::newRow("high, low and critical at once")
                << "1/1/2000"
                << "2/20/2000"
                << QStringList {"Sunday", "February 20, 2000", "High", "Low", "Critical"};
        QTest::newRow("birth in 1600, last day of 2200")
                << "1/1/1600"
                << "12/31/2200"
                << QStringList {"Wednesday", "December 31, 2200", "Negative-Rising", "Low", "Low"};
    }
    void dayPanel()
    {
        QFETCH(QString, birth);
        QFETCH(QString, day);
        QFETCH(QStringList, texts);
        Rig rig;
        // The day to look at is passed as the start, which makes it the current day. For the last
        // day of 2200 the window itself begins earlier, but the panel goes by the current day.
        rig.open(parseDay(birth), parseDay(day));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(QString::fromStdString(rig.controls.panel[static_cast<std::size_t>(i)]),
                     texts[i]);
    }

    void eraseMarkerRepairsTheCurves_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("first day, from the day before the window") << 0;
        QTest::newRow("middle of the window") << 20;
        QTest::newRow("last day, to the day after the window") << 50;
    }
    void eraseMarkerRepairsTheCurves()
    {
        QFETCH(int, offset);
        Rig rig;
        rig.open(kel::test::dayNumberOf(1, 1, 1970), kel::test::dayNumberOf(5, 5, 1999));
        const PlotState shown = rig.on(rig.state().windowStart + offset);
        rig.canvas.reset();
        // Draws the full chart for the same state first, to have the curves as they should look;
        // the erasing is then compared with these segments and not with numbers worked out a
        // second time.
        rig.chart.drawChart(shown);
        const auto curves = curvesOf(rig.canvas);
        const int markerX = kel::markerX(shown);
        rig.canvas.reset();
        rig.chart.eraseMarker(shown, shown.currentDay);

        const auto &ops = rig.canvas.ops();
        // Two operations erase and two for each of the three cycles repair: a line into the marked
        // day, and one going on from it to the next day.
        QCOMPARE(ops.size(), std::size_t(2 + 3 * 2));
        compareOp(ops[0], CanvasOp::Line, markerX, 51, markerX, 325, White);
        QCOMPARE(ops[0].style, LineStyle::Solid);
        // This strip from y 305 down to the bottom of the plot area covers the marker's label box,
        // which lies between 308 and 321.
        compareOp(ops[1], CanvasOp::FillRect, 37, 305, 467, 327, White);
        QVERIFY2(!ops[0].clipped && !ops[1].clipped, "the erasing itself is not clipped");
        // The two segments beside the marker are the very segments of the
        // curves, drawn again only where the white line cut them: outside it
        // they may lie under later curves.
        for (std::size_t c = 0; c < 3; ++c) {
            const auto &drawn = curves[c].lines;
            const std::size_t d = static_cast<std::size_t>(offset);
            for (std::size_t s = 0; s < 2; ++s) {
                const CanvasOp &got = ops[2 + 2 * c + s];
                const CanvasOp &want = drawn[d + 1 + s];
                // The kind is passed as its own expectation, since the repair opens with another
                // kind of operation than the full curve, and only the ends and the colour have to
                // agree.
                compareOp(got, got.kind, want.x1, want.y1, want.x2, want.y2, want.colour);
                QCOMPARE(got.style, LineStyle::Solid);
                QVERIFY(got.clipped);
                // The clip has the same x on both sides, so the repair touches just the column
                // that the white line went over.
                QCOMPARE(got.clipX1, double(markerX));
                QCOMPARE(got.clipY1, 51.0);
                QCOMPARE(got.clipX2, double(markerX));
                QCOMPARE(got.clipY2, 325.0);
            }
        }
        if (offset == 0) {
            // For the first day the repair begins on the day before the window, at the left edge,
            // and ends on the second day, at 37 + 2 * 430 / 52 = 53.538.
            QCOMPARE(ops[2].x1, 37.0);
            QVERIFY(std::abs(ops[3].x2 - 53.538) < 1e-3);
        }
    }

    void clearLabelStripUsesTheBackground()
    {
        Rig rig;
        rig.open(kel::test::dayNumberOf(1, 1, 1970), dayNumberOf(5, 5, 1999));
        rig.canvas.reset();
        rig.chart.clearLabelStrip();
        // From the frame's bottom edge, where the old pointers started, and
        // that edge drawn again as the frame draws it.
        QCOMPARE(rig.canvas.ops().size(), std::size_t(2));
        compareOp(rig.canvas.ops()[0], CanvasOp::FillRect, 37, 329, 467, 349, LightYellow);
        compareOp(rig.canvas.ops()[1], CanvasOp::Line, 37, 329, 467, 329,
                  paletteColour(PaletteColour::Black));
        // The frame's edge is 2 wide and the width is put back to 1 afterwards; the pointers drawn
        // into this strip next are expected to be 1 wide.
        QCOMPARE(rig.canvas.ops()[1].lineWidth, 2);
        QCOMPARE(rig.canvas.lineWidth(), 1);
    }

    // The bars moved to the current day's own positions: nothing is erased,
    // drawn or moved.
    void handlersIgnoreThePresentPosition()
    {
        Rig rig;
        rig.open(dayNumberOf(1, 1, 1970), dayNumberOf(5, 5, 1999));
        rig.controls.setDayBar(20);
        const PlotState before = rig.state();
        rig.canvas.reset();
        // Calls the window itself, because the controls return early on an unchanged position and
        // would not reach it. An empty Change is what tells the chart that there is nothing to
        // draw.
        QVERIFY(rig.window.moveDayBar(20) == Change {});
        QVERIFY(rig.window.moveLifeBar(rig.state().currentDay - rig.state().birthDayNumber + 1)
                == Change {});
        rig.chart.draw(rig.state(), Change {});
        QVERIFY(rig.canvas.ops().empty());
        QCOMPARE(rig.state().currentDay, before.currentDay);
        QCOMPARE(rig.state().windowStart, before.windowStart);
        QCOMPARE(rig.state().stepDirection, before.stepDirection);
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("moves"); // d/l for the bar, =n to set, +n/-n to move
        QTest::addColumn<QString>("windowStart");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("dayBar");
        QTest::addColumn<bool>("redrawn"); // by the last move

        // Neighbouring windows share a day: stepping on from the last day, S+50, makes it the
        // first day of the next window. A move that turns the window forward lands on its first
        // day with step 1; one that turns it back lands on the last day, bar position 51, with
        // step -1.
        QTest::newRow("day right past the last day moves the window on by 50")
                << "1/1/1970"
                << "5/5/1999"
                << "d=51 d+1"
                << "S+50"
                << "S+50" << 1 << 1 << true;
        QTest::newRow("day left at the birth window stays on the birth day")
                << "1/1/1970"
                << "1/1/1970"
                << "d-1"
                << "B"
                << "B" << 1 << 1 << false;
        QTest::newRow("day right after the birth clamp moves on") << "1/1/1970"
                                                                  << "1/1/1970"
                                                                  << "d-1 d+1"
                                                                  << "B"
                                                                  << "B+1" << 1 << 2 << false;
        // Going back by 50 would start the window 40 days before the birth, so it starts on the
        // birth day. The current day still goes to the last day of that window, B+50, as after
        // other steps back.
        QTest::newRow("day left from a window 10 days after birth goes back to birth")
                << "1/1/1970"
                << "B+10"
                << "d-1"
                << "B"
                << "B+50" << -1 << 51 << true;
        QTest::newRow("day left from an ordinary window goes back by 50")
                << "1/1/1970"
                << "5/5/1999"
                << "d-1"
                << "S-50"
                << "S" << -1 << 51 << true;
        QTest::newRow("day thumb to the left end drops the overshoot") << "1/1/1970"
                                                                       << "5/5/1999"
                                                                       << "d=-1"
                                                                       << "S-50"
                                                                       << "S" << -1 << 51 << true;
        QTest::newRow("day page inside the window") << "1/1/1970"
                                                    << "5/5/1999"
                                                    << "d=20 d+10"
                                                    << "S"
                                                    << "S+29" << 1 << 30 << false;
        QTest::newRow("day step back inside the window") << "1/1/1970"
                                                         << "5/5/1999"
                                                         << "d=20 d-1"
                                                         << "S"
                                                         << "S+18" << -1 << 19 << false;
        QTest::newRow("day page past the window drops the overshoot") << "1/1/1970"
                                                                      << "5/5/1999"
                                                                      << "d=45 d+10"
                                                                      << "S+50"
                                                                      << "S+50" << 1 << 1 << true;
        // The window already ends on the last day and cannot move on, so neither the day nor the
        // window changes. Only the step direction turns to -1, and the marker is drawn again
        // without a full redraw.
        QTest::newRow("day right at Dec 31 2200 stays and turns round")
                << "1/1/1970"
                << "12/31/2200"
                << "d+1"
                << "11/11/2200"
                << "12/31/2200" << -1 << 51 << false;
        QTest::newRow("day left after the end clamp moves back")
                << "1/1/1970"
                << "12/31/2200"
                << "d+1 d-1"
                << "11/11/2200"
                << "12/30/2200" << -1 << 50 << false;
        QTest::newRow("life page near the end puts the window on Dec 31 2200")
                << "1/1/2100"
                << "10/1/2200"
                << "l+365"
                << "11/11/2200"
                << "11/11/2200" << 1 << 1 << true;
        QTest::newRow("life bar to 0 puts the window on the birth day")
                << "1/1/1970"
                << "5/5/1999"
                << "l=0"
                << "B"
                << "B+50" << -1 << 51 << true;
        // The window moves to S+40 and not to S+50: the 10 days already gone inside the window
        // count against the 50 of the arrow.
        QTest::newRow("life arrow after a day move shifts the window by 40")
                << "1/1/1970"
                << "5/5/1999"
                << "d+10 l+50"
                << "S+40"
                << "S+40" << 1 << 1 << true;
        QTest::newRow("life arrow back") << "1/1/1970"
                                         << "5/5/1999"
                                         << "l-50"
                                         << "S-50"
                                         << "S" << -1 << 51 << true;
        QTest::newRow("life arrow back near birth stops at the birth day")
                << "1/1/1970"
                << "B+20"
                << "l-50"
                << "B"
                << "B+50" << -1 << 51 << true;
        QTest::newRow("life arrow back for a birth in 1600") << "1/1/1600"
                                                             << "6/1/2000"
                                                             << "l-50"
                                                             << "S-50"
                                                             << "S" << -1 << 51 << true;
        QTest::newRow("life page forward for a birth in 1600") << "1/1/1600"
                                                               << "6/1/2000"
                                                               << "l+365"
                                                               << "S+365"
                                                               << "S+365" << 1 << 1 << true;
        // This window begins 20 days before the birth, so a step left stays within the window's
        // days but not within the person's life. The current day is held on the birth day, at bar
        // position 21.
        QTest::newRow("birth late in 2200: day left stays on the birth day")
                << "12/1/2200"
                << "12/1/2200"
                << "d-1"
                << "11/11/2200"
                << "B" << 1 << 21 << false;
        QTest::newRow("birth late in 2200: day thumb to the left end") << "12/1/2200"
                                                                       << "12/1/2200"
                                                                       << "d=-1"
                                                                       << "11/11/2200"
                                                                       << "B" << 1 << 21 << false;
        QTest::newRow("birth late in 2200: life bar to 0") << "12/1/2200"
                                                           << "12/1/2200"
                                                           << "l=0"
                                                           << "11/11/2200"
                                                           << "12/31/2200" << -1 << 51 << true;
        // A move forward lands on the first day of the window, which is 11/11/2200 here and lies
        // before the birth, so the day is raised to the birth day.
        QTest::newRow("birth late in 2200: life page forward stays on or after birth")
                << "12/1/2200"
                << "12/1/2200"
                << "l+365"
                << "11/11/2200"
                << "B" << 1 << 21 << true;
        QTest::newRow("birth late in 2200: day right past the end")
                << "12/1/2200"
                << "12/5/2200"
                << "d=51 d+1"
                << "11/11/2200"
                << "12/31/2200" << -1 << 51 << false;
        QTest::newRow("birth on Dec 31 2200: day left") << "12/31/2200"
                                                        << "12/31/2200"
                                                        << "d-1"
                                                        << "11/11/2200"
                                                        << "B" << 1 << 51 << false;
        QTest::newRow("birth on Dec 31 2200: life bar to 0") << "12/31/2200"
                                                             << "12/31/2200"
                                                             << "l=0"
                                                             << "11/11/2200"
                                                             << "B" << -1 << 51 << true;
        // A window that starts the day after the birth: a step back of two
        // days or more clamps the day onto the birth, before the window.
        QTest::newRow("window a day after birth: day page left starts the window on the birth day")
                << "12/21/2025"
                << "B+1"
                << "d-10"
                << "B"
                << "B" << 1 << 1 << true;
        QTest::newRow(
                "window a day after birth: day thumb to the left end starts it on the birth day")
                << "12/21/2025"
                << "B+1"
                << "d=-1"
                << "B"
                << "B" << 1 << 1 << true;
        QTest::newRow("window a day after birth: page left, then right moves inside the window")
                << "12/21/2025"
                << "B+1"
                << "d-10 d+1"
                << "B"
                << "B+1" << 1 << 2 << false;
        // Differs from the page left above: the arrow moves by a single day, which turns the
        // window back and lands on its last day, B+50. The page's longer step is cut off at the
        // birth and lands on B itself.
        QTest::newRow("window a day after birth: arrow left moves the window back to the birth day")
                << "12/21/2025"
                << "B+1"
                << "d-1"
                << "B"
                << "B+50" << -1 << 51 << true;
    }
    void navigation()
    {
        QFETCH(QString, birth);
        QFETCH(QString, start);
        QFETCH(QString, moves);
        QFETCH(QString, windowStart);
        QFETCH(QString, current);
        QFETCH(int, step);
        QFETCH(int, dayBar);
        QFETCH(bool, redrawn);

        Rig rig;
        const DayNumber b = parseDay(birth);
        // The start may be given relative to the birth, as in "B+10", so the birth day has to be
        // worked out first.
        const DayNumber s = parseDay(start, b);
        rig.open(b, s);
        for (const QString &move : moves.split(' ')) {
            // Reset before each move, so the checks after the loop see the operations of the last
            // move alone.
            rig.canvas.reset();
            const bool dayBarMove = move[0] == 'd';
            const int n = move.mid(2).toInt();
            const int from = dayBarMove ? rig.controls.day : rig.controls.life;
            // Counted from where the bar now stands, which the move before may have reset. The
            // target may lie outside the bar's range; the controls clamp it as a scroll bar would,
            // which is how "d=-1" or a page past the window is played.
            const int to = move[1] == '=' ? n : move[1] == '+' ? from + n : from - n;
            if (dayBarMove)
                rig.controls.setDayBar(to);
            else
                rig.controls.setLifeBar(to);
        }

        const PlotState &st = rig.state();
        QCOMPARE(st.windowStart, parseDay(windowStart, b, s));
        QCOMPARE(st.currentDay, parseDay(current, b, s));
        QCOMPARE(st.stepDirection, step);
        QCOMPARE(rig.controls.day, dayBar);
        QCOMPARE(redrew(rig.canvas), redrawn);
        QCOMPARE(rig.controls.panel[1], dateText(dayNumberToDate(st.currentDay)));
        QVERIFY2(st.windowStart <= st.currentDay && st.currentDay <= st.windowEnd,
                 "current day outside the window");
        const auto &ops = rig.canvas.ops();
        QVERIFY(!ops.empty());
        // The marker has to be the last thing drawn, both after a full redraw and after a move
        // inside the window, or a curve would lie on top of it.
        compareOp(ops.back(), CanvasOp::Line, kel::markerX(st), 51, kel::markerX(st), 325,
                  paletteColour(PaletteColour::LightMagenta));
        // Every line of the last move stays on the plot area's width; the
        // frame and the texts left of it are never drawn over.
        for (const CanvasOp &op : ops) {
            if (op.kind != CanvasOp::Line && op.kind != CanvasOp::LineTo
                && op.kind != CanvasOp::SetPoint)
                continue;
            QVERIFY2(op.x1 >= 37 && op.x2 >= 37 && op.x1 <= 467 && op.x2 <= 467,
                     qPrintable(QString("line from x %1 to x %2").arg(op.x1).arg(op.x2)));
        }
        if (redrawn) {
            auto isStrip = [](const CanvasOp &op) {
                return op.kind == CanvasOp::FillRect && op.x1 == 37 && op.y1 == 329 && op.x2 == 467
                        && op.y2 == 349 && op.colour == LightYellow;
            };
            // Clearing the strip after the redraw would wipe out the new labels. find_if gives the
            // end when nothing is found, so a strip that was not cleared also fails the
            // comparison.
            QVERIFY2(std::find_if(ops.begin(), ops.end(), isStrip)
                             < std::find_if(ops.begin(), ops.end(), isPlotAreaFill),
                     "the label strip is cleared before the redraw");
            QCOMPARE(textAfter(rig.canvas, "Start: "),
                     shortDateText(dayNumberToDate(st.windowStart)));
            // The life bar is compared with the current day only after a redraw, which is when a
            // move has set the window anew.
            QCOMPARE(rig.controls.life, st.currentDay - st.birthDayNumber + 1);
        } else {
            // Opposite order to a redraw: the white line over the old marker has to come before
            // the new marker, which could otherwise be erased where the two are close together.
            QVERIFY2(ops.front().kind == CanvasOp::Line && ops.front().colour == White,
                     "a move inside the window erases the old marker first");
        }
    }

    void randomWalkKeepsInvariants_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("start");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("birth on the first day of 1600") << "1/1/1600"
                                                        << "1/1/1600" << 1u;
        QTest::newRow("birth in 1600, start in 2200") << "2/29/1600"
                                                      << "6/1/2200" << 2u;
        QTest::newRow("ordinary life") << "3/15/1985"
                                       << "5/5/1999" << 3u;
        // Fifty days is the length of a window from its first day to its last, so the only window
        // from this birth day on is the one that ends on the last day. The next rows are born too
        // late for even that, so their window has to start before the birth.
        QTest::newRow("birth exactly 50 days before the end") << "11/11/2200"
                                                              << "11/11/2200" << 4u;
        QTest::newRow("birth 40 days before the end") << "11/21/2200"
                                                      << "12/10/2200" << 5u;
        QTest::newRow("birth on the last day") << "12/31/2200"
                                               << "12/31/2200" << 6u;
        QTest::newRow("window a day after the birth") << "12/21/2025"
                                                      << "12/22/2025" << 7u;
    }
    void randomWalkKeepsInvariants()
    {
        QFETCH(QString, birth);
        QFETCH(QString, start);
        QFETCH(unsigned, seed);
        Rig rig;
        const DayNumber b = parseDay(birth);
        rig.open(b, parseDay(start));
        // A fixed seed makes a failing step come up again on the next run. The distribution's
        // results may differ between standard libraries, so the step numbers of a failure hold for
        // one of them.
        std::mt19937 random(seed);
        auto pick = [&](int lo, int hi) {
            return std::uniform_int_distribution<int>(lo, hi)(random);
        };
        // A reference, so the checks in the loop read the state after the step just made, not the
        // one at the start.
        const PlotState &st = rig.state();
        for (int i = 0; i < 4000; ++i) {
            rig.canvas.reset();
            const int action = pick(0, 9);
            QString what;
            switch (action) {
            case 0:
                rig.controls.setDayBar(rig.controls.day + 1);
                what = "day +1";
                break;
            case 1:
                rig.controls.setDayBar(rig.controls.day - 1);
                what = "day -1";
                break;
            case 2:
                // Picks 10 back or 10 on with even chances: 0 * 20 - 10 is -10 and 1 * 20 - 10 is
                // 10. The life bar's arrow and page below do the same with 50 and 365.
                rig.controls.setDayBar(rig.controls.day + pick(0, 1) * 20 - 10);
                what = "day page";
                break;
            case 3:
                // Goes a little past the window on both sides, whose own days are the positions 1
                // to 51, so that the thumb can also turn the window.
                rig.controls.setDayBar(pick(-1, 52));
                what = "day thumb";
                break;
            case 4:
                rig.controls.setLifeBar(rig.controls.life + pick(0, 1) * 100 - 50);
                what = "life arrow";
                break;
            case 5:
                rig.controls.setLifeBar(rig.controls.life + pick(0, 1) * 730 - 365);
                what = "life page";
                break;
            case 6:
                rig.controls.setLifeBar(pick(0, rig.controls.lifeMax));
                what = "life thumb";
                break;
            case 7:
                rig.controls.setLifeBar(pick(0, 1) ? rig.controls.lifeMax : 0);
                what = "life ends";
                break;
            default:
                // Reached by the numbers 8 and 9, so about a fifth of the steps are search steps
                // mixed in with bar moves, and the two ways of moving have to leave each other a
                // valid state.
                rig.controls.searchStep();
                what = "search step";
                break;
            }
            const QByteArray where = QString("step %1 (%2)").arg(i).arg(what).toUtf8();
            QVERIFY2(st.birthDayNumber <= st.currentDay && st.currentDay <= LastDayNumber, where);
            QVERIFY2(st.windowStart <= st.currentDay && st.currentDay <= st.windowEnd, where);
            QVERIFY2(st.windowEnd == st.windowStart + 50 && st.windowEnd <= LastDayNumber, where);
            // The window may start before the birth in one case alone, when it has been pushed
            // back against the last day of 2200.
            QVERIFY2(st.windowStart >= st.birthDayNumber || st.windowEnd == LastDayNumber, where);
            QVERIFY2(rig.controls.day == st.currentDay - st.windowStart + 1, where);
            QVERIFY2(rig.controls.life >= 1 && rig.controls.life <= rig.controls.lifeMax, where);
            QVERIFY2(st.stepDirection == 1 || st.stepDirection == -1, where);
            QVERIFY2(rig.controls.panel[1] == dateText(dayNumberToDate(st.currentDay)), where);
            CycleTable fresh;
            // Works the table out anew and compares it exactly, so a window that moved without its
            // table being filled again is caught on that very step.
            fillCycleTable(fresh, st.windowStart, st.birthDayNumber);
            QVERIFY2(fresh.value == st.table.value, where);
            // A step that leaves the bar where it was draws nothing, and then there is no marker
            // to look for.
            if (!rig.canvas.ops().empty()) {
                const CanvasOp &last = rig.canvas.ops().back();
                QVERIFY2(last.kind == CanvasOp::Line && last.x1 == kel::markerX(st)
                                 && last.colour == paletteColour(PaletteColour::LightMagenta),
                         where);
            }
        }
    }

    // The chart window keeps its current day inside the window. Handed a day
    // outside it all the same, the marker and its erasing stand on the
    // window's nearest day and read that day's rows of the cycle table (the
    // day's own and one on each side), never memory beside the table.
    void markedDayIsHeldToTheWindow_data()
    {
        QTest::addColumn<int>("offset"); // the day - windowStart
        QTest::addColumn<bool>("erase"); // eraseMarker, else showDayInfo
        // The first day stands on row 1, as row 0 is the day before the window. Offsets are held
        // to 0 to 50, so the rows run from 1 to 51, and the neighbours read for the repair stay
        // within rows 0 to 52.
        QTest::addColumn<int>("row");    // the table row the marker stands on
        for (const bool erase : {true, false}) {
            const char *what = erase ? "erasing" : "marking";
            QTest::addRow("%s the first day of the window", what) << 0 << erase << 1;
            QTest::addRow("%s a day before the window", what) << -1 << erase << 1;
            QTest::addRow("%s the last day of the window", what) << 50 << erase << 51;
            QTest::addRow("%s a day after the window", what) << 51 << erase << 51;
            QTest::addRow("%s a day far after the window", what) << 100000 << erase << 51;
        }
    }
    void markedDayIsHeldToTheWindow()
    {
        QFETCH(int, offset);
        QFETCH(bool, erase);
        QFETCH(int, row);
        Rig rig;
        rig.open(dayNumberOf(1, 1, 1970), dayNumberOf(5, 5, 1999));
        // The rig's window would not take such a day by itself, so the day is put into a copy of
        // the state and handed straight to the chart.
        const PlotState shown = rig.on(rig.state().windowStart + offset);
        rig.canvas.reset();
        const int x = markerXOfRow(row);
        if (!erase) {
            rig.chart.showDayInfo(shown);
            QCOMPARE(kel::markerX(shown), x);
            const auto &ops = rig.canvas.ops();
            QVERIFY(!ops.empty());
            compareOp(ops.back(), CanvasOp::Line, x, 51, x, 325,
                      paletteColour(PaletteColour::LightMagenta));
            return;
        }
        rig.chart.eraseMarker(shown, shown.currentDay);
        const auto &ops = rig.canvas.ops();
        QCOMPARE(ops.size(), std::size_t(2 + 2 * CycleCount));
        compareOp(ops[0], CanvasOp::Line, x, 51, x, 325, White);
        const auto &v = shown.table.value;
        const std::size_t r = static_cast<std::size_t>(row);
        for (const Cycle c : Cycles) {
            const std::size_t k = 2 + 2 * static_cast<std::size_t>(c);
            // chartX counts days from the window's first day, one less than the row. With row 51
            // the line runs from day 49 to day 50, and the one after it ends at the value of row
            // 52, the table's last.
            compareOp(ops[k], CanvasOp::Line, chartX(row - 2), chartY(v[r - 1][c]), chartX(row - 1),
                      chartY(v[r][c]), paletteColour(CycleColour[c]));
            QCOMPARE(ops[k + 1].kind, CanvasOp::LineTo);
            QCOMPARE(ops[k + 1].y2, chartY(v[r + 1][c]));
        }
    }

    void lifeBarMaximumReachesTheLastDay_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<int>("maximum");
        // From this birth to the end of 2200 there are 51 years, some 18,600 days, well under
        // 32767, so the range is not widened. A birth in 1600 has about 600 years ahead, more than
        // 219,000 days, and needs the larger maximum.
        QTest::newRow("young person keeps the layout's range") << "1/1/2150" << 32767;
        // One more than the distance between the days, since the bar counts the birth day as
        // position 1; without it the last day could not be reached.
        QTest::newRow("birth on the first day of 1600")
                << "1/1/1600" << int(LastDayNumber - dayNumberOf(1, 1, 1600) + 1);
    }
    void lifeBarMaximumReachesTheLastDay()
    {
        QFETCH(QString, birth);
        QFETCH(int, maximum);
        Rig rig;
        rig.open(parseDay(birth), dayNumberOf(12, 31, 2200));
        QCOMPARE(rig.window.lifeBarMaximum(), maximum);
        QCOMPARE(rig.controls.life, rig.state().currentDay - rig.state().birthDayNumber + 1);
    }
};

QTEST_GUILESS_MAIN(TestChart)
#include "tst_chart.moc"
