// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn layouts of the views, checked op by op on a recording canvas.
#include "calendar/calendar.h"
#include "drawing/textgrid.h"
#include "drawing/viewlayouts.h"
#include "support/recordingcanvas.h"

#include <QtTest>

#include <algorithm>
#include <optional>

using namespace kel;

namespace {

// The rows stream these as int and the tests cast them back with View(view), so the order is free
// but each value needs a case in paint. The error box and its eraser count as views here because
// they are drawn and checked in the same way.
enum View { Idle, Information, DateView, ErrorBox, EraseBox, PlotFrame };

// The base font size handed to both the canvas and the plot frame. The plot frame's small captions
// are expected at three quarters of it, 0.75 * 12 = 9.
constexpr double Base = 12;
// The plot view's background, which no palette colour equals, so a clear in
// a palette colour shows up as wrong.
constexpr Rgb Paper {255, 255, 224};
// A colour a row expects: a palette colour, or the canvas background.
using Colour = std::optional<PaletteColour>;
// An empty Colour; colourOf turns it into Paper. Rows that expect a clear use this, so a view that
// cleared in a fixed palette colour would fail.
constexpr Colour Background = std::nullopt;

// Odd widths, so that centring leaves a half unit; bold text is wider, so a
// heading measured before bold is switched on lands elsewhere.
double oddMeasure(const std::string &text, double, bool bold)
{
    // The size is ignored, so small captions get the same width as base-size text. "CHANGE DATES"
    // has 12 characters: 27 wide in bold, 25 otherwise, so centring on 316 starts it at 302.5 or
    // at 303.5.
    return 2.0 * text.size() + (bold ? 3 : 1);
}

// The birth date of the plot frame rows: a Tuesday.
const CalendarDate Birth {1, 5, 1999};

// Lets the table-driven tests pick a drawing function by number. A value outside the enum draws
// nothing, and layout() then fails on its op count check.
void paint(RecordingCanvas &c, View v)
{
    switch (v) {
    case Idle:
        paintIdleView(c);
        break;
    case Information:
        paintInformationView(c);
        break;
    case DateView:
        paintDateView(c);
        break;
    case ErrorBox:
        drawDateErrorBox(c);
        break;
    case EraseBox:
        eraseDateErrorBox(c);
        break;
    case PlotFrame:
        paintPlotFrame(c, Birth, Base);
        break;
    }
}

// A canvas as the window hands it to the paint handler: its background,
// its base font, line width 1, bold off.
RecordingCanvas paintedCanvas(View v)
{
    // The background and font size are set before painting because the expected ops carry them:
    // clears are compared with Paper and ordinary texts with Base.
    RecordingCanvas c(oddMeasure);
    c.setBackground(Paper);
    c.setFontSize(Base);
    paint(c, v);
    return c;
}

// Resolves a row's colour to the Rgb that the canvas records, so palette colours and the
// background go through one comparison.
Rgb colourOf(Colour colour)
{
    return colour ? paletteColour(*colour) : Paper;
}

// Adds a layout_data row for a fill, outline or line. The text, bold and font size at the end are
// fillers that keep the column count right; layout() does not compare them for shapes. The width
// is compared for outlines and lines but not for fills.
void addShape(const QByteArray &name, View v, int index, CanvasOp::Kind kind, double x1, double y1,
              double x2, double y2, Colour colour, int width = 1)
{
    // The values must be streamed in the order and with the types of the columns declared in
    // layout_data().
    QTest::newRow(name.constData()) << int(v) << index << int(kind) << x1 << y1 << x2 << y2
                                    << colour << width << QString() << false << Base;
}

// Adds a layout_data row for a text op, where x and y are the start of the text. The zeros for x2
// and y2 and the width of 1 are fillers that layout() does not compare for texts.
void addText(const char *name, View v, int index, const char *text, double x, double y,
             Colour colour, bool bold = false, double size = Base)
{
    QTest::newRow(name) << int(v) << index << int(CanvasOp::Text) << x << y << 0.0 << 0.0 << colour
                        << 1 << QString::fromUtf8(text) << bold << size;
}

// A shadowed panel: shadow, panel, then the border at width 2.
void addPanel(const char *what, View v, int first, double x0, double y0, double x1, double y1,
              PaletteColour fill, PaletteColour border)
{
    // Uses three consecutive op indexes, so a view's next op is first + 3. For the information
    // panel at (72, 28)-(568, 322) the shadow is expected at (80, 42)-(576, 336). The shadow has
    // to come first, or it would cover part of the panel.
    const QByteArray n(what);
    addShape(n + ": shadow one cell right and one row down", v, first, CanvasOp::FillRect, x0 + 8,
             y0 + 14, x1 + 8, y1 + 14, PaletteColour::DarkGrey);
    addShape(n + ": panel", v, first + 1, CanvasOp::FillRect, x0, y0, x1, y1, fill);
    addShape(n + ": border 2 wide", v, first + 2, CanvasOp::OutlineRect, x0, y0, x1, y1, border, 2);
}

// A rectangle with its edges in order, left <= right and top <= bottom, so that containment takes
// four plain comparisons.
struct Box
{
    double left, top, right, bottom;
};

// Where an op puts paint: a thick outline spreads by half its width, a text
// takes the height of its cell.
Box extent(const CanvasOp &op)
{
    // An outline 2 wide on x 432..584 paints from 431 to 585. Ignoring that would let an eraser
    // that leaves the outer edge of the border pass.
    const double spread = op.kind == CanvasOp::OutlineRect ? op.lineWidth / 2.0 : 0;
    const double bottom = op.kind == CanvasOp::Text ? op.y1 + 14 : op.y2;
    return {std::min(op.x1, op.x2) - spread, std::min(op.y1, op.y2) - spread,
            std::max(op.x1, op.x2) + spread, std::max(op.y1, bottom) + spread};
}

} // namespace

