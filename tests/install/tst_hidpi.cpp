// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen with a device pixel ratio of 2 (QT_SCALE_FACTOR=2, as
// on a HiDPI desktop): the surface has the device's resolution, so lines and
// text are drawn at that resolution instead of being stretched, and the layout
// in logical units is the same as at a ratio of 1.

#include "../window/kelfixture.h"
#include "../window/redrawcheck.h"
#include "../window/viewcontrols.h"

#include "drawing/viewlayouts.h"
#include "window/artwork.h"
#include "window/clientarea.h"
#include "window/qtcanvas.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryFile>
#include <QToolButton>
#include <QtTest>

#include <map>

namespace {

using kel::test::informationOkButton;
using kel::test::informationText;
using kel::test::KelFixture;

// Aligned 2 × 2 blocks whose four pixels are not all alike. A picture drawn
// at half the resolution and stretched has none.
int mixedBlocks(const QImage &image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    int mixed = 0;
    for (int y = 0; y + 1 < img.height(); y += 2) {
        const auto *a = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(img.constScanLine(y + 1));
        for (int x = 0; x + 1 < img.width(); x += 2)
            if (a[x] != a[x + 1] || a[x] != b[x] || a[x] != b[x + 1])
                ++mixed;
    }
    return mixed;
}

// Where each colour covers an area: the box of the pixels whose whole
// neighbourhood of the given radius has that colour. Thin strokes (text, lines
// of one logical unit) wear away, so what is compared is where the panels,
// bars and frames lie, which antialiasing does not blur.
std::map<QRgb, QRect> solidBoxes(const QImage &image, int radius)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const auto at = [&img](int x, int y) {
        return reinterpret_cast<const QRgb *>(img.constScanLine(y))[x] & 0xffffff;
    };
    std::map<QRgb, QRect> out;
    for (int y = radius; y + radius < img.height(); ++y)
        for (int x = radius; x + radius < img.width(); ++x) {
            const QRgb c = at(x, y);
            bool solid = true;
            for (int dy = -radius; dy <= radius && solid; ++dy)
                for (int dx = -radius; dx <= radius && solid; ++dx)
                    solid = at(x + dx, y + dy) == c;
            if (solid)
                out[c] |= QRect(x, y, 1, 1);
        }
    return out;
}

using Painter = void (*)(kel::Canvas &);

QImage render(Painter paint, QSize logicalSize, double ratio)
{
    QImage image(logicalSize * ratio, QImage::Format_RGB32);
    image.fill(Qt::white);
    kel::QtCanvas canvas;
    canvas.setTarget(&image, 96.0, ratio);
    canvas.setFontSize(10.8);
    paint(canvas);
    canvas.flush();
    return image;
}

void plotFrame(kel::Canvas &c)
{
    kel::paintPlotFrame(c, {3, 15, 1960}, 10.8);
}

} // namespace

