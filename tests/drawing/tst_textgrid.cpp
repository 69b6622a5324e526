// SPDX-License-Identifier: GPL-3.0-or-later
// Text on the character grid, clearing and the shadowed panel, on a
// recording canvas.
#include "drawing/textgrid.h"
#include "support/recordingcanvas.h"

#include <QtTest>

using namespace kel;

namespace {

// Odd widths, so that a centred text keeps a half unit.
double oddMeasure(const std::string &text, double, bool)
{
    // The size and bold arguments are ignored, so a width depends on the character count alone: 12
    // characters give 25 and 4 give 9. It is always odd, and half of it ends in .5, which would
    // expose any rounding in the centring.
    return 2.0 * text.size() + 1;
}

// The data table stores these as int and printing() casts them back, so the values only have to
// agree within this file.
enum Align { Left, Centred, Right };

// Lets one data table drive all three print functions. They share an argument order, with the row
// before the column, and differ only in which point of the text lies on the column's left edge.
void print(Canvas &c, Align align, PaletteColour colour, double row, double column,
           const std::string &text)
{
    switch (align) {
    case Left:
        printAtCell(c, colour, row, column, text);
        break;
    case Centred:
        printCentredAtCell(c, colour, row, column, text);
        break;
    case Right:
        printRightAtCell(c, colour, row, column, text);
        break;
    }
}

// Edges in canvas units, with y growing downwards, so top is the smaller y.
struct Box
{
    double left, top, right, bottom;
};

// Gives the area an operation really paints, not just its nominal corners. Taking min and max
// makes the result independent of the order in which the corners were given.
Box extent(const CanvasOp &op)
{
    // An outline is stroked along its edge, so half the line width falls outside the rectangle: a
    // width of 2 reaches 1 unit further on each side. A fill ends at its corners.
    const double spread = op.kind == CanvasOp::OutlineRect ? op.lineWidth / 2.0 : 0;
    return {std::min(op.x1, op.x2) - spread, std::min(op.y1, op.y2) - spread,
            std::max(op.x1, op.x2) + spread, std::max(op.y1, op.y2) + spread};
}

} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name plus
// _data, so both names must change together. Every test builds its own canvas, so no state passes
// from one test or data row to the next.
class TestTextGrid : public QObject
{
    Q_OBJECT
private slots:
    void palette_data();
    void palette();
    void printing_data();
    void printing();
    void textColourStaysAtTheLastColour();
    void printingLeavesTheFontAlone();
    void clearTextArea_data();
    void clearTextArea();
    void panel_data();
    void panel();
    void panelRestoresWidthOne_data();
    void panelRestoresWidthOne();
    void clearOfTheSamePlaceErasesThePanel_data();
    void clearOfTheSamePlaceErasesThePanel();
};

// Among 0 to 7 the components in use are 128, except for light grey at 192. From 9 on they are
// 255, and dark grey is 128 throughout. The number in a row name is only a label; the enumerator
// picks the colour.
void TestTextGrid::palette_data()
{
    QTest::addColumn<PaletteColour>("colour");
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::newRow("0 black") << PaletteColour::Black << 0 << 0 << 0;
    QTest::newRow("1 blue") << PaletteColour::Blue << 0 << 0 << 128;
    QTest::newRow("2 green") << PaletteColour::Green << 0 << 128 << 0;
    QTest::newRow("3 cyan") << PaletteColour::Cyan << 0 << 128 << 128;
    QTest::newRow("4 red") << PaletteColour::Red << 128 << 0 << 0;
    QTest::newRow("5 magenta") << PaletteColour::Magenta << 128 << 0 << 128;
    QTest::newRow("6 brown") << PaletteColour::Brown << 128 << 128 << 0;
    QTest::newRow("7 light grey") << PaletteColour::LightGrey << 192 << 192 << 192;
    QTest::newRow("8 dark grey") << PaletteColour::DarkGrey << 128 << 128 << 128;
    QTest::newRow("9 light blue") << PaletteColour::LightBlue << 0 << 0 << 255;
    QTest::newRow("10 light green") << PaletteColour::LightGreen << 0 << 255 << 0;
    QTest::newRow("11 light cyan") << PaletteColour::LightCyan << 0 << 255 << 255;
    QTest::newRow("12 light red") << PaletteColour::LightRed << 255 << 0 << 0;
    QTest::newRow("13 light magenta") << PaletteColour::LightMagenta << 255 << 0 << 255;
    QTest::newRow("14 yellow") << PaletteColour::Yellow << 255 << 255 << 0;
    QTest::newRow("15 white") << PaletteColour::White << 255 << 255 << 255;
}