// Paints each view on a fresh recording canvas and compares the recorded ops with literal
// coordinates. layout() checks single ops by index, nothingElseIsDrawn() closes the list by count,
// and the remaining tests cover the state left behind, the birth date texts and whether the clears
// reach far enough.
class TestViewLayouts : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs these by name: layout() runs once for each row that layout_data() adds, and
    // the other _data slots work the same way.
    void layout_data();
    void layout();
    void nothingElseIsDrawn_data();
    void nothingElseIsDrawn();
    void canvasStateIsLeftAsFound_data();
    void canvasStateIsLeftAsFound();
    void plotFrameCaptionsAreSmallAndRestored();
    void plotFrameShowsTheBirthDate_data();
    void plotFrameShowsTheBirthDate();
    void eraseCoversTheWholeErrorBox();
    void idleClearCoversThePanelViews_data();
    void idleClearCoversThePanelViews();
};

// The index is the position in drawing order, so adding or removing an op in a view shifts the
// index of each later row of that view. The coordinates follow a grid of 8 by 14 units counted
// from 1: column 70 is 69 * 8 = 552, and row 13.5 is 12.5 * 14 = 175.
void TestViewLayouts::layout_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<double>("fontSize");

    addShape("idle: clear reaches x 30..610, y -2..380 in the background", Idle, 0,
             CanvasOp::FillRect, 30, -2, 610, 380, Background);

    addPanel("information", Information, 0, 72, 28, 568, 322, PaletteColour::Blue,
             PaletteColour::LightRed);

    // Centred on column 40.5, x = 316 - w / 2 with the half kept.
    addPanel("date view", DateView, 0, 240, 84, 392, 238, PaletteColour::Blue,
             PaletteColour::LightRed);
    // The y of 94.5 is row 7.75, as 6.75 * 14 = 94.5; text rows may be fractional.
    addText("date view: CHANGE DATES bold, measured bold", DateView, 3, "CHANGE DATES",
            316 - 27 / 2.0, 94.5, PaletteColour::Yellow, true);
    addText("date view: Birth: caption, bold off again", DateView, 4, "Birth:", 316 - 13 / 2.0, 112,
            PaletteColour::LightCyan);
    addText("date view: Start: caption", DateView, 5, "Start:", 316 - 13 / 2.0, 140,
            PaletteColour::LightCyan);
    addText("date view: Change: at row 13.5", DateView, 6, "Change:", 316 - 15 / 2.0, 175,
            PaletteColour::Yellow);
    // Each comma is a text op of its own, one row below its caption: 112 + 14 = 126 here and 140 +
    // 14 = 154 for the start date.
    addText("date view: comma of the birth date", DateView, 7, ",", 324, 126, PaletteColour::White);
    addText("date view: comma of the start date", DateView, 8, ",", 324, 154, PaletteColour::White);

    addPanel("error box", ErrorBox, 0, 432, 98, 584, 224, PaletteColour::Yellow, PaletteColour::Red);
    addText("error box: line 1", ErrorBox, 3, "Start date is", 456, 112, PaletteColour::Blue);
    // The text is left-aligned, so a lost trailing blank would not move it; only the comparison of
    // the strings notices.
    addText("error box: line 2 keeps its trailing blank", ErrorBox, 4, "before birth ", 456, 126,
            PaletteColour::Blue);
    addText("error box: line 3", ErrorBox, 5, "date.", 456, 140, PaletteColour::Blue);
    addText("error box: Please adjust. at row 12.5 keeps its blank", ErrorBox, 6, "Please adjust. ",
            456, 161, PaletteColour::Blue);

    // Wider than the panel on purpose of the check below: the box's border starts at x 431 and its
    // shadow ends at x 592, both inside 430..602.
    addShape("erase box: rows 8.., column 55.., 13 by 19 cells", EraseBox, 0, CanvasOp::FillRect,
             430, 96, 602, 310, Background);

    addShape("plot: legend bar black", PlotFrame, 0, CanvasOp::FillRect, 36, 7, 468, 35,
             PaletteColour::Black);
    addShape("plot: legend bar outline light red, width 1", PlotFrame, 1, CanvasOp::OutlineRect, 36,
             7, 468, 35, PaletteColour::LightRed);
    addText("plot: legend Physical", PlotFrame, 2, "Physical", 112, 14, PaletteColour::White);
    addText("plot: legend Emotional", PlotFrame, 3, "Emotional", 248, 14, PaletteColour::White);
    addText("plot: legend Intellectual", PlotFrame, 4, "Intellectual", 384, 14,
            PaletteColour::White);
    // The swatches must precede the sample lines in the op order, because a white fill drawn later
    // would hide the line on it.
    addShape("plot: Physical swatch", PlotFrame, 5, CanvasOp::FillRect, 58, 12, 105, 29,
             PaletteColour::White);
    addShape("plot: Emotional swatch", PlotFrame, 6, CanvasOp::FillRect, 194, 12, 241, 29,
             PaletteColour::White);
    addShape("plot: Intellectual swatch", PlotFrame, 7, CanvasOp::FillRect, 338, 12, 375, 29,
             PaletteColour::White);
    // Each sample line stops 2 units short of both ends of its swatch: 60..103 on 58..105. The
    // last swatch is narrower, so its line runs 340..373 on 338..375.
    addShape("plot: Physical line light red, width 2", PlotFrame, 8, CanvasOp::Line, 60, 21, 103,
             21, PaletteColour::LightRed, 2);
    addShape("plot: Emotional line green, width 2", PlotFrame, 9, CanvasOp::Line, 196, 21, 239, 21,
             PaletteColour::Green, 2);
    addShape("plot: Intellectual line light blue, width 2", PlotFrame, 10, CanvasOp::Line, 340, 21,
             373, 21, PaletteColour::LightBlue, 2);
    addShape("plot: right panel black", PlotFrame, 11, CanvasOp::FillRect, 474, 7, 629, 342,
             PaletteColour::Black);
    // The sample lines just before were 2 wide, so this row and the three dividers after it catch
    // a width that was not set back.
    addShape("plot: right panel outline back at width 1", PlotFrame, 12, CanvasOp::OutlineRect, 474,
             7, 629, 342, PaletteColour::LightRed);
    addShape("plot: right panel line at 63", PlotFrame, 13, CanvasOp::Line, 474, 63, 629, 63,
             PaletteColour::LightRed);
    addShape("plot: right panel line at 203", PlotFrame, 14, CanvasOp::Line, 474, 203, 629, 203,
             PaletteColour::LightRed);
    addShape("plot: right panel line at 301", PlotFrame, 15, CanvasOp::Line, 474, 301, 629, 301,
             PaletteColour::LightRed);
    // Centred on column 70, x = 552 - w / 2.
    addText("plot: Birth Date: heading", PlotFrame, 16, "Birth Date:", 552 - 23 / 2.0, 14,
            PaletteColour::Yellow);
    // "Tuesday" has 7 characters and measures 2 * 7 + 1 = 15, so it starts at 544.5.
    addText("plot: birth weekday", PlotFrame, 17, "Tuesday", 552 - 15 / 2.0, 28,
            PaletteColour::White);
    addText("plot: birth date text", PlotFrame, 18, "January 5, 1999", 552 - 31 / 2.0, 42,
            PaletteColour::White);
    addText("plot: Current Date: heading", PlotFrame, 19, "Current Date:", 552 - 27 / 2.0, 70,
            PaletteColour::Yellow);
    addText("plot: Physical Cycle heading", PlotFrame, 20, "Physical Cycle", 552 - 29 / 2.0, 112,
            PaletteColour::LightCyan);
    addText("plot: Emotional Cycle heading", PlotFrame, 21, "Emotional Cycle", 552 - 31 / 2.0, 140,
            PaletteColour::LightCyan);
    addText("plot: Intellectual Cycle heading", PlotFrame, 22, "Intellectual Cycle", 552 - 37 / 2.0,
            168, PaletteColour::LightCyan);
    addText("plot: Change Date heading", PlotFrame, 23, "Change Date", 552 - 23 / 2.0, 238,
            PaletteColour::Yellow);
    addText("plot: Small caption, small font", PlotFrame, 24, "Small", 480, 255.5,
            PaletteColour::LightCyan, false, 0.75 * Base);
    addText("plot: first Change caption", PlotFrame, 25, "Change", 480, 266,
            PaletteColour::LightCyan, false, 0.75 * Base);
    addText("plot: Large caption", PlotFrame, 26, "Large", 480, 276.5, PaletteColour::LightCyan,
            false, 0.75 * Base);
    addText("plot: second Change caption", PlotFrame, 27, "Change", 480, 287,
            PaletteColour::LightCyan, false, 0.75 * Base);
    // Right-aligned on column 5, x = 32 - w, back at the base font.
    addText("plot: High axis label", PlotFrame, 28, "High", 32 - 9, 70, PaletteColour::Black);
    // "High" and "Crit" measure 9 and start at 23, "Low" measures 7 and starts at 25; all three
    // end at x 32, just left of the frame at 35.
    addText("plot: Crit axis label", PlotFrame, 29, "Crit", 32 - 9, 182, PaletteColour::Black);
    addText("plot: Low axis label", PlotFrame, 30, "Low", 32 - 7, 294, PaletteColour::Black);
    // The last op of the plot frame; its index plus one is the count of 32 in
    // nothingElseIsDrawn_data().
    addShape("plot: frame black, width 2", PlotFrame, 31, CanvasOp::OutlineRect, 35, 47, 469, 329,
             PaletteColour::Black, 2);
}

