// SPDX-License-Identifier: GPL-3.0-or-later
// The retained command list on its own, with the device boxes given by hand:
// what it keeps, what a later command replaces, which device rectangles it
// reports as changed, and which commands it gives back for a region. The
// pictures these decisions must keep unchanged are checked against every
// command replayed in tst_retained and on the screen in tst_onscreen.
#include "window/commandlist.h"

#include <QtTest>

using namespace kel;

Q_DECLARE_METATYPE(kel::DrawCommand)
Q_DECLARE_METATYPE(kel::Rgb)

namespace {

using Kind = DrawCommand::Kind;

const Rgb White {255, 255, 255};
const Rgb Black {0, 0, 0};
const Rgb Blue {0, 0, 255};
const QRect Device(0, 0, 1000, 800);

// A command of a kind over a device box; lines and outlines take the box's
// corners as their geometry, so that two with one box are alike.
DrawCommand command(Kind kind, const QRect &box, Rgb colour = Black,
                    LineStyle style = LineStyle::Solid, int width = 1)
{
    DrawCommand c {kind,
                   style,
                   width,
                   double(box.left()),
                   double(box.top()),
                   double(box.right()),
                   double(box.bottom()),
                   colour,
                   {},
                   {}};
    if (kind == Kind::Text)
        c.text = QStringLiteral("Mon");
    c.box = box;
    return c;
}

// The kinds of the list in order, one letter each: f fill, o outline,
// l line, p point, t text.
QString kindsOf(const CommandList &list)
{
    QString s;
    for (const DrawCommand &c : list.commands())
        s += QLatin1Char("folpt"[static_cast<int>(c.kind)]);
    return s;
}

QRegion regionOf(const std::vector<QRect> &rects)
{
    QRegion r;
    for (const QRect &d : rects)
        r += d;
    return r;
}

} // namespace

class TestCommandList : public QObject
{
    Q_OBJECT

private slots:
    // What a command drops of the list before it. A fill drops whatever
    // lies inside its box, up to its edge and not one pixel past; a line or
    // outline drops only its own twin in geometry, width and style; text
    // drops nothing.
    void coveredCommandsAreDropped_data()
    {
        QTest::addColumn<DrawCommand>("first");
        QTest::addColumn<DrawCommand>("later");
        QTest::addColumn<QString>("kept");
        const QRect box(100, 100, 50, 20);
        const DrawCommand line = command(Kind::Line, box);
        QTest::newRow("a fill over a line up to its edge")
                << line << command(Kind::Fill, box, Blue) << QStringLiteral("f");
        QTest::newRow("a fill a pixel short of a line's edge")
                << line << command(Kind::Fill, box.adjusted(0, 0, -1, 0), Blue)
                << QStringLiteral("lf");
        QTest::newRow("a fill over text")
                << command(Kind::Text, box) << command(Kind::Fill, box.adjusted(-1, -1, 1, 1), Blue)
                << QStringLiteral("f");
        QTest::newRow("a point over a point")
                << command(Kind::Point, QRect(5, 5, 1, 1))
                << command(Kind::Point, QRect(5, 5, 1, 1), Blue) << QStringLiteral("p");
        QTest::newRow("a line over its twin in another colour")
                << line << command(Kind::Line, box, Blue) << QStringLiteral("l");
        QTest::newRow("a line over a wider line")
                << command(Kind::Line, box, Black, LineStyle::Solid, 2) << line
                << QStringLiteral("ll");
        QTest::newRow("a solid line over a dotted one")
                << command(Kind::Line, box, Black, LineStyle::Dotted) << line
                << QStringLiteral("ll");
        QTest::newRow("a line over an outline of its box")
                << command(Kind::Outline, box) << line << QStringLiteral("ol");
        QTest::newRow("an outline over its twin")
                << command(Kind::Outline, box) << command(Kind::Outline, box, Blue)
                << QStringLiteral("o");
        QTest::newRow("text over text")
                << command(Kind::Text, box) << command(Kind::Text, box) << QStringLiteral("tt");
        QTest::newRow("text over a fill")
                << command(Kind::Fill, box) << command(Kind::Text, box) << QStringLiteral("ft");
    }
    void coveredCommandsAreDropped()
    {
        QFETCH(DrawCommand, first);
        QFETCH(DrawCommand, later);
        QFETCH(QString, kept);
        CommandList list;
        list.add(first, Device);
        list.add(later, Device);
        QCOMPARE(kindsOf(list), kept);
    }

