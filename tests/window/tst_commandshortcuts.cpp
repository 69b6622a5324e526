// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcuts a marker step takes through the command list and the canvas:
// a line that can cover nothing is not looked up in the list, a fill looks
// closely only from the first command it covers, changed rectangles within
// others are left out, the commands meeting a region are found from its
// rectangles taken once, and a text measured for its box is not laid out
// again when written. Each must keep, drop, report and draw exactly what
// the long way does.
#include "window/commandlist.h"
#include "window/qtcanvas.h"

#include <QtTest>

using namespace kel;

Q_DECLARE_METATYPE(kel::DrawCommand)

namespace {

using Kind = DrawCommand::Kind;

const Rgb White {255, 255, 255};
const Rgb Black {0, 0, 0};
const QRect Device(0, 0, 1000, 800);

// A line of a geometry (its corners) over a device box of its own: a line
// drawn under a clip keeps its geometry and gets a narrower box.
DrawCommand lineOver(const QRect &geometry, const QRect &box, Rgb colour = Black)
{
    DrawCommand c {Kind::Line,
                   LineStyle::Solid,
                   1,
                   double(geometry.left()),
                   double(geometry.top()),
                   double(geometry.right()),
                   double(geometry.bottom()),
                   colour,
                   {},
                   {}};
    c.box = box;
    return c;
}

// A command of another kind over a box (its geometry).
DrawCommand boxed(Kind kind, const QRect &box, Rgb colour = Black)
{
    DrawCommand c = lineOver(box, box, colour);
    c.kind = kind;
    return c;
}

// The lines of the list, each as its box's left edge and width.
QStringList linesOf(const CommandList &list)
{
    QStringList s;
    for (const DrawCommand &c : list.commands())
        if (c.kind == Kind::Line)
            s << QStringLiteral("%1+%2").arg(c.box.left()).arg(c.box.width());
    return s;
}

QRegion regionOf(const std::vector<QRect> &rects)
{
    QRegion r;
    for (const QRect &d : rects)
        r += d;
    return r;
}

// A curve segment across x 100..129, and the same one under a marker's
// clip at x 110 (one pixel wide), at 140 (beside it) and on a new space
// twice as large.
const QRect Segment(100, 40, 30, 20);
const QRect Column(110, 40, 1, 20);
const QRect Beside(140, 40, 30, 20);

} // namespace

class TestCommandShortcuts : public QObject
{
    Q_OBJECT
private slots:
    // Steps of lines of one geometry, then the same line unclipped: which
    // lines the list keeps. A shortcut that wrongly decides "covers nothing"
    // keeps a line that the whole line covers.
    void linesCoverAsBefore_data()
    {
        QTest::addColumn<QList<QRect>>("boxes");
        QTest::addColumn<bool>("newSpace");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("the clipped segment covers nothing, the whole one covers both")
                << QList<QRect> {Segment, Column} << false << QStringList {"100+30"};
        QTest::newRow("a second box of the geometry, apart from the first, is covered")
                << QList<QRect> {Beside, Column} << false << QStringList {"140+30", "100+30"};
        QTest::newRow("its twin and a clipped one among others")
                << QList<QRect> {Beside, Segment, Column} << false
                << QStringList {"140+30", "100+30"};
        QTest::newRow("after a new space, the boxes of that space count")
                << QList<QRect> {Segment} << true << QStringList {"200+60"};
    }
    void linesCoverAsBefore()
    {
        QFETCH(QList<QRect>, boxes);
        QFETCH(bool, newSpace);
        QFETCH(QStringList, kept);
        CommandList list;
        list.clear(White, Device);
        for (const QRect &b : boxes)
            list.add(lineOver(Segment, b), Device);
        QRect whole = Segment;
        if (newSpace) {
            const auto twice = [](const QRect &r) {
                return QRect(r.left() * 2, r.top() * 2, r.width() * 2, r.height() * 2);
            };
            list.rebox([&](const DrawCommand &c) { return twice(c.box); }, Device);
            whole = twice(Segment);
        }
        list.takeDirty();
        list.add(lineOver(Segment, whole), Device);
        QCOMPARE(linesOf(list), kept);
    }