// Repaints the view for each row, so one wrong op fails its own row and leaves the others to
// report separately.
void TestViewLayouts::layout()
{
    QFETCH(int, view);
    QFETCH(int, index);
    QFETCH(int, kind);
    QFETCH(Colour, colour);
    QFETCH(int, width);

    const RecordingCanvas c = paintedCanvas(View(view));
    // A failed QVERIFY2 returns from the test, so the indexing below cannot run past the end of
    // the list.
    QVERIFY2(index < int(c.ops().size()), "the view draws fewer ops than expected");
    const CanvasOp &op = c.ops()[index];
    QCOMPARE(int(op.kind), kind);
    // QTEST compares with the current row's column of that name, without a QFETCH first.
    QTEST(op.x1, "x1");
    QTEST(op.y1, "y1");
    QCOMPARE(op.colour, colourOf(colour));
    QCOMPARE(op.style, LineStyle::Solid);
    if (op.kind == CanvasOp::Text) {
        QTEST(QString::fromStdString(op.text), "text");
        QTEST(op.bold, "bold");
        QTEST(op.fontSize, "fontSize");
    } else {
        QTEST(op.x2, "x2");
        QTEST(op.y2, "y2");
        // A fill has no stroke, so the line width it happens to be recorded with does not matter.
        if (op.kind != CanvasOp::FillRect)
            QCOMPARE(op.lineWidth, width);
    }
}

