// SPDX-License-Identifier: GPL-3.0-or-later
// The day panel's labels keep an image of what they painted for their last
// few texts, and the replay of the chart fills under a region a rectangle at
// a time. Both must paint the pixels a fresh paint gives: a label showing a
// text again after its font, size, colours or state changed shows it as it
// is now, and a fill replayed under a region of several rectangles covers
// just its clip within the region, with the commands after it unclipped by
// it.
#include "window/largetextlabel.h"
#include "window/qtcanvas.h"

#include <QPainter>
#include <QtTest>

#include <functional>

using namespace kel;

namespace {

void makeDayPanelLike(QLabel &label)
{
    label.setAlignment(Qt::AlignCenter);
    label.setAutoFillBackground(true);
    QPalette p = label.palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::gray);
    label.setPalette(p);
    QFont f = label.font();
    f.setPixelSize(18);
    label.setFont(f);
}

// The label's paint as it is now, onto an image of the backing store's kind.
QImage painted(QWidget &w)
{
    QImage image(w.size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

const Rgb White {255, 255, 255};
const Rgb Blue {0, 0, 255};
const Rgb Red {255, 0, 0};

} // namespace

class TestKeptLabel : public QObject
{
    Q_OBJECT
private slots:
    void textShownAgainIsPaintedAsNow_data();
    void textShownAgainIsPaintedAsNow();
    void fillUnderARegionCoversItsClipOnly_data();
    void fillUnderARegionCoversItsClipOnly();
};

void TestKeptLabel::textShownAgainIsPaintedAsNow_data()
{
    QTest::addColumn<std::function<void(QLabel &)>>("change");
    QTest::newRow("nothing: the text's own image, not the last one")
            << std::function<void(QLabel &)>([](QLabel &) {});
    QTest::newRow("a larger font") << std::function<void(QLabel &)>([](QLabel &l) {
        QFont f = l.font();
        f.setPixelSize(26);
        l.setFont(f);
    });
    QTest::newRow("a wider label") << std::function<void(QLabel &)>(
            [](QLabel &l) { l.resize(l.width() + 40, l.height()); });
    QTest::newRow("another text colour") << std::function<void(QLabel &)>([](QLabel &l) {
        QPalette p = l.palette();
        p.setColor(QPalette::WindowText, Qt::yellow);
        l.setPalette(p);
    });
    QTest::newRow("disabled") << std::function<void(QLabel &)>(
            [](QLabel &l) { l.setEnabled(false); });
}

void TestKeptLabel::textShownAgainIsPaintedAsNow()
{
    QFETCH(std::function<void(QLabel &)>, change);
    QWidget host;
    host.resize(400, 200);
    LargeTextLabel label(&host);
    makeDayPanelLike(label);
    label.setGeometry(10, 10, 200, 40);
    QLabel reference(&host);
    makeDayPanelLike(reference);
    reference.setGeometry(10, 60, 200, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    label.setShownText(QStringLiteral("Monday"));
    label.setShownText(QStringLiteral("Tuesday"));
    change(label);
    change(reference);
    label.setShownText(QStringLiteral("Monday"));
    reference.setText(QStringLiteral("Monday"));
    QCOMPARE(label.size(), reference.size());
    const QImage shown = painted(label);
    QCOMPARE(shown, painted(reference));
    // And again, now that the label may answer from what it kept.
    label.setShownText(QStringLiteral("Tuesday"));
    label.setShownText(QStringLiteral("Monday"));
    QCOMPARE(painted(label), shown);
}

void TestKeptLabel::fillUnderARegionCoversItsClipOnly_data()
{
    QTest::addColumn<QRegion>("region");
    QTest::newRow("one rectangle across the clip's edge") << QRegion(QRect(50, 40, 200, 60));
    QTest::newRow("three rectangles, one beside the clip")
            << (QRegion(QRect(0, 0, 30, 300)) + QRegion(QRect(90, 100, 20, 20))
                + QRegion(QRect(150, 250, 300, 30)));
    QTest::newRow("rectangles meeting at the clip's corner")
            << (QRegion(QRect(80, 60, 21, 21)) + QRegion(QRect(101, 81, 40, 40)));
}

void TestKeptLabel::fillUnderARegionCoversItsClipOnly()
{
    QFETCH(QRegion, region);
    QtCanvas canvas;
    QImage target(640, 350, QImage::Format_RGB32);
    canvas.setTarget(&target, 96, 1);
    canvas.fillRect(0, 0, 639, 349, White);
    canvas.setClip(100, 80, 300, 200);
    canvas.fillRect(20, 20, 400, 300, Blue);
    canvas.clearClip();
    // Drawn after the clipped fill: must not be cut to its clip.
    canvas.fillRect(10, 250, 500, 270, Red);
    canvas.setPoint(25, 150, Red);
    canvas.flush();
    const QImage whole = canvas.render();

    QImage replayed(whole.size(), QImage::Format_RGB32);
    replayed.fill(Qt::magenta);
    {
        QPainter p(&replayed);
        canvas.replay(p, region);
    }
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb want =
                    region.contains(QPoint(x, y)) ? whole.pixel(x, y) : QColor(Qt::magenta).rgb();
            if (replayed.pixel(x, y) != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1,%2) is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(replayed.pixel(x, y), 0, 16)
                                         .arg(want, 0, 16)));
        }
}

QTEST_MAIN(TestKeptLabel)
#include "tst_keptlabel.moc"