    // A line's covered twin leaves, and the twin rule reports only what lay
    // on it, after one of its geometry was dropped by a fill and the list's
    // bounds for that geometry were left as they were.
    void twinFoundAfterOneOfItsGeometryWent()
    {
        CommandList list;
        list.clear(White, Device);
        list.add(lineOver(Segment, Column), Device);
        list.add(lineOver(Segment, Segment), Device);
        list.add(boxed(Kind::Fill, QRect(105, 30, 10, 40)), Device); // drops the clipped one
        list.add(boxed(Kind::Point, QRect(120, 50, 1, 1)), Device);
        list.takeDirty();
        list.add(lineOver(Segment, Segment), Device);
        QCOMPARE(linesOf(list), QStringList {"100+30"});
        QCOMPARE(regionOf(list.takeDirty()), QRegion(QRect(105, 40, 10, 20)) + QRect(120, 50, 1, 1));
    }

    // A fill in the list's base colour is kept only where it meets a
    // command it does not cover; the commands before the first one it
    // covers are looked at only for that.
    void baseFillMeetingBeforeOrAfterWhatItCovers_data()
    {
        QTest::addColumn<QList<QRect>>("before");
        QTest::addColumn<QList<QRect>>("after");
        QTest::addColumn<bool>("kept");
        const QRect covered(10, 10, 5, 5);
        const QRect meeting(18, 0, 10, 11);
        const QRect apart(30, 0, 5, 5);
        QTest::newRow("meets one before the covered one")
                << QList<QRect> {meeting, covered} << QList<QRect> {} << true;
        QTest::newRow("meets one after the covered one")
                << QList<QRect> {covered, meeting} << QList<QRect> {} << true;
        QTest::newRow("meets none, covers one")
                << QList<QRect> {apart, covered} << QList<QRect> {} << false;
        QTest::newRow("meets one, covers none")
                << QList<QRect> {meeting} << QList<QRect> {apart} << true;
    }
    void baseFillMeetingBeforeOrAfterWhatItCovers()
    {
        QFETCH(QList<QRect>, before);
        QFETCH(QList<QRect>, after);
        QFETCH(bool, kept);
        // The one the fill covers is a point; the others are texts, which
        // cover nothing themselves.
        const QRect covered(10, 10, 5, 5);
        CommandList list;
        list.clear(White, Device);
        for (const QRect &b : before + after)
            list.add(boxed(b == covered ? Kind::Point : Kind::Text, b), Device);
        list.add(boxed(Kind::Fill, QRect(8, 8, 11, 11), White), Device);
        QCOMPARE(list.commands().back().kind == Kind::Fill, kept);
        for (const DrawCommand &c : list.commands())
            QVERIFY2(c.box != covered, "the covered point is dropped");
    }

    // The changed rectangles as taken: none within another while there are
    // few, and always every pixel that changed.
    void changedRectanglesWithinOthersLeftOut_data()
    {
        QTest::addColumn<QList<QRect>>("changes");
        QTest::addColumn<int>("apart"); // more rectangles apart from these
        QTest::addColumn<int>("given");
        const QRect column(110, 40, 3, 300);
        QTest::newRow("one within a column, after it")
                << QList<QRect> {column, QRect(111, 100, 1, 5)} << 0 << 1;
        QTest::newRow("one within a column, before it")
                << QList<QRect> {QRect(111, 100, 1, 5), column} << 0 << 1;
        QTest::newRow("the same one twice") << QList<QRect> {column, column} << 0 << 1;
        QTest::newRow("a chain, each within the next")
                << QList<QRect> {QRect(111, 100, 1, 5), QRect(110, 90, 3, 50), column} << 0 << 1;
        QTest::newRow("crossing, neither within the other")
                << QList<QRect> {column, QRect(100, 100, 50, 2)} << 0 << 2;
        QTest::newRow("32 in all: left out")
                << QList<QRect> {column, QRect(111, 100, 1, 5)} << 30 << 31;
        QTest::newRow("33 in all: all given on")
                << QList<QRect> {column, QRect(111, 100, 1, 5)} << 31 << 33;
    }
    void changedRectanglesWithinOthersLeftOut()
    {
        QFETCH(QList<QRect>, changes);
        QFETCH(int, apart);
        QFETCH(int, given);
        CommandList list;
        list.clear(White, Device);
        list.takeDirty();
        QRegion changed;
        for (int i = 0; i < apart; ++i)
            changes << QRect(500 + 3 * i, 700, 1, 1);
        for (const QRect &r : changes) {
            list.add(boxed(Kind::Text, r), Device);
            changed += r;
        }
        const std::vector<QRect> dirty = list.takeDirty();
        QCOMPARE(regionOf(dirty), changed);
        QCOMPARE(int(dirty.size()), given);
    }