void TestTextGrid::palette()
{
    QFETCH(PaletteColour, colour);
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The casts are needed because brace initialisation rejects narrowing from int.
    QCOMPARE(paletteColour(colour), (Rgb {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)}));
}

// Cells are 8 wide and 14 high and count from 1, so the anchor is x = (column - 1) * 8 and y =
// (row - 1) * 14. Row 12.5, column 58 gives 57 * 8 = 456 and 11.5 * 14 = 161.
void TestTextGrid::printing_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<PaletteColour>("colour");
    QTest::addColumn<double>("row");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    QTest::newRow("at cell: first cell is the origin")
            << int(Left) << PaletteColour::White << 1.0 << 1.0 << "a" << 0.0 << 0.0;
    QTest::newRow("at cell: whole cell")
            << int(Left) << PaletteColour::White << 2.0 << 15.0 << "Physical" << 112.0 << 14.0;
    QTest::newRow("at cell: half a row") << int(Left) << PaletteColour::Blue << 12.5 << 58.0
                                         << "Please adjust. " << 456.0 << 161.0;
    QTest::newRow("at cell: quarter rows")
            << int(Left) << PaletteColour::LightCyan << 19.25 << 61.0 << "Small" << 480.0 << 255.5;
    QTest::newRow("at cell: half a column")
            << int(Left) << PaletteColour::White << 10.0 << 41.5 << "," << 324.0 << 126.0;
    // The anchor is 39.5 * 8 = 316 and the text is 25 wide, so it starts at 303.5. Rounding to a
    // whole unit would fail here.
    QTest::newRow("centred: on the column's left edge, half kept")
            << int(Centred) << PaletteColour::Yellow << 7.75 << 40.5 << "CHANGE DATES"
            << 316 - 25 / 2.0 << 94.5;
    QTest::newRow("centred: whole column") << int(Centred) << PaletteColour::Yellow << 2.0 << 70.0
                                           << "Birth Date:" << 552 - 23 / 2.0 << 14.0;
    QTest::newRow("right: ends at the column's left edge")
            << int(Right) << PaletteColour::Black << 6.0 << 5.0 << "High" << 32 - 9.0 << 70.0;
    // The anchor is 0 and the text is 9 wide, so x is -9; the position must not be clamped to the
    // window.
    QTest::newRow("right: may start left of the window")
            << int(Right) << PaletteColour::Red << 1.0 << 1.0 << "Crit" << -9.0 << 0.0;
}

void TestTextGrid::printing()
{
    QFETCH(int, align);
    QFETCH(PaletteColour, colour);
    QFETCH(double, row);
    QFETCH(double, column);
    QFETCH(QString, text);
    RecordingCanvas c(oddMeasure);
    print(c, Align(align), colour, row, column, text.toStdString());
    QCOMPARE(int(c.ops().size()), 1);
    const CanvasOp &op = c.ops()[0];
    QCOMPARE(int(op.kind), int(CanvasOp::Text));
    QCOMPARE(QString::fromStdString(op.text), text);
    // QTEST compares with the named column of the current data row, so x and y need no QFETCH.
    QTEST(op.x1, "x");
    QTEST(op.y1, "y");
    QCOMPARE(op.colour, paletteColour(colour));
    // The line is not ended: the position waits just after the text.
    QCOMPARE(c.x(), op.x1 + oddMeasure(text.toStdString(), 0, false));
    QCOMPARE(c.y(), op.y1);
}

void TestTextGrid::textColourStaysAtTheLastColour()
{
    RecordingCanvas c(oddMeasure);
    printAtCell(c, PaletteColour::Red, 1, 1, "a");
    printCentredAtCell(c, PaletteColour::LightCyan, 2, 10, "b");
    QCOMPARE(c.textColour(), paletteColour(PaletteColour::LightCyan));
    printRightAtCell(c, PaletteColour::Yellow, 3, 10, "c");
    QCOMPARE(c.textColour(), paletteColour(PaletteColour::Yellow));
    // A text written straight after continues in that colour.
    c.writeText("d");
    QCOMPARE(c.ops().back().colour, paletteColour(PaletteColour::Yellow));
    // The third operation is the right-aligned "c", 3 wide and ending at 9 * 8 = 72, so "d" has to
    // start at 72.
    QCOMPARE(c.ops().back().x1, c.ops()[2].x2);
}

