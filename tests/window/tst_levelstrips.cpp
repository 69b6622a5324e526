// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's level lines are blitted from strips Qt's pen stroked once. A
// line blitted under a region, onto a kept image or across a whole render
// must paint the pixels Qt's own stroke of that line gives, wherever the
// region cuts it, under its command's clip, at either pixel ratio, and
// beside other lines of the same length that differ in one thing only.
// Under a small region every command is replayed a region rectangle at a
// time; together the pieces must paint what the whole list paints there,
// also when one replay needs more strips than the canvas keeps.
#include "pixeldiff.h"
#include "window/qtcanvas.h"

#include <QPainter>
#include <QtTest>

using namespace kel;
using kel::test::firstDifference;

namespace {

const Rgb White {255, 255, 255};
const Rgb Blue {0, 0, 255};
const Rgb Green {0, 160, 0};
const Rgb Red {255, 0, 0};

struct Drawing
{
    LineStyle style;
    int width;
    bool steep;
    bool clipped;
    int length = 0; // along, in logical units; 0 for a line across the area
};

// The line under test, and beside it lines of its length that differ from
// it in direction, colour, style or width (each needs a strip of its own).
void draw(QtCanvas &canvas, const Drawing &d)
{
    canvas.fillRect(0, 0, LogicalRight, LogicalBottom, White);
    const auto line = [&](double offset, bool reversed, Rgb colour, LineStyle style, int width) {
        canvas.setLineStyle(style);
        canvas.setLineWidth(width);
        double x1 = 37, y1 = 60 + offset, x2 = 601, y2 = y1;
        if (d.steep) {
            x1 = 60 + offset;
            y1 = 23;
            x2 = x1;
            y2 = 331;
        }
        if (d.length > 0)
            (d.steep ? y2 : x2) = (d.steep ? y1 : x1) + d.length;
        if (reversed)
            canvas.line(x2, y2, x1, y1, colour);
        else
            canvas.line(x1, y1, x2, y2, colour);
    };
    const LineStyle other = d.style == LineStyle::Solid ? LineStyle::Dotted : LineStyle::Solid;
    if (d.clipped)
        canvas.setClip(100, 40, 300, 200);
    line(0, false, Blue, d.style, d.width);
    canvas.clearClip();
    line(20, true, Blue, d.style, d.width);
    line(40, false, Green, d.style, d.width);
    line(60, false, Blue, other, d.width);
    line(80, false, Blue, d.style, d.width == 1 ? 3 : 1);
    // A slanted line beside them, stroked as before.
    canvas.setLineStyle(d.style);
    canvas.line(10, 300, 630, 280, Red);
}

} // namespace

class TestLevelStrips : public QObject
{
    Q_OBJECT
private slots:
    void blittedLinesAreQtsStrokes_data();
    void blittedLinesAreQtsStrokes();
    void smallRegionReplaysEveryKindAsWhole_data();
    void smallRegionReplaysEveryKindAsWhole();
    void moreLinesThanStripsKept();
};