    // The commands meeting a region of several rectangles, in order.
    void commandsMeetingARegionsRectangles_data()
    {
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("meets");
        QTest::newRow("within the first rectangle") << QRect(10, 10, 2, 2) << true;
        QTest::newRow("on the second's last pixel") << QRect(299, 199, 5, 5) << true;
        QTest::newRow("between them, within their bounds") << QRect(100, 100, 20, 20) << false;
        QTest::newRow("a pixel past the bounds") << QRect(300, 200, 5, 5) << false;
        QTest::newRow("across both") << QRect(0, 0, 400, 400) << true;
    }
    void commandsMeetingARegionsRectangles()
    {
        QFETCH(QRect, box);
        QFETCH(bool, meets);
        CommandList list;
        list.clear(White, Device);
        list.add(boxed(Kind::Text, QRect(0, 0, 1, 1)), Device);
        list.add(boxed(Kind::Text, box), Device);
        const QRegion region = QRegion(QRect(0, 0, 50, 50)) + QRect(250, 150, 50, 50);
        const std::vector<const DrawCommand *> got = list.meeting(region);
        QCOMPARE(int(got.size()), meets ? 2 : 1);
        QCOMPARE(got.front()->box, QRect(0, 0, 1, 1));
        if (meets)
            QCOMPARE(got.back()->box, box);
        QVERIFY(list.meeting(QRegion()).empty());
    }