void TestTextGrid::printingLeavesTheFontAlone()
{
    RecordingCanvas c(oddMeasure);
    c.setFontSize(7.5);
    c.setBold(true);
    c.setLineWidth(2);
    printCentredAtCell(c, PaletteColour::Blue, 1, 10, "abc");
    // The recorded operation shows that the caller's font was used for the text itself; the checks
    // on the canvas show that it is still set afterwards.
    QCOMPARE(c.ops()[0].fontSize, 7.5);
    QVERIFY(c.ops()[0].bold);
    QCOMPARE(c.fontSize(), 7.5);
    QCOMPARE(c.lineWidth(), 2);
}

// The cleared area is larger than the cells named: 2 units more at the left and top, 18 at the
// right and 30 at the bottom. That leaves room for a panel's border and its shadow, which is
// offset by one cell.
void TestTextGrid::clearTextArea_data()
{
    QTest::addColumn<double>("row");
    QTest::addColumn<double>("column");
    QTest::addColumn<double>("rows");
    QTest::addColumn<double>("columns");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("x2");
    QTest::addColumn<double>("y2");
    QTest::newRow("idle view: beyond the bottom of the window")
            << 1.0 << 5.0 << 25.0 << 70.0 << 30.0 << -2.0 << 610.0 << 380.0;
    QTest::newRow("date-error box")
            << 8.0 << 55.0 << 13.0 << 19.0 << 430.0 << 96.0 << 602.0 << 310.0;
    QTest::newRow("one cell at the origin")
            << 1.0 << 1.0 << 1.0 << 1.0 << -2.0 << -2.0 << 26.0 << 44.0;
    // The cells span 20 to 36 across and 21 to 35 down; with the margins this becomes 18 to 54 and
    // 19 to 65.
    QTest::newRow("fractional cells") << 2.5 << 3.5 << 1.0 << 2.0 << 18.0 << 19.0 << 54.0 << 65.0;
}

void TestTextGrid::clearTextArea()
{
    QFETCH(double, row);
    QFETCH(double, column);
    QFETCH(double, rows);
    QFETCH(double, columns);
    RecordingCanvas c;
    // A background other than white shows that the fill takes the canvas's own background and not
    // a fixed colour.
    const Rgb paper {255, 255, 224};
    c.setBackground(paper);
    // The qualifier is required: inside this class the plain name finds the test slot, which takes
    // no arguments.
    kel::clearTextArea(c, row, column, rows, columns);
    QCOMPARE(int(c.ops().size()), 1);
    const CanvasOp &op = c.ops()[0];
    QCOMPARE(int(op.kind), int(CanvasOp::FillRect));
    QTEST(op.x1, "x1");
    QTEST(op.y1, "y1");
    QTEST(op.x2, "x2");
    QTEST(op.y2, "y2");
    QCOMPARE(op.colour, paper);
}

void TestTextGrid::panel_data()
{
    QTest::addColumn<PaletteColour>("border");
    QTest::addColumn<PaletteColour>("fill");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("x0");
    QTest::addColumn<double>("y0");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    // Row 8, column 55 starts at 54 * 8 = 432 and 7 * 14 = 98. Adding 19 * 8 = 152 and 9 * 14 =
    // 126 gives the far corner at 584, 224.
    QTest::newRow("date-error box") << PaletteColour::Red << PaletteColour::Yellow << 8 << 55 << 9
                                    << 19 << 432.0 << 98.0 << 584.0 << 224.0;
    QTest::newRow("information panel") << PaletteColour::LightRed << PaletteColour::Blue << 3 << 10
                                       << 21 << 62 << 72.0 << 28.0 << 568.0 << 322.0;
    QTest::newRow("top-left cell") << PaletteColour::Black << PaletteColour::White << 1 << 1 << 1
                                   << 1 << 0.0 << 0.0 << 8.0 << 14.0;
    // The shadow then ends at 648, past the right edge at 639: clipped, not moved.
    QTest::newRow("last columns: shadow runs past the edge")
            << PaletteColour::LightRed << PaletteColour::Blue << 20 << 75 << 3 << 6 << 592.0
            << 266.0 << 640.0 << 308.0;
}