Q_DECLARE_METATYPE(Painter)

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

    void windowSurface_data()
    {
        QTest::addColumn<kel::test::WindowCommand>("command");
        QTest::newRow("information view") << &kel::MainWindow::openInformation;
        QTest::newRow("date-changing view") << &kel::MainWindow::openDates;
        QTest::newRow("plot view") << &kel::MainWindow::openPlot;
    }
    void windowSurface()
    {
        QFETCH(kel::test::WindowCommand, command);
        KelFixture fx;
        kel::MainWindow &w = fx.start();
        (w.*command)();
        w.clientArea()->repaint();
        QCOMPARE(w.devicePixelRatio(), 2);
        // One surface pixel for each device pixel of the client area.
        QCOMPARE(w.clientArea()->surface().size(), w.clientArea()->size() * 2);
        const int mixed = mixedBlocks(w.clientArea()->surface());
        QVERIFY2(mixed > 100,
                 qPrintable(
                         QStringLiteral("only %1 blocks show detail finer than 2 px").arg(mixed)));
    }

    void controlsAtTheirLogicalPlaces()
    {
        // Controls are placed in the device-independent pixels of the client
        // area; the ratio must not enter (it would halve or double them).
        KelFixture fx;
        kel::MainWindow &w = fx.start();
        w.openInformation();
        QCOMPARE(informationText(w)->geometry(), w.clientArea()->toWidget(QRectF(88, 49, 464, 238)));
        QVERIFY(informationText(w)->geometry().right() < w.clientArea()->width());
        QCOMPARE(informationOkButton(w)->geometry(),
                 w.clientArea()->toWidget(QRectF(248, 294, 64, 21)));
    }

    void sameLayoutAtBothRatios_data()
    {
        QTest::addColumn<Painter>("paint");
        QTest::newRow("information panel") << Painter(&kel::paintInformationView);
        QTest::newRow("date view with its heading") << Painter(&kel::paintDateView);
        QTest::newRow("date-error box") << Painter(&kel::drawDateErrorBox);
        QTest::newRow("plot frame with legend and texts") << Painter(&plotFrame);
    }
    void sameLayoutAtBothRatios()
    {
        // Each coloured area of the view lies in the same logical place at
        // both ratios (to a pixel at ratio 1).
        QFETCH(Painter, paint);
        const QSize logical(900, 560);
        const auto one = solidBoxes(render(paint, logical, 1), 1);
        const auto two = solidBoxes(render(paint, logical, 2), 2);
        int compared = 0;
        for (const auto &[colour, b1] : one) {
            if (colour == 0xffffff)
                continue; // the background
            const auto it = two.find(colour);
            QVERIFY2(it != two.end(), qPrintable(QString::number(colour, 16)));
            const QRect b2 = it->second;
            // Edges at ratio 2, halved: a pixel box [l, r] covers [l, r + 1).
            const QRectF h(QPointF(b2.left() / 2.0, b2.top() / 2.0),
                           QPointF((b2.right() + 1) / 2.0, (b2.bottom() + 1) / 2.0));
            const QRectF e(QPointF(b1.left(), b1.top()), QPointF(b1.right() + 1, b1.bottom() + 1));
            const auto near = [](double a, double b) { return std::abs(a - b) <= 1.5; };
            QVERIFY2(near(h.left(), e.left()) && near(h.top(), e.top())
                             && near(h.right(), e.right()) && near(h.bottom(), e.bottom()),
                     qPrintable(QStringLiteral("colour %1: (%2,%3)-(%4,%5) at ratio 1, "
                                               "(%6,%7)-(%8,%9) at 2, halved")
                                        .arg(colour, 6, 16, QLatin1Char('0'))
                                        .arg(e.left())
                                        .arg(e.top())
                                        .arg(e.right())
                                        .arg(e.bottom())
                                        .arg(h.left())
                                        .arg(h.top())
                                        .arg(h.right())
                                        .arg(h.bottom())));
            ++compared;
        }
        QVERIFY(compared >= 1);
    }

    void chartEqualsAFreshPaintAfterMoves_data() { kel::test::addMoveRows(); }
    void chartEqualsAFreshPaintAfterMoves()
    {
        // At this ratio a point is a block of 2 x 2 pixels and a line two
        // pixels wide: what the moves erase and draw again must still be
        // exactly what one full redraw draws.
        QFETCH(QString, moves);
        KelFixture fx;
        kel::MainWindow &w = fx.start();
        w.openPlot();
        kel::test::settle(w);
        kel::test::runMoves(w, moves);
        const QString diff = kel::test::differenceFromFreshPaint(w);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
    }

    void textWidthsAtBothRatios_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("long date") << QStringLiteral("Wednesday, September 30, 2026");
        QTest::newRow("state") << QStringLiteral("Positive-Rising");
    }
    void textWidthsAtBothRatios()
    {
        // Texts are measured in logical units, so labels and centred headings
        // fit the same at both ratios.
        QFETCH(QString, text);
        double width[2];
        for (int r = 1; r <= 2; ++r) {
            QImage image(QSize(900, 560) * r, QImage::Format_RGB32);
            kel::QtCanvas canvas;
            canvas.setTarget(&image, 96.0, r);
            canvas.setFontSize(10.8);
            width[r - 1] = canvas.textWidth(text.toStdString());
        }
        QVERIFY(width[0] > 0);
        // QtCanvas::updateFont rounds the font's device pixel size after
        // applying the ratio: 10.8 points are 14 pixels at ratio 1 but 29 (not
        // 28) at ratio 2, so canvas texts come out 3.6 % wider. Rounding at
        // ratio 1 and then multiplying by the ratio keeps them alike.
        QVERIFY2(
                std::abs(width[1] - width[0]) <= 0.01 * width[0],
                qPrintable(
                        QStringLiteral("%1 at ratio 1, %2 at ratio 2").arg(width[0]).arg(width[1])));
    }

    void toolbarPicturesAtTheScreensRatio_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("change dates") << 0;
        QTest::newRow("plot") << 1;
        QTest::newRow("information, with its letter") << 2;
        QTest::newRow("help") << 3;
    }
    void toolbarPicturesAtTheScreensRatio()
    {
        // Each button shows its picture drawn at twice its size, pixel for
        // pixel, not the scale-1 picture stretched. The two 32-unit pictures
        // are a little larger than the inside of their button at 96 DPI and
        // show shrunk to it, from the picture drawn at twice the size.
        QFETCH(int, button);
        KelFixture fx;
        kel::MainWindow &w = fx.start();
        QToolButton *b = kel::test::toolButton(w, button);
        const QImage shown = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), b->size() * 2);
        const QSize size = kel::toolPictureSize(button);
        const QImage picture = (button == 2 ? kel::toolButtonIcon(2).pixmap(size, 2.0).toImage()
                                            : kel::toolPicture(button, 2))
                                       .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(picture.size(), size * 2);
        const auto showsAnywhere = [&shown](const QImage &part) {
            for (int y = 0; y + part.height() <= shown.height(); ++y)
                for (int x = 0; x + part.width() <= shown.width(); ++x)
                    if (shown.copy(x, y, part.width(), part.height()) == part)
                        return true;
            return false;
        };
        bool found = showsAnywhere(picture);
        for (int side = picture.width() - 1; side >= picture.width() * 3 / 4 && !found; --side) {
            // Shrunk as a button's icon is, by the pixmap.
            const QImage shrunk =
                    QPixmap::fromImage(picture)
                            .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
            found = showsAnywhere(shrunk);
        }
        QVERIFY2(found, "the button does not show the picture drawn at ratio 2");
    }
};

int main(int argc, char *argv[])
{
    // Read once, when the application is made.
    qputenv("QT_SCALE_FACTOR", "2");
    // A screen the window fits on at that factor: 1024x768 in its units.
    QTemporaryFile screen(QDir::tempPath() + QStringLiteral("/kel-hidpi-screen-XXXXXX.json"));
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screen.open()) {
        screen.write(R"({"screens": [{"name": "hidpi", "x": 0, "y": 0, "width": 2048, "height": 1536,
"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screen.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    }
    QApplication app(argc, argv);
    TestHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