// layout() looks only at the indexes it has rows for, so an extra op at the end would pass there.
// These counts catch it and must change together with the layout rows: the date view's last index
// is 8, hence 9.
void TestViewLayouts::nothingElseIsDrawn_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("count");
    QTest::newRow("idle: one clear") << int(Idle) << 1;
    QTest::newRow("information: one panel") << int(Information) << 3;
    QTest::newRow("date view: panel, four texts, two commas") << int(DateView) << 9;
    QTest::newRow("error box: panel and four texts") << int(ErrorBox) << 7;
    QTest::newRow("erase box: one fill") << int(EraseBox) << 1;
    QTest::newRow("plot frame") << int(PlotFrame) << 32;
}

void TestViewLayouts::nothingElseIsDrawn()
{
    QFETCH(int, view);
    QFETCH(int, count);
    const RecordingCanvas c = paintedCanvas(View(view));
    QCOMPARE(int(c.ops().size()), count);
    // The views are expected to blank with a bounded fill, not with a clear of the canvas.
    QVERIFY(c.opsOf(CanvasOp::Clear).empty());
}

void TestViewLayouts::canvasStateIsLeftAsFound_data()
{
    QTest::addColumn<int>("view");
    QTest::newRow("information") << int(Information);
    QTest::newRow("date view") << int(DateView);
    QTest::newRow("error box") << int(ErrorBox);
    QTest::newRow("plot frame") << int(PlotFrame);
}