void TestLevelStrips::blittedLinesAreQtsStrokes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("steep");
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRegion>("region");
    QTest::addColumn<int>("length");

    const int solid = int(LineStyle::Solid), dotted = int(LineStyle::Dotted);
    // Thin columns and a strip across, under a quarter of the area: drawn a
    // rectangle at a time.
    const QRegion columns = QRegion(QRect(36, 0, 3, 350)) + QRegion(QRect(205, 0, 4, 350))
            + QRegion(QRect(598, 0, 6, 350)) + QRegion(QRect(0, 57, 640, 5));
    const QRegion rows = QRegion(QRect(0, 20, 640, 4)) + QRegion(QRect(0, 150, 640, 3))
            + QRegion(QRect(0, 328, 640, 6)) + QRegion(QRect(55, 0, 9, 350));
    // Most of the area, in several rectangles: drawn under the region.
    const QRegion large = QRegion(QRect(0, 0, 340, 350)) + QRegion(QRect(341, 100, 299, 250));
    const QRegion one(QRect(120, 50, 101, 101));

    struct Row
    {
        const char *name;
        int style, width;
        bool steep, clipped;
        double ratio;
        QRegion region;
        int length = 0;
    };
    // Over the start, the middle and the end of a line 31 or 32 long: lines
    // from 32 pixels on are drawn from strips, shorter ones stroked.
    const QRegion shortLine = QRegion(QRect(36, 0, 3, 350)) + QRegion(QRect(52, 0, 2, 350))
            + QRegion(QRect(67, 0, 4, 350));
    const Row table[] = {
            {"solid flat, thin columns over its ends and middle", solid, 1, false, false, 1,
             columns},
            {"dotted flat, thin columns over its ends and middle", dotted, 1, false, false, 1,
             columns},
            {"dotted flat 3 wide, thin columns", dotted, 3, false, false, 1, columns},
            {"solid flat 3 wide, one rectangle", solid, 3, false, false, 1, one},
            {"dotted flat, most of the area", dotted, 1, false, false, 1, large},
            {"solid steep, rows over its ends and middle", solid, 1, true, false, 1, rows},
            {"dotted steep, rows over its ends and middle", dotted, 1, true, false, 1, rows},
            {"dotted steep 3 wide, rows", dotted, 3, true, false, 1, rows},
            {"dotted steep 3 wide, most of the area", dotted, 3, true, false, 1, large},
            {"dotted flat under its clip, thin columns", dotted, 1, false, true, 1, columns},
            {"solid steep 3 wide under its clip, rows", solid, 3, true, true, 1, rows},
            {"dotted flat under its clip, one rectangle across the clip", dotted, 3, false, true, 1,
             one},
            {"dotted flat 3 wide at ratio 2, thin columns", dotted, 3, false, false, 2, columns},
            {"dotted steep at ratio 2 under its clip, rows", dotted, 1, true, true, 2, rows},
            {"dotted flat 32 long, the shortest from a strip", dotted, 1, false, false, 1,
             shortLine, 32},
            {"dotted flat 31 long, one short of a strip", dotted, 1, false, false, 1, shortLine, 31},
            {"solid flat 3 wide, 32 long", solid, 3, false, false, 1, shortLine, 32},
    };
    for (const Row &r : table)
        QTest::newRow(r.name) << r.style << r.width << r.steep << r.clipped << r.ratio << r.region
                              << r.length;
}

void TestLevelStrips::blittedLinesAreQtsStrokes()
{
    QFETCH(int, style);
    QFETCH(int, width);
    QFETCH(bool, steep);
    QFETCH(bool, clipped);
    QFETCH(double, ratio);
    QFETCH(QRegion, region);
    QFETCH(int, length);
    const Drawing d {LineStyle(style), width, steep, clipped, length};
    // Regions are given at ratio 1; the device is twice as large at 2.
    const int scale = int(ratio);
    QRegion deviceRegion;
    for (const QRect &r : region)
        deviceRegion += QRect(r.topLeft() * scale, r.size() * scale);

    QImage reference(640 * scale, 350 * scale, QImage::Format_RGB32);
    QtCanvas stroked;
    stroked.setLevelStrips(false);
    stroked.setTarget(&reference, 96, ratio);
    draw(stroked, d);
    stroked.flush();
    const QImage want = stroked.render();
    QCOMPARE(want, reference);

    QImage kept(reference.size(), QImage::Format_RGB32);
    QtCanvas canvas;
    canvas.setTarget(&kept, 96, ratio);
    draw(canvas, d);
    canvas.flush();
    const QString onKept = firstDifference(kept, want, QRect(QPoint(0, 0), want.size()));
    QVERIFY2(onKept.isEmpty(), qPrintable(QStringLiteral("drawn on a kept image: ") + onKept));
    const QString whole = firstDifference(canvas.render(), want, QRect(QPoint(0, 0), want.size()));
    QVERIFY2(whole.isEmpty(), qPrintable(QStringLiteral("rendered whole: ") + whole));

    QImage replayed(want.size(), QImage::Format_RGB32);
    replayed.fill(Qt::magenta);
    {
        QPainter p(&replayed);
        canvas.replay(p, deviceRegion);
    }
    const QString under = firstDifference(replayed, want, deviceRegion);
    QVERIFY2(under.isEmpty(), qPrintable(QStringLiteral("replayed under the region: ") + under));
}