    // A fill in the colour the list is drawn over paints what the replay
    // paints before any command: kept only while it meets a kept command
    // (at the limit a shared edge pixel, one past it none), and handed to a
    // target with pixels of its own when not kept.
    void baseFillsAreKeptOnlyOverDrawing_data()
    {
        QTest::addColumn<QRect>("fill");
        QTest::addColumn<Rgb>("colour");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("handedOn");
        QTest::newRow("white on white, sharing the line's last pixel")
                << QRect(149, 90, 20, 40) << White << QStringLiteral("lf") << 0;
        QTest::newRow("white on white, a pixel past the line")
                << QRect(150, 90, 20, 40) << White << QStringLiteral("l") << 1;
        QTest::newRow("blue on white, a pixel past the line")
                << QRect(150, 90, 20, 40) << Blue << QStringLiteral("lf") << 0;
    }
    void baseFillsAreKeptOnlyOverDrawing()
    {
        QFETCH(QRect, fill);
        QFETCH(Rgb, colour);
        QFETCH(QString, kept);
        QFETCH(int, handedOn);
        CommandList list;
        list.setKeepsBaseFills(true);
        list.clear(White, Device);
        list.add(command(Kind::Line, QRect(100, 100, 50, 20)), Device);
        list.add(command(Kind::Fill, fill, colour), Device);
        QCOMPARE(kindsOf(list), kept);
        QCOMPARE(int(list.baseFills().size()), handedOn);
    }

    // What changed on the device when a command was added. A command that
    // replaces its exact twin (the zero line, the label strip's fill, drawn
    // again at every step of the marker) changes only the pixels of the
    // commands that came after the twin, which it now lies over; anything
    // else changes its whole box, cut to the device. A twin must match in
    // every part that decides its pixels: colour and clip are varied here.
    void changedRectangles_data()
    {
        QTest::addColumn<DrawCommand>("again");
        QTest::addColumn<bool>("laterOnTop");
        QTest::addColumn<QRegion>("changed");
        const QRect zero(10, 300, 900, 1);
        const QRect column(400, 50, 3, 600);
        const DrawCommand twin = command(Kind::Line, zero, Black, LineStyle::Dotted);
        DrawCommand clipped = twin;
        clipped.clipped = true;
        clipped.cx2 = 500;
        QTest::newRow("its twin, with a later line across it")
                << twin << true << QRegion(zero & column);
        QTest::newRow("its twin, nothing after it") << twin << false << QRegion();
        QTest::newRow("another colour")
                << command(Kind::Line, zero, Blue, LineStyle::Dotted) << true << QRegion(zero);
        QTest::newRow("another clip") << clipped << true << QRegion(zero);
        QTest::newRow("reaching past the device")
                << command(Kind::Fill, QRect(990, 790, 40, 40), Blue) << false
                << QRegion(QRect(990, 790, 10, 10));
    }
    void changedRectangles()
    {
        QFETCH(DrawCommand, again);
        QFETCH(bool, laterOnTop);
        QFETCH(QRegion, changed);
        CommandList list;
        list.clear(White, Device);
        list.add(command(Kind::Line, QRect(10, 300, 900, 1), Black, LineStyle::Dotted), Device);
        if (laterOnTop)
            list.add(command(Kind::Line, QRect(400, 50, 3, 600), Blue, LineStyle::Dotted), Device);
        list.takeDirty();
        list.add(again, Device);
        QCOMPARE(regionOf(list.takeDirty()), changed);
        QVERIFY(list.takeDirty().empty());
    }

