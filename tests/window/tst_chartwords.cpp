// SPDX-License-Identifier: GPL-3.0-or-later
// A text written over one solid fill is drawn from images of its words made
// on the fill's colour. Whether a text goes that way depends on the list
// alone: a replay under any region must paint what the whole render paints,
// and a text whose fill does not hold its ink, or that has something drawn
// over its fill before it, must be drawn as Qt draws it. The words must
// stand where Qt's line puts them, within a pixel.
#include "pixeldiff.h"
#include "window/qtcanvas.h"

#include <QPainter>
#include <QtTest>

using namespace kel;
using kel::test::firstDifference;

namespace {

const Rgb White {255, 255, 255};
const Rgb Red {200, 0, 0};
const Rgb Blue {0, 0, 255};
const Rgb Yellow {255, 255, 0};

enum class Under { Fill, LineBetween, TwoFills, InkBox, InkBoxLessOne, CaptionAndValue, Clipped };

constexpr int Width = 640, Height = 350;

// Logical coordinates whose blocks start at a device pixel.
double logicalX(const QtCanvas &c, int device)
{
    return (device + 0.5) / c.scaleX();
}
double logicalY(const QtCanvas &c, int device)
{
    return (device + 0.5) / c.scaleY();
}

// `ink` is the device rectangle a fill of the InkBox rows takes.
void draw(QtCanvas &canvas, Under under, double points, const QRect &ink)
{
    canvas.fillRect(0, 0, LogicalRight, LogicalBottom, White);
    canvas.setLineWidth(1);
    canvas.setLineStyle(LineStyle::Solid);
    // Beside the box: a line crossing where the text's ink does not reach.
    canvas.line(20, 20, 620, 330, Blue);
    switch (under) {
    case Under::Fill:
    case Under::LineBetween:
    case Under::CaptionAndValue:
    case Under::Clipped:
        canvas.fillRect(60, 90, 600, 250, Red);
        break;
    case Under::TwoFills:
        canvas.fillRect(60, 90, 600, 250, Red);
        canvas.fillRect(60, 90, 110, 250, Blue);
        break;
    case Under::InkBox:
    case Under::InkBoxLessOne: {
        const int less = under == Under::InkBoxLessOne ? 1 : 0;
        canvas.fillRect(logicalX(canvas, ink.left()), logicalY(canvas, ink.top()),
                        logicalX(canvas, ink.right() - less), logicalY(canvas, ink.bottom()), Red);
        break;
    }
    }
    if (under == Under::LineBetween)
        canvas.line(100, 130, 100, 200, Blue);
    canvas.setTextColour(Yellow);
    canvas.setFontSize(points);
    canvas.setPosition(80, 120);
    // A clip through the middle of the words, across and along.
    if (under == Under::Clipped)
        canvas.setClip(0, 0, 126, 127);
    if (under == Under::CaptionAndValue) {
        canvas.writeText("Current: ");
        canvas.setTextColour(White);
    }
    canvas.writeText("Wed 2. Jan. 2027");
    canvas.clearClip();
}

// The pixels within `box` that are not `ground`.
QRect inkIn(const QImage &image, const QRect &box, QRgb ground)
{
    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixel(x, y) != ground)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Where `got` has ink that `want` has no ink within a pixel of, or the
// other way round.
QString inkApart(const QImage &got, const QImage &want, const QRect &box, QRgb ground)
{
    const auto inked = [&](const QImage &im, int x, int y) {
        return box.contains(x, y) && im.pixel(x, y) != ground
                && qGray(im.pixel(x, y)) > qGray(ground) + 40;
    };
    const auto near = [&](const QImage &im, int x, int y) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (box.contains(x + dx, y + dy) && im.pixel(x + dx, y + dy) != ground)
                    return true;
        return false;
    };
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            if (inked(got, x, y) && !near(want, x, y))
                return QStringLiteral("words' ink at (%1,%2) is not in Qt's line").arg(x).arg(y);
            if (inked(want, x, y) && !near(got, x, y))
                return QStringLiteral("Qt's ink at (%1,%2) is not in the words").arg(x).arg(y);
        }
    return {};
}

} // namespace

class TestChartWords : public QObject
{
    Q_OBJECT
private slots:
    void textOverOneFill_data();
    void textOverOneFill();
};