void TestTextGrid::panel()
{
    QFETCH(PaletteColour, border);
    QFETCH(PaletteColour, fill);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, height);
    QFETCH(int, width);
    QFETCH(double, x0);
    QFETCH(double, y0);
    QFETCH(double, x1);
    QFETCH(double, y1);
    RecordingCanvas c;
    drawPanel(c, border, fill, row, column, height, width);
    const auto &ops = c.ops();
    QCOMPARE(int(ops.size()), 3);

    // The shadow first, so that the panel covers all of it but an L.
    QCOMPARE(int(ops[0].kind), int(CanvasOp::FillRect));
    QCOMPARE(ops[0].colour, paletteColour(PaletteColour::DarkGrey));
    // The shadow has the panel's size, moved one cell right and down, so a strip 8 wide at the
    // right and 14 high at the bottom stays visible.
    QCOMPARE(ops[0].x1, x0 + 8);
    QCOMPARE(ops[0].y1, y0 + 14);
    QCOMPARE(ops[0].x2, x1 + 8);
    QCOMPARE(ops[0].y2, y1 + 14);

    QCOMPARE(int(ops[1].kind), int(CanvasOp::FillRect));
    QCOMPARE(ops[1].colour, paletteColour(fill));
    QCOMPARE(ops[1].x1, x0);
    QCOMPARE(ops[1].y1, y0);
    QCOMPARE(ops[1].x2, x1);
    QCOMPARE(ops[1].y2, y1);

    // The border comes last because half of its line lies inside the panel, where a later fill
    // would paint over it.
    QCOMPARE(int(ops[2].kind), int(CanvasOp::OutlineRect));
    QCOMPARE(ops[2].colour, paletteColour(border));
    QCOMPARE(ops[2].lineWidth, 2);
    QCOMPARE(ops[2].style, LineStyle::Solid);
    QCOMPARE(ops[2].x1, x0);
    QCOMPARE(ops[2].y1, y0);
    QCOMPARE(ops[2].x2, x1);
    QCOMPARE(ops[2].y2, y1);
}

// The width afterwards is a fixed 1, not the caller's earlier value. Starting at 1 cannot tell the
// two apart; starting at 2 or 3 can.
void TestTextGrid::panelRestoresWidthOne_data()
{
    QTest::addColumn<int>("before");
    QTest::newRow("width 1 before") << 1;
    QTest::newRow("width 2 before") << 2;
    QTest::newRow("width 3 before") << 3;
}

void TestTextGrid::panelRestoresWidthOne()
{
    QFETCH(int, before);
    RecordingCanvas c;
    c.setLineWidth(before);
    drawPanel(c, PaletteColour::LightRed, PaletteColour::Blue, 7, 31, 11, 19);
    // Index 2 is the outline, after the shadow and the fill.
    QCOMPARE(c.ops()[2].lineWidth, 2);
    QCOMPARE(c.lineWidth(), 1);
}

void TestTextGrid::clearOfTheSamePlaceErasesThePanel_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("width");
    QTest::newRow("date-error box") << 8 << 55 << 9 << 19;
    QTest::newRow("date view panel") << 7 << 31 << 11 << 19;
    // The tightest case to follow by hand: the border spans -1 to 9 by -1 to 15 and the shadow 8
    // to 16 by 14 to 28, all within the cleared -2 to 26 by -2 to 44.
    QTest::newRow("one cell") << 1 << 1 << 1 << 1;
}

// A panel is erased by clearing the cells it was drawn on, border and
// shadow included; nothing of it may be left at the edges.
void TestTextGrid::clearOfTheSamePlaceErasesThePanel()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, height);
    QFETCH(int, width);
    RecordingCanvas c;
    drawPanel(c, PaletteColour::Red, PaletteColour::Yellow, row, column, height, width);
    // Takes the same row, column, height and width as the panel; the caller adds nothing for
    // border or shadow, since the clearing brings its own margins.
    kel::clearTextArea(c, row, column, height, width);
    const Box clear = extent(c.ops().back());
    // The first three operations are the panel's and the last is the clearing, so the index in a
    // failure message names the part left over: 0 shadow, 1 fill, 2 border.
    for (int i = 0; i < 3; ++i) {
        const Box b = extent(c.ops()[i]);
        QVERIFY2(b.left >= clear.left && b.top >= clear.top && b.right <= clear.right
                         && b.bottom <= clear.bottom,
                 qPrintable(QStringLiteral("op %1 of the panel is left").arg(i)));
    }
}

// Supplies a main without a GUI application, which is enough because the drawing only goes to a
// recording canvas. The moc include after it is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TestTextGrid)
#include "tst_textgrid.moc"