void TestLevelStrips::smallRegionReplaysEveryKindAsWhole_data()
{
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<QRegion>("region");
    // Marker-like columns through everything, and a strip across the texts
    // and the outline, which the columns cut into several rectangles.
    const QRegion columns = QRegion(QRect(95, 0, 4, 350)) + QRegion(QRect(168, 0, 5, 350))
            + QRegion(QRect(301, 0, 3, 350));
    const QRegion strip = columns + QRegion(QRect(0, 118, 640, 30));
    QTest::newRow("columns") << false << columns;
    QTest::newRow("columns and a strip") << false << strip;
    QTest::newRow("columns, all under a clip") << true << columns;
    QTest::newRow("columns and a strip, all under a clip") << true << strip;
}

void TestLevelStrips::smallRegionReplaysEveryKindAsWhole()
{
    QFETCH(bool, clipped);
    QFETCH(QRegion, region);
    QImage target(640, 350, QImage::Format_RGB32);
    QtCanvas canvas;
    canvas.setTarget(&target, 96, 1);
    canvas.fillRect(0, 0, LogicalRight, LogicalBottom, White);
    if (clipped)
        canvas.setClip(97, 60, 302, 300);
    canvas.fillRect(50, 40, 400, 200, Green);
    canvas.setLineWidth(3);
    canvas.outlineRect(90, 100, 320, 140, Red);
    canvas.setLineWidth(1);
    canvas.line(40, 20, 600, 330, Blue);
    canvas.line(600, 25, 40, 300, Red);
    canvas.setLineStyle(LineStyle::Dotted);
    canvas.line(20, 250, 620, 250, Blue);
    canvas.setLineStyle(LineStyle::Solid);
    canvas.setPoint(96, 180, Blue);
    canvas.setTextColour(Blue);
    canvas.setFontSize(10);
    canvas.setPosition(80, 120);
    canvas.writeText("Tuesday 12");
    // Larger than Qt caches glyphs: drawn from the canvas's glyph images.
    canvas.setFontSize(60);
    canvas.setPosition(150, 150);
    canvas.writeText("Wed 13");
    canvas.flush();
    const QImage whole = canvas.render();
    QVERIFY(whole != QImage(whole.size(), whole.format()));

    QImage replayed(whole.size(), QImage::Format_RGB32);
    replayed.fill(Qt::magenta);
    {
        QPainter p(&replayed);
        canvas.replay(p, region);
    }
    const QString under = firstDifference(replayed, whole, region);
    QVERIFY2(under.isEmpty(), qPrintable(under));
}

void TestLevelStrips::moreLinesThanStripsKept()
{
    // Each line a length of its own: more strips than are kept, so the
    // cache is emptied while one replay still draws from strips it got.
    QImage target(640, 350, QImage::Format_RGB32);
    QtCanvas canvas;
    canvas.setTarget(&target, 96, 1);
    QtCanvas stroked;
    stroked.setLevelStrips(false);
    stroked.setTarget(&target, 96, 1);
    for (QtCanvas *c : {&canvas, &stroked}) {
        c->fillRect(0, 0, LogicalRight, LogicalBottom, White);
        for (int i = 0; i < 330; ++i) {
            c->setLineStyle(i % 2 ? LineStyle::Dotted : LineStyle::Solid);
            const double y = 10 + i;
            c->line(300 - 0.9 * i, y, 340 + 0.9 * i, y, i % 3 ? Blue : Red);
        }
        c->flush();
    }
    const QImage want = stroked.render();
    const QRegion region = QRegion(QRect(30, 0, 6, 350)) + QRegion(QRect(301, 0, 4, 350))
            + QRegion(QRect(580, 0, 8, 350));
    for (int pass = 0; pass < 2; ++pass) {
        QImage replayed(want.size(), QImage::Format_RGB32);
        replayed.fill(Qt::magenta);
        {
            QPainter p(&replayed);
            canvas.replay(p, region);
        }
        const QString under = firstDifference(replayed, want, region);
        QVERIFY2(under.isEmpty(), qPrintable(under));
    }
}

QTEST_MAIN(TestLevelStrips)
#include "tst_levelstrips.moc"