void TestChartWords::textOverOneFill_data()
{
    QTest::addColumn<int>("under");
    QTest::addColumn<double>("points");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("words");
    // Thin columns through the text, as a marker step's region cuts it, and
    // a strip along its middle.
    const QRegion columns = QRegion(QRect(95, 0, 4, Height)) + QRegion(QRect(150, 0, 7, Height))
            + QRegion(QRect(231, 0, 2, Height)) + QRegion(QRect(0, 140, Width, 3));
    QTest::addColumn<QRegion>("region");
    const int fill = int(Under::Fill), between = int(Under::LineBetween),
              two = int(Under::TwoFills), exact = int(Under::InkBox),
              less = int(Under::InkBoxLessOne), caption = int(Under::CaptionAndValue),
              clipped = int(Under::Clipped);
    QTest::newRow("over a fill that holds it") << fill << 10.0 << 1.0 << true << columns;
    QTest::newRow("over a fill, ratio 2") << fill << 10.0 << 2.0 << true << columns;
    QTest::newRow("over a fill, from glyph images") << fill << 60.0 << 1.0 << true << columns;
    QTest::newRow("over a fill, glyph images at ratio 2") << fill << 30.0 << 2.0 << true << columns;
    QTest::newRow("under a clip through its words") << clipped << 10.0 << 1.0 << true << columns;
    QTest::newRow("under a clip, glyph images at ratio 2")
            << clipped << 30.0 << 2.0 << true << columns;
    QTest::newRow("caption and value on one fill") << caption << 10.0 << 1.0 << true << columns;
    QTest::newRow("caption and value, ratio 2") << caption << 10.0 << 2.0 << true << columns;
    QTest::newRow("a line drawn between fill and text")
            << between << 10.0 << 1.0 << false << columns;
    QTest::newRow("a line between, ratio 2") << between << 10.0 << 2.0 << false << columns;
    QTest::newRow("over two fills") << two << 10.0 << 1.0 << false << columns;
    QTest::newRow("over a fill just holding its ink") << exact << 10.0 << 1.0 << true << columns;
    QTest::newRow("over a fill one pixel too small") << less << 10.0 << 1.0 << false << columns;
    QTest::newRow("glyph images, fill just holding its ink")
            << exact << 60.0 << 1.0 << true << columns;
    QTest::newRow("glyph images, fill one pixel too small")
            << less << 60.0 << 1.0 << false << columns;
}

void TestChartWords::textOverOneFill()
{
    QFETCH(int, under);
    QFETCH(double, points);
    QFETCH(double, ratio);
    QFETCH(bool, words);
    QFETCH(QRegion, region);
    const int scale = int(ratio);
    QRegion deviceRegion;
    for (const QRect &r : region)
        deviceRegion += QRect(r.topLeft() * scale, r.size() * scale);
    const QSize size(Width * scale, Height * scale);
    const QRgb red = QColor(Red.r, Red.g, Red.b).rgb();

    // The words' ink on a large fill tells the fill that just holds it.
    QRect ink;
    {
        QImage probe(size, QImage::Format_RGB32);
        QtCanvas canvas;
        canvas.setTarget(&probe, 96, ratio);
        draw(canvas, Under::Fill, points, {});
        canvas.flush();
        ink = inkIn(canvas.render(), QRect(60 * scale, 91 * scale, 530 * scale, 150 * scale), red);
        QVERIFY(!ink.isEmpty());
    }
    const auto rendered = [&](bool wordImages, QImage *target) {
        auto canvas = std::make_unique<QtCanvas>();
        canvas->setWordImages(wordImages);
        canvas->setTarget(target, 96, ratio);
        draw(*canvas, Under(under), points, ink);
        canvas->flush();
        return canvas;
    };
    QImage asTextTarget(size, QImage::Format_RGB32);
    const auto asText = rendered(false, &asTextTarget);
    const QImage qts = asText->render();
    QImage kept(size, QImage::Format_RGB32);
    const auto canvas = rendered(true, &kept);
    const QImage whole = canvas->render();
    if (!words) {
        const QString d = firstDifference(whole, qts, QRect(QPoint(0, 0), size));
        QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("not drawn as Qt draws it: ") + d));
    } else {
        QVERIFY(canvas->wordImageBytes() > 0);
        const QString d = inkApart(whole, qts, ink.adjusted(-4, -4, 4, 4), red);
        QVERIFY2(d.isEmpty(), qPrintable(d));
    }
    const QString onKept = firstDifference(kept, whole, QRect(QPoint(0, 0), size));
    QVERIFY2(onKept.isEmpty(), qPrintable(QStringLiteral("drawn on a kept image: ") + onKept));
    QImage replayed(size, QImage::Format_RGB32);
    replayed.fill(Qt::magenta);
    {
        QPainter p(&replayed);
        canvas->replay(p, deviceRegion);
    }
    const QString cut = firstDifference(replayed, whole, deviceRegion);
    QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("replayed under the region: ") + cut));
}

QTEST_MAIN(TestChartWords)
#include "tst_chartwords.moc"