// The chart and the day panel draw after these layouts with whatever they
// leave behind, so a stray width, bold or font size would show there.
void TestViewLayouts::canvasStateIsLeftAsFound()
{
    QFETCH(int, view);
    const RecordingCanvas c = paintedCanvas(View(view));
    QCOMPARE(c.lineWidth(), 1);
    QCOMPARE(c.lineStyle(), LineStyle::Solid);
    QCOMPARE(c.fontSize(), Base);
    // Bold is read from a probe text, since a recorded text op carries it. The probe goes to a
    // copy because the painted canvas is const.
    RecordingCanvas after = c;
    after.writeText("x");
    QVERIFY(!after.ops().back().bold);
}

// Uses another base size than the layout rows, which shows that the caption size follows the size
// passed in: 9.5 * 0.75 = 7.125, where a fixed 9 would fail.
void TestViewLayouts::plotFrameCaptionsAreSmallAndRestored()
{
    // A base size whose three quarters is not a round number.
    RecordingCanvas c(oddMeasure);
    c.setFontSize(9.5);
    paintPlotFrame(c, Birth, 9.5);
    int small = 0;
    for (const CanvasOp &op : c.opsOf(CanvasOp::Text)) {
        // The whole string has to match, so the heading "Change Date" counts as ordinary text at
        // the base size.
        const bool caption = op.text == "Small" || op.text == "Large" || op.text == "Change";
        QCOMPARE(op.fontSize, caption ? 7.125 : 9.5);
        small += caption;
    }
    // "Change" is drawn twice, so the three words make four captions. Without this count, the loop
    // would also pass if the captions were missing.
    QCOMPARE(small, 4);
    QCOMPARE(c.fontSize(), 9.5);
}

void TestViewLayouts::plotFrameShowsTheBirthDate_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("weekday");
    QTest::addColumn<QString>("date");
    QTest::newRow("a Saturday in 2000") << 1 << 1 << 2000 << "Saturday"
                                        << "January 1, 2000";
    QTest::newRow("a Sunday, two-digit day") << 12 << 25 << 1977 << "Sunday"
                                             << "December 25, 1977";
    // 400 Gregorian years are 146,097 days, exactly 20,871 weeks, so this day falls on the same
    // weekday as January 1, 2000.
    QTest::newRow("the first supported day") << 1 << 1 << 1600 << "Saturday"
                                             << "January 1, 1600";
    QTest::newRow("leap day") << 2 << 29 << 1960 << "Monday"
                              << "February 29, 1960";
}

