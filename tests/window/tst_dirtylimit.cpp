// SPDX-License-Identifier: GPL-3.0-or-later
// The command list's bound on the changed rectangles it reports between two
// showings: up to the bound each change is reported as it is, so that a
// marker step repaints only its own pixels; past it they are merged, and
// the merged report must still cover every change.
#include "window/commandlist.h"

#include <QtTest>

using namespace kel;

namespace {

const QRect Device(0, 0, 1000, 800);
// The most rectangles the list reports between two showings.
constexpr int MaxReported = 256;

// A point on its own pixel, apart from every other one's.
DrawCommand pointAt(int i)
{
    const QRect box(2 * (i % 400), 2 * (i / 400), 1, 1);
    DrawCommand c {DrawCommand::Kind::Point,
                   LineStyle::Solid,
                   1,
                   double(box.left()),
                   double(box.top()),
                   double(box.left()),
                   double(box.top()),
                   Rgb {0, 0, 0},
                   {},
                   {}};
    c.box = box;
    return c;
}

} // namespace

class TestDirtyLimit : public QObject
{
    Q_OBJECT
private slots:
    void changesPastTheBoundAreMergedNotLost_data()
    {
        QTest::addColumn<int>("changes");
        QTest::addColumn<bool>("merged");
        QTest::newRow("at the bound: each change on its own") << MaxReported << false;
        QTest::newRow("one past: merged") << MaxReported + 1 << true;
    }
    void changesPastTheBoundAreMergedNotLost()
    {
        QFETCH(int, changes);
        QFETCH(bool, merged);
        CommandList list;
        list.clear(Rgb {255, 255, 255}, Device);
        list.takeDirty();
        QRegion expected;
        for (int i = 0; i < changes; ++i) {
            const DrawCommand c = pointAt(i);
            expected += c.box;
            list.add(c, Device);
        }
        const std::vector<QRect> dirty = list.takeDirty();
        QVERIFY(dirty.size() <= std::size_t {MaxReported});
        QRegion reported;
        for (const QRect &r : dirty)
            reported += r;
        QCOMPARE(reported.intersected(expected), expected);
        QCOMPARE(reported == expected, !merged);
    }
};

QTEST_GUILESS_MAIN(TestDirtyLimit)
#include "tst_dirtylimit.moc"