    // A fill drawn again over a strip replaces its twin, and what was drawn
    // on the strip after the twin (a label and its box) is dropped: those
    // pixels change, the rest of the strip does not.
    void stripFilledAgainChangesOnlyWhatLayOnIt()
    {
        // Over a black ground, so that the white strip is kept.
        CommandList list;
        list.clear(Black, Device);
        const QRect strip(10, 600, 900, 60);
        const QRect label(300, 610, 120, 40);
        list.add(command(Kind::Fill, strip, White), Device);
        list.add(command(Kind::Line, QRect(200, 50, 1, 600), Blue), Device);
        list.add(command(Kind::Fill, label, Blue), Device);
        list.add(command(Kind::Text, label.adjusted(2, 2, -2, -2), White), Device);
        list.takeDirty();
        list.add(command(Kind::Fill, strip, White), Device);
        QCOMPARE(kindsOf(list), QStringLiteral("lf"));
        QCOMPARE(regionOf(list.takeDirty()), QRegion(label) + QRect(200, 600, 1, 50));
    }

    // The commands a region meets, in their order: a box sharing a pixel
    // with the region is given back, one a pixel beside it is not, nor one
    // clipped away to nothing.
    void commandsMeetingARegion()
    {
        CommandList list;
        list.add(command(Kind::Fill, QRect(0, 0, 10, 10)), Device);
        list.add(command(Kind::Line, QRect(19, 0, 1, 50)), Device);
        list.add(command(Kind::Line, QRect(20, 0, 1, 50), Blue), Device);
        list.add(command(Kind::Text, QRect(5, 5, 30, 10)), Device);
        DrawCommand gone = command(Kind::Line, QRect(15, 15, 5, 5));
        list.add(gone, Device);
        list.rebox([&](const DrawCommand &c) { return c.y1 == 15 ? QRect() : c.box; }, Device);
        const QRegion region = QRegion(QRect(9, 0, 2, 2)) + QRect(12, 12, 8, 8);
        QStringList got;
        for (const DrawCommand *c : list.meeting(region))
            got << QStringLiteral("%1@%2")
                            .arg(kindsOf(list).at(c - list.commands().data()))
                            .arg(c->box.left());
        QCOMPARE(got,
                 QStringList(
                         {QStringLiteral("f@0"), QStringLiteral("l@19"), QStringLiteral("t@5")}));
    }

    // A target that keeps its pixels is given only what came since it was
    // last brought up to date: the index moves back when a command not yet
    // given is dropped, and a clear asks for the whole target first.
    void unflushedCommandsFollowTheDropping()
    {
        CommandList list;
        list.add(command(Kind::Line, QRect(0, 0, 10, 1)), Device);
        list.add(command(Kind::Line, QRect(0, 5, 10, 1)), Device);
        list.markFlushed();
        QCOMPARE(list.firstUnflushed(), std::size_t(2));
        QVERIFY(!list.needsFlush());
        list.add(command(Kind::Line, QRect(0, 9, 10, 1)), Device);
        list.add(command(Kind::Fill, QRect(0, 4, 10, 6), Blue), Device);
        QCOMPARE(kindsOf(list), QStringLiteral("lf"));
        QCOMPARE(list.firstUnflushed(), std::size_t(1));
        list.markFlushed();
        list.clear(White, Device);
        QVERIFY(list.needsFlush());
        QVERIFY(list.clearedSinceFlush());
        QCOMPARE(regionOf(list.takeDirty()), QRegion(Device));
    }

    // The history keeps what the list dropped, until the next clear.
    void historyKeepsTheDropped()
    {
        CommandList list;
        list.setKeepHistory(true);
        list.add(command(Kind::Line, QRect(0, 0, 10, 1)), Device);
        list.add(command(Kind::Fill, QRect(0, 0, 20, 20), Blue), Device);
        QCOMPARE(list.size(), 1);
        QCOMPARE(int(list.history().size()), 2);
        list.clear(White, Device);
        QVERIFY(list.history().empty());
    }
};

QTEST_GUILESS_MAIN(TestCommandList)
#include "tst_commandlist.moc"