void TestViewLayouts::plotFrameShowsTheBirthDate()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QString, weekday);
    QFETCH(QString, date);
    RecordingCanvas c(oddMeasure);
    // The casts are needed because braces do not allow an int variable to be narrowed implicitly.
    paintPlotFrame(c, CalendarDate {std::int16_t(month), std::int16_t(day), std::int16_t(year)},
                   Base);
    const auto texts = c.opsOf(CanvasOp::Text);
    // Finds the heading by its text, so this test keeps working when ops are added before it; it
    // relies only on the weekday and the date being the next two texts.
    const auto heading = std::find_if(texts.begin(), texts.end(),
                                      [](const CanvasOp &op) { return op.text == "Birth Date:"; });
    QVERIFY(heading != texts.end());
    // Guarantees that heading[1] and heading[2] exist before they are read.
    QVERIFY(texts.end() - heading > 2);
    const CanvasOp &w = heading[1];
    const CanvasOp &d = heading[2];
    QCOMPARE(QString::fromStdString(w.text), weekday);
    QCOMPARE(QString::fromStdString(d.text), date);
    // Repeats oddMeasure for text that is not bold: "Saturday" is 17 wide and starts at 552 - 8.5
    // = 543.5.
    QCOMPARE(w.x1, 552 - (2.0 * weekday.size() + 1) / 2);
    QCOMPARE(d.x1, 552 - (2.0 * date.size() + 1) / 2);
}

void TestViewLayouts::eraseCoversTheWholeErrorBox()
{
    RecordingCanvas c(oddMeasure);
    drawDateErrorBox(c);
    // A copy, taken before reset() empties the canvas for the eraser's own op.
    const auto drawn = c.ops();
    c.reset();
    eraseDateErrorBox(c);
    QCOMPARE(int(c.ops().size()), 1);
    const Box erase = extent(c.ops()[0]);
    // Checks each op and not just the panel, because the shadow sticks out to the right and below:
    // it reaches (592, 238) while the panel ends at (584, 224).
    for (const CanvasOp &op : drawn) {
        const Box b = extent(op);
        QVERIFY2(b.left >= erase.left && b.top >= erase.top && b.right <= erase.right
                         && b.bottom <= erase.bottom,
                 qPrintable(QStringLiteral("left behind: op %1 (%2, %3)-(%4, %5)")
                                    .arg(int(op.kind))
                                    .arg(b.left)
                                    .arg(b.top)
                                    .arg(b.right)
                                    .arg(b.bottom)));
    }
}

// The plot frame has no row here: its right panel reaches x 629, beyond the idle clear's right
// edge at 610.
void TestViewLayouts::idleClearCoversThePanelViews_data()
{
    QTest::addColumn<int>("view");
    QTest::newRow("information") << int(Information);
    QTest::newRow("date view") << int(DateView);
    QTest::newRow("error box") << int(ErrorBox);
}

// A repaint of the idle view must blank whatever panel the view before it left.
void TestViewLayouts::idleClearCoversThePanelViews()
{
    QFETCH(int, view);
    const RecordingCanvas painted = paintedCanvas(View(view));
    // The temporary canvas lasts until the end of this statement, which is enough because extent()
    // returns its Box by value.
    const Box clear = extent(paintedCanvas(Idle).ops()[0]);
    for (const CanvasOp &op : painted.ops()) {
        const Box b = extent(op);
        QVERIFY(b.left >= clear.left && b.top >= clear.top && b.right <= clear.right
                && b.bottom <= clear.bottom);
    }
}

// Runs without a GUI application, so no display is needed; the recording canvas and oddMeasure
// take the place of a real window and real fonts.
QTEST_GUILESS_MAIN(TestViewLayouts)
#include "tst_viewlayouts.moc"