    // The union built in one go is the region the rectangles added one at
    // a time make, rectangle for rectangle (a region's form is unique, so
    // any other form would be a wrong one or one Qt does not expect).
    void unionBuiltInOneGo_data()
    {
        QTest::addColumn<QList<QRect>>("rects");
        const QRect column(110, 40, 3, 300);
        QTest::newRow("none") << QList<QRect> {};
        QTest::newRow("one") << QList<QRect> {column};
        QTest::newRow("an empty one among them") << QList<QRect> {column, QRect(5, 5, 0, 4)};
        QTest::newRow("crossing") << QList<QRect> {column, QRect(100, 100, 50, 2)};
        QTest::newRow("touching side by side")
                << QList<QRect> {QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)};
        QTest::newRow("touching one above the other, same spans")
                << QList<QRect> {QRect(0, 0, 10, 10), QRect(0, 10, 10, 10)};
        QTest::newRow("touching one above the other, other spans")
                << QList<QRect> {QRect(0, 0, 10, 10), QRect(2, 10, 10, 10)};
        QTest::newRow("same spans with a row between")
                << QList<QRect> {QRect(0, 0, 10, 10), QRect(0, 11, 10, 10)};
        QTest::newRow("a band that comes back to the spans above")
                << QList<QRect> {QRect(0, 0, 10, 30), QRect(20, 10, 5, 10)};
        QTest::newRow("within another, and twice")
                << QList<QRect> {column, QRect(111, 50, 1, 5), QRect(111, 50, 1, 5)};
        // A marker step's: the old column, the old and new label, box and
        // connector, the crossings, the new column.
        QTest::newRow("a marker step") << QList<QRect> {
                QRect(167, 142, 1, 764),  QRect(208, 857, 193, 38), QRect(210, 851, 196, 52),
                QRect(167, 877, 42, 1),   QRect(166, 849, 4, 59),   QRect(229, 857, 193, 38),
                QRect(231, 851, 196, 52), QRect(189, 877, 41, 1),   QRect(166, 522, 4, 4),
                QRect(188, 141, 4, 767)};
        for (const int n : {32, 33}) {
            QList<QRect> many;
            for (int i = 0; i < n; ++i)
                many << QRect(7 * i % 90, 11 * i % 70, 5 + i % 13, 3 + i % 7);
            QTest::newRow(qPrintable(QStringLiteral("%1 overlapping").arg(n))) << many;
        }
        // Seeded, so that every run tries the same ones.
        QRandomGenerator random(25);
        for (int row = 0; row < 40; ++row) {
            QList<QRect> some;
            const int n = 2 + row % 12;
            for (int i = 0; i < n; ++i)
                some << QRect(random.bounded(60), random.bounded(60), random.bounded(1, 30),
                              random.bounded(1, 30));
            QTest::newRow(qPrintable(QStringLiteral("random %1").arg(row))) << some;
        }
    }
    void unionBuiltInOneGo()
    {
        QFETCH(QList<QRect>, rects);
        QRegion added;
        for (const QRect &r : rects)
            added += r;
        const QRegion built = unionOf(std::vector<QRect>(rects.begin(), rects.end()));
        QCOMPARE(std::vector<QRect>(built.begin(), built.end()),
                 std::vector<QRect>(added.begin(), added.end()));
        QCOMPARE(built.boundingRect(), added.boundingRect());
        QCOMPARE(built, added);
    }

    // A text measured and then written in another font, or another text
    // written in the same one: the written text advances the pen as its own
    // font and text do.
    void textWrittenAfterAMeasure_data()
    {
        QTest::addColumn<QString>("measured");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<double>("size");
        QTest::addColumn<bool>("bold");
        const QString date = QStringLiteral("12/03/2024");
        QTest::newRow("the same text and font") << date << QStringList {date} << 10.0 << false;
        QTest::newRow("a larger font") << date << QStringList {date} << 20.0 << false;
        QTest::newRow("a bold font") << date << QStringList {date} << 10.0 << true;
        QTest::newRow("a longer text") << date << QStringList {date + "5"} << 10.0 << false;
        // The measure is the written text's only: an empty text after it
        // has no advance.
        QTest::newRow("the text, then an empty one")
                << date << QStringList {date, QString()} << 10.0 << false;
        QTest::newRow("the text twice") << date << QStringList {date, date} << 10.0 << false;
    }
    void textWrittenAfterAMeasure()
    {
        QFETCH(QString, measured);
        QFETCH(QStringList, written);
        QFETCH(double, size);
        QFETCH(bool, bold);
        const auto setUp = [&](QtCanvas &canvas) {
            canvas.setSpace(QSize(640, 480), 96, 1);
            canvas.setFontSize(size);
            canvas.setBold(bold);
        };
        // Each text's advance from a canvas that has measured nothing else.
        const auto advanceOf = [&](const QString &text) {
            QtCanvas fresh;
            setUp(fresh);
            return fresh.textWidth(text.toStdString());
        };
        const auto draw = [&](bool measureFirst, bool placed) {
            QtCanvas canvas;
            canvas.setSpace(QSize(640, 480), 96, 1);
            canvas.setBackground(White);
            canvas.clear();
            canvas.setFontSize(10);
            if (measureFirst)
                canvas.textWidth(measured.toStdString());
            setUp(canvas);
            canvas.setTextColour(Black);
            double x = 20;
            for (const QString &w : written) {
                if (placed || x == 20)
                    canvas.setPosition(x, 100);
                canvas.writeText(w.toStdString());
                x += advanceOf(w);
            }
            if (placed)
                canvas.setPosition(x, 100);
            canvas.writeText("|");
            return canvas.render();
        };
        // The bar stands where the texts end: at the advance of the first
        // measure it would stand elsewhere.
        QCOMPARE(draw(true, false), draw(false, true));
    }
};

QTEST_MAIN(TestCommandShortcuts)
#include "tst_commandshortcuts.moc"
