// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pictures: their sizes, that they keep to the 16-colour
// palette (no anti-aliasing, no blurred scaling), that each shows its key
// colours where they belong, and that the icons carry their drawn sizes.
#include "drawing/canvas.h"
#include "kelfixture.h"

#include "window/artwork.h"
#include "window/builtpictures.h"
#include "window/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using kel::paletteColour;

namespace {

using Picture = std::function<QImage()>;

// The palette number of a pixel, -1 for a colour outside the palette and
// -2 for a fully transparent pixel.
int paletteIndex(QRgb pixel)
{
    if (qAlpha(pixel) == 0)
        return -2;
    if (qAlpha(pixel) != 255)
        return -1;
    for (int n = 0; n < kel::PaletteSize; ++n) {
        const kel::Rgb c = paletteColour(kel::PaletteColour(n));
        if (qRed(pixel) == c.r && qGreen(pixel) == c.g && qBlue(pixel) == c.b)
            return n;
    }
    return -1;
}

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// How many pixels of each palette colour an area holds.
QVector<int> colourCounts(const QImage &source, QRect area = QRect())
{
    const QImage image = argb(source);
    if (area.isNull())
        area = image.rect();
    QVector<int> counts(16, 0);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const int n = paletteIndex(image.pixel(x, y));
            if (n >= 0)
                ++counts[n];
        }
    return counts;
}

// The share of the image's width between the first and the last column in
// which a colour appears: how far a curve reaches, whatever lies over it.
double horizontalReach(const QImage &source, int colour)
{
    const QImage image = argb(source);
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (paletteIndex(image.pixel(x, y)) == colour) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return first < 0 ? 0.0 : double(last - first + 1) / image.width();
}

// Every picture the program draws, by a row name that says which one failed.
// Two icon themes in folder, "without" the program's icon and "with" it (a
// plain red square, so it cannot pass for the drawn one); the red square, or
// a null image when they could not be written.
QImage makeIconThemes(const QString &folder)
{
    const QDir root(folder);
    for (const char *theme : {"without", "with"}) {
        if (!root.mkpath(QLatin1String(theme) + QStringLiteral("/32x32/apps")))
            return QImage();
        QFile index(root.filePath(QLatin1String(theme) + QStringLiteral("/index.theme")));
        if (!index.open(QIODevice::WriteOnly))
            return QImage();
        index.write("[Icon Theme]\nName=" + QByteArray(theme)
                    + "\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
    }
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    if (!red.save(root.filePath(QStringLiteral("with/32x32/apps/org.kelvane.Kelvane.png"))))
        return QImage();
    return red;
}

void addEveryPicture()
{
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("window icon %1").arg(size)))
                << Picture([size] { return kel::windowIconImage(size); });
    for (int index = 0; index < 4; ++index)
        for (int scale : {1, 2})
            QTest::newRow(qPrintable(QStringLiteral("tool %1 at %2x").arg(index).arg(scale)))
                    << Picture([index, scale] { return kel::toolPicture(index, scale); });
    for (int scale : {1, 2})
        QTest::newRow(qPrintable(QStringLiteral("about logo at %1x").arg(scale)))
                << Picture([scale] { return kel::aboutLogo(scale); });
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void toolPictureSizeWithoutDrawing();
    void onlyPaletteColours_data();
    void onlyPaletteColours();
    void keyColours_data();
    void keyColours();
    void curvesSpanThePicture_data();
    void curvesSpanThePicture();
    void windowIconAxisIsDotted_data();
    void windowIconAxisIsDotted();
    void toolPicturesAreOpaque();
    void logoNameStandsInTheBand();
    void doubleScaleKeepsTheColours_data();
    void doubleScaleKeepsTheColours();
    void badArgumentsGiveNullImages_data();
    void badArgumentsGiveNullImages();
    void windowIconHoldsEverySize();
    void toolIconsHoldBothScales_data();
    void toolIconsHoldBothScales();
    void iconsKeepWhatTheyDrew_data();
    void iconsKeepWhatTheyDrew();
    void informationButtonCarriesTheLetter_data();
    void informationButtonCarriesTheLetter();
    void programIconFromTheThemeWhereItHasOne();
    void programIconHoldsOnlyTheWindowSizes();
    void windowTakesTheThemeIconAfterItsFirstPaint();
    void builtPicturesAreTheDrawnOnes_data();
    void builtPicturesAreTheDrawnOnes();
};

void TestArtwork::sizes_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<qreal>("ratio");

    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QStringLiteral("window icon %1").arg(size)))
                << Picture([size] { return kel::windowIconImage(size); }) << QSize(size, size)
                << qreal(1);
    QTest::newRow("window icon default is 32")
            << Picture([] { return kel::windowIconImage(); }) << QSize(32, 32) << qreal(1);
    const QSize tool[4] = {{17, 16}, {32, 32}, {32, 32}, {16, 16}};
    for (int index = 0; index < 4; ++index)
        for (int scale : {1, 2, 3})
            QTest::newRow(qPrintable(QStringLiteral("tool %1 at %2x").arg(index).arg(scale)))
                    << Picture([index, scale] { return kel::toolPicture(index, scale); })
                    << tool[index] * scale << qreal(scale);
    QTest::newRow("tool default scale is 1")
            << Picture([] { return kel::toolPicture(0); }) << QSize(17, 16) << qreal(1);
    for (int scale : {1, 2})
        QTest::newRow(qPrintable(QStringLiteral("about logo at %1x").arg(scale)))
                << Picture([scale] { return kel::aboutLogo(scale); }) << QSize(180, 200) * scale
                << qreal(scale);
}

void TestArtwork::toolPictureSizeWithoutDrawing()
{
    for (int index = 0; index < 4; ++index)
        QCOMPARE(kel::toolPictureSize(index), kel::toolPicture(index).size());
    QVERIFY(kel::toolPictureSize(4).isEmpty());
}

void TestArtwork::sizes()
{
    QFETCH(Picture, picture);
    QFETCH(QSize, pixels);
    QFETCH(qreal, ratio);
    const QImage image = picture();
    QCOMPARE(image.size(), pixels);
    // The ratio lets a 2x picture show at the 1x size on a HiDPI screen.
    QCOMPARE(image.devicePixelRatio(), ratio);
}

void TestArtwork::onlyPaletteColours_data()
{
    QTest::addColumn<Picture>("picture");
    addEveryPicture();
}

void TestArtwork::onlyPaletteColours()
{
    QFETCH(Picture, picture);
    const QImage image = argb(picture());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (paletteIndex(image.pixel(x, y)) == -1)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, not a palette colour")
                                         .arg(x)
                                         .arg(y)
                                         .arg(image.pixel(x, y), 8, 16, QLatin1Char('0'))));
}

void TestArtwork::keyColours_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QList<kel::PaletteColour>>("colours");

    // The curves are the chart's cycle colours: light red, green, light blue.
    for (int size : {16, 32, 256})
        QTest::newRow(
                qPrintable(QStringLiteral("window icon %1: curves, axis, plate, shadow").arg(size)))
                << Picture([size] { return kel::windowIconImage(size); })
                << QList<kel::PaletteColour> {
                           kel::PaletteColour::LightRed,  kel::PaletteColour::Green,
                           kel::PaletteColour::LightBlue, kel::PaletteColour::Black,
                           kel::PaletteColour::White,     kel::PaletteColour::DarkGrey};
    for (int scale : {1, 2}) {
        const QString at = QStringLiteral(" at %1x").arg(scale);
        QTest::newRow(qPrintable("calendar: white sheet, black digits, red strip" + at))
                << Picture([scale] { return kel::toolPicture(0, scale); })
                << QList<kel::PaletteColour> {kel::PaletteColour::White, kel::PaletteColour::Black,
                                              kel::PaletteColour::LightRed};
        QTest::newRow(qPrintable("chart: red and blue lines on black" + at))
                << Picture([scale] { return kel::toolPicture(1, scale); })
                << QList<kel::PaletteColour> {kel::PaletteColour::Black,
                                              kel::PaletteColour::LightRed,
                                              kel::PaletteColour::LightBlue};
        QTest::newRow(qPrintable("waves: three curves on yellow" + at))
                << Picture([scale] { return kel::toolPicture(2, scale); })
                << QList<kel::PaletteColour> {
                           kel::PaletteColour::Yellow, kel::PaletteColour::LightRed,
                           kel::PaletteColour::Green, kel::PaletteColour::LightBlue};
        QTest::newRow(qPrintable("help: yellow mark on grey" + at)) << Picture([scale] {
            return kel::toolPicture(3, scale);
        }) << QList<kel::PaletteColour> {kel::PaletteColour::Yellow, kel::PaletteColour::LightGrey};
        QTest::newRow(qPrintable("logo: waves, sun, band" + at))
                << Picture([scale] { return kel::aboutLogo(scale); })
                << QList<kel::PaletteColour> {kel::PaletteColour::LightRed,
                                              kel::PaletteColour::Green,
                                              kel::PaletteColour::LightBlue,
                                              kel::PaletteColour::Yellow, kel::PaletteColour::Blue};
    }
}

void TestArtwork::keyColours()
{
    QFETCH(Picture, picture);
    QFETCH(QList<kel::PaletteColour>, colours);
    const QVector<int> counts = colourCounts(picture());
    for (kel::PaletteColour colour : colours)
        QVERIFY2(counts[int(colour)] > 0,
                 qPrintable(QStringLiteral("palette colour %1 missing").arg(int(colour))));
}

void TestArtwork::curvesSpanThePicture_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<double>("least");

    // A curve that stops short or is drawn off the picture reaches over too
    // little of the width. The icon loses its border and shadow columns, and
    // at 16 pixels the green curve is covered at both ends by the others.
    QTest::newRow("window icon 16") << Picture([] { return kel::windowIconImage(16); }) << 0.5;
    for (int size : {32, 64, 256})
        QTest::newRow(qPrintable(QStringLiteral("window icon %1").arg(size)))
                << Picture([size] { return kel::windowIconImage(size); }) << 0.7;
    for (int scale : {1, 2})
        QTest::newRow(qPrintable(QStringLiteral("waves tool at %1x").arg(scale)))
                << Picture([scale] { return kel::toolPicture(2, scale); }) << 0.8;
    QTest::newRow("about logo") << Picture([] { return kel::aboutLogo(1); }) << 0.8;
}

void TestArtwork::curvesSpanThePicture()
{
    QFETCH(Picture, picture);
    QFETCH(double, least);
    const QImage image = picture();
    for (int colour : {12, 2, 9}) {
        const double share = horizontalReach(image, colour);
        QVERIFY2(share >= least,
                 qPrintable(QStringLiteral("curve in colour %1 reaches over only %2 of the width")
                                    .arg(colour)
                                    .arg(share)));
    }
}

void TestArtwork::windowIconAxisIsDotted_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 128})
        QTest::newRow(qPrintable(QStringLiteral("size %1").arg(size))) << size;
}

void TestArtwork::windowIconAxisIsDotted()
{
    QFETCH(int, size);
    const QImage image = argb(kel::windowIconImage(size));
    // The axis is the row with the most black pixels between the left and
    // right borders (the top and bottom borders are excluded by staying
    // clear of the edges). Dotted means it breaks many times along the way.
    int bestRow = -1, bestBlack = 0;
    for (int y = size / 4; y < size * 3 / 4; ++y) {
        int black = 0;
        for (int x = 0; x < size; ++x)
            black += paletteIndex(image.pixel(x, y)) == 0;
        if (black > bestBlack) {
            bestBlack = black;
            bestRow = y;
        }
    }
    QVERIFY(bestRow >= 0);
    int breaks = 0;
    for (int x = 1; x < size; ++x) {
        const bool was = paletteIndex(image.pixel(x - 1, bestRow)) == 0;
        const bool is = paletteIndex(image.pixel(x, bestRow)) == 0;
        breaks += was && !is;
    }
    QVERIFY2(breaks >= 4,
             qPrintable(
                     QStringLiteral("axis row %1 breaks only %2 times").arg(bestRow).arg(breaks)));
    // The axis runs through the middle of the plate, where the curves start.
    QVERIFY(qAbs(bestRow - size / 2) <= size / 8);
}

void TestArtwork::toolPicturesAreOpaque()
{
    // The buttons' faces must not show through the pictures.
    for (int index = 0; index < 4; ++index)
        for (int scale : {1, 2}) {
            const QImage image = argb(kel::toolPicture(index, scale));
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    QVERIFY2(qAlpha(image.pixel(x, y)) == 255,
                             qPrintable(
                                     QStringLiteral("tool %1 at %2x: pixel (%3, %4) is transparent")
                                             .arg(index)
                                             .arg(scale)
                                             .arg(x)
                                             .arg(y)));
        }
}

void TestArtwork::logoNameStandsInTheBand()
{
    // The lower part of the logo is the blue band with the name in yellow;
    // a lost font or a misplaced text leaves the band without yellow.
    for (int scale : {1, 2}) {
        const QImage logo = kel::aboutLogo(scale);
        const QRect band(0, 134 * scale, 180 * scale, 42 * scale);
        const QVector<int> inBand = colourCounts(logo, band);
        QVERIFY2(inBand[1] > inBand[14], "the band is not mostly blue");
        QVERIFY2(inBand[14] > 150 * scale * scale,
                 qPrintable(QStringLiteral("only %1 yellow pixels of the name at %2x")
                                    .arg(inBand[14])
                                    .arg(scale)));
    }
}

void TestArtwork::doubleScaleKeepsTheColours_data()
{
    QTest::addColumn<Picture>("single");
    QTest::addColumn<Picture>("twice");
    for (int index = 0; index < 4; ++index)
        QTest::newRow(qPrintable(QStringLiteral("tool %1").arg(index)))
                << Picture([index] { return kel::toolPicture(index, 1); })
                << Picture([index] { return kel::toolPicture(index, 2); });
    QTest::newRow("about logo") << Picture([] { return kel::aboutLogo(1); })
                                << Picture([] { return kel::aboutLogo(2); });
}

void TestArtwork::doubleScaleKeepsTheColours()
{
    QFETCH(Picture, single);
    QFETCH(Picture, twice);
    // The 2x picture shows the same things: every colour of the 1x picture,
    // in about four times as many pixels, and nothing new.
    const QVector<int> one = colourCounts(single());
    const QVector<int> two = colourCounts(twice());
    for (int n = 0; n < 16; ++n) {
        QVERIFY2((one[n] > 0) == (two[n] > 0),
                 qPrintable(QStringLiteral("colour %1: %2 pixels at 1x, %3 at 2x")
                                    .arg(n)
                                    .arg(one[n])
                                    .arg(two[n])));
        if (one[n] >= 20) {
            const double ratio = double(two[n]) / one[n];
            QVERIFY2(ratio > 2.0 && ratio < 6.0,
                     qPrintable(QStringLiteral("colour %1 grows %2 times from 1x to 2x")
                                        .arg(n)
                                        .arg(ratio)));
        }
    }
}

void TestArtwork::badArgumentsGiveNullImages_data()
{
    QTest::addColumn<Picture>("picture");
    QTest::newRow("tool index -1") << Picture([] { return kel::toolPicture(-1); });
    QTest::newRow("tool index 4") << Picture([] { return kel::toolPicture(4); });
    QTest::newRow("tool scale 0") << Picture([] { return kel::toolPicture(0, 0); });
    QTest::newRow("tool scale 9") << Picture([] { return kel::toolPicture(1, 9); });
    QTest::newRow("logo scale 0") << Picture([] { return kel::aboutLogo(0); });
    QTest::newRow("logo scale -2") << Picture([] { return kel::aboutLogo(-2); });
    QTest::newRow("window icon size 8") << Picture([] { return kel::windowIconImage(8); });
    QTest::newRow("window icon size 0") << Picture([] { return kel::windowIconImage(0); });
}

void TestArtwork::badArgumentsGiveNullImages()
{
    QFETCH(Picture, picture);
    QVERIFY(picture().isNull());
}

void TestArtwork::windowIconHoldsEverySize()
{
    const QIcon icon = kel::windowIcon();
    const QList<QSize> available = icon.availableSizes();
    for (int size : {16, 32, 48, 64}) {
        QVERIFY2(available.contains(QSize(size, size)),
                 qPrintable(QStringLiteral("no %1 px icon").arg(size)));
        // The icon hands out the picture drawn at that size, not another
        // size rescaled.
        const QImage fromIcon = argb(icon.pixmap(QSize(size, size), 1.0).toImage());
        QCOMPARE(fromIcon, argb(kel::windowIconImage(size)));
    }
}

void TestArtwork::toolIconsHoldBothScales_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::newRow("calendar") << 0 << QSize(17, 16);
    QTest::newRow("chart") << 1 << QSize(32, 32);
    QTest::newRow("waves") << 2 << QSize(32, 32);
    QTest::newRow("help") << 3 << QSize(16, 16);
}

void TestArtwork::toolIconsHoldBothScales()
{
    QFETCH(int, index);
    QFETCH(QSize, size);
    const QIcon icon = kel::toolIcon(index);
    QVERIFY(!icon.isNull());
    for (int scale : {1, 2}) {
        const QPixmap pixmap = icon.pixmap(size, qreal(scale));
        QCOMPARE(pixmap.size(), size * scale);
        QCOMPARE(argb(pixmap.toImage()), argb(kel::toolPicture(index, scale)));
    }
    QVERIFY(kel::toolIcon(4).isNull());
    QVERIFY(kel::toolIcon(-1).isNull());
}

void TestArtwork::iconsKeepWhatTheyDrew_data()
{
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<QSize>("size");
    QTest::newRow("window icon") << kel::windowIcon() << QSize(32, 32);
    for (int i = 0; i < 4; ++i)
        QTest::newRow(qPrintable(QStringLiteral("button %1").arg(i)))
                << kel::toolButtonIcon(i) << kel::toolPictureSize(i);
}

void TestArtwork::iconsKeepWhatTheyDrew()
{
    // A button asks for its picture at every paint: the icon hands out the
    // picture it drew the first time, and draws anew only for another size
    // or ratio, which it then keeps beside the first.
    QFETCH(QIcon, icon);
    QFETCH(QSize, size);
    const QPixmap first = icon.pixmap(size, 1.0);
    QCOMPARE(first.size(), size);
    QCOMPARE(icon.pixmap(size, 1.0).cacheKey(), first.cacheKey());
    const QPixmap doubled = icon.pixmap(size, 2.0);
    QCOMPARE(doubled.size(), size * 2);
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    QVERIFY(doubled.cacheKey() != first.cacheKey());
    QCOMPARE(icon.pixmap(size, 2.0).cacheKey(), doubled.cacheKey());
    QCOMPARE(icon.pixmap(size, 1.0).cacheKey(), first.cacheKey());
}

void TestArtwork::informationButtonCarriesTheLetter_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < 4; ++i)
        QTest::newRow(qPrintable(QStringLiteral("button %1").arg(i))) << i;
}

void TestArtwork::informationButtonCarriesTheLetter()
{
    // Each button shows its picture as drawn at the ratio asked for; the
    // information button's has the "i" over it, in the middle, and is the
    // plain picture elsewhere.
    QFETCH(int, index);
    const QSize size = kel::toolPictureSize(index);
    for (int scale : {1, 2}) {
        const QImage shown = argb(kel::toolButtonIcon(index).pixmap(size, qreal(scale)).toImage());
        const QImage plain = argb(kel::toolPicture(index, scale));
        QCOMPARE(shown.size(), plain.size());
        if (index != 2) {
            QCOMPARE(shown, plain);
            continue;
        }
        QVERIFY(shown != plain);
        const int third = shown.width() / 3;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (x < third || x >= shown.width() - third)
                    QCOMPARE(shown.pixel(x, y), plain.pixel(x, y));
    }
}

void TestArtwork::programIconHoldsOnlyTheWindowSizes()
{
    // A theme with the window's 32 pixels and a large 256 pixel picture:
    // the icon takes the 32 from the theme, draws the other window sizes,
    // and has no 256 (Qt's X platform would put each size it has into the
    // window's icon property, decoding it first).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("big/32x32/apps")));
    QVERIFY(root.mkpath(QStringLiteral("big/256x256/apps")));
    QFile index(root.filePath(QStringLiteral("big/index.theme")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=big\nDirectories=32x32/apps,256x256/apps\n\n"
                "[32x32/apps]\nSize=32\nType=Fixed\n\n[256x256/apps]\nSize=256\nType=Fixed\n");
    index.close();
    QImage red(32, 32, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    QVERIFY(red.save(root.filePath(QStringLiteral("big/32x32/apps/org.kelvane.Kelvane.png"))));
    QImage blue(256, 256, QImage::Format_ARGB32);
    blue.fill(QColor(0, 0, 255));
    QVERIFY(blue.save(root.filePath(QStringLiteral("big/256x256/apps/org.kelvane.Kelvane.png"))));

    const QStringList paths = QIcon::themeSearchPaths();
    const QString name = QIcon::themeName();
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(QStringLiteral("big"));
    const QIcon icon = kel::programIcon();
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(name);

    QCOMPARE(icon.availableSizes(),
             QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
    QCOMPARE(argb(icon.pixmap(QSize(32, 32), 1.0).toImage()), argb(red));
    for (int size : {16, 48, 64})
        QCOMPARE(argb(icon.pixmap(QSize(size, size), 1.0).toImage()),
                 argb(kel::windowIconImage(size)));
}

void TestArtwork::programIconFromTheThemeWhereItHasOne()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QImage red = makeIconThemes(dir.path());
    QVERIFY(!red.isNull());

    const QStringList paths = QIcon::themeSearchPaths();
    const QString name = QIcon::themeName();
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(QStringLiteral("without"));
    const QImage drawn = argb(kel::programIcon().pixmap(QSize(32, 32), 1.0).toImage());
    QIcon::setThemeName(QStringLiteral("with"));
    const QImage themed = argb(kel::programIcon().pixmap(QSize(32, 32), 1.0).toImage());
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(name);

    QCOMPARE(drawn, argb(kel::windowIconImage(32)));
    QCOMPARE(themed, argb(red));
}

// The window shows the drawn icon until it has painted once: the theme's
// index is not read before the first paint. Then it takes the theme's.
void TestArtwork::windowTakesTheThemeIconAfterItsFirstPaint()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QImage red = makeIconThemes(dir.path());
    QVERIFY(!red.isNull());
    const QStringList paths = QIcon::themeSearchPaths();
    const QString name = QIcon::themeName();
    QIcon::setThemeSearchPaths({dir.path()});
    QIcon::setThemeName(QStringLiteral("with"));

    kel::test::KelFixture f;
    kel::StartupOptions o;
    o.programDir = f.programDir();
    o.userConfigDir = f.userDir();
    o.today = QDate(2026, 12, 22);
    o.quitOnExit = false;
    o.handlers = &f.handlers;
    kel::MainWindow w(o);
    const QImage beforeShown = argb(w.windowIcon().pixmap(QSize(32, 32), 1.0).toImage());
    auto *client = w.centralWidget();
    QVERIFY(client);
    struct PaintSeen : QObject
    {
        bool seen = false;
        bool drawnIconWhilePainting = false;
        QWidget *window = nullptr;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && !seen) {
                seen = true;
                drawnIconWhilePainting =
                        argb(window->windowIcon().pixmap(QSize(32, 32), 1.0).toImage())
                        == argb(kel::windowIconImage(32));
            }
            return false;
        }
    } paint;
    paint.window = &w;
    client->installEventFilter(&paint);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(paint.seen);
    QTRY_COMPARE(argb(w.windowIcon().pixmap(QSize(32, 32), 1.0).toImage()), argb(red));
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(name);

    QCOMPARE(beforeShown, argb(kel::windowIconImage(32)));
    QVERIFY(paint.drawnIconWhilePainting);
}

void TestArtwork::builtPicturesAreTheDrawnOnes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("letter");
    QTest::addColumn<bool>("built");
    for (int index = 0; index < 4; ++index)
        for (int scale = 1; scale <= 3; ++scale)
            QTest::addRow("picture %d, scale %d", index, scale)
                    << index << scale << false << (scale <= 2);
    QTest::newRow("information letter, scale 1") << 2 << 1 << true << true;
    QTest::newRow("information letter, scale 2") << 2 << 2 << true << true;
    // Scale 3 is one past what the build draws: drawn when asked for.
    QTest::newRow("information letter, scale 3") << 2 << 3 << true << false;
    QTest::newRow("a letter over another picture") << 0 << 1 << true << false;
    QTest::newRow("no such picture") << 4 << 1 << false << false;
}

// The build's pictures are what the drawing gives now (a build drawn with
// other code, fonts or pixel layout would show here), and each is what the
// toolbar's button and toolPicture() hand out.
void TestArtwork::builtPicturesAreTheDrawnOnes()
{
    QFETCH(int, index);
    QFETCH(int, scale);
    QFETCH(bool, letter);
    QFETCH(bool, built);
    const QImage stored = kel::builtToolPicture(index, scale, letter);
    QCOMPARE(!stored.isNull(), built);
    if (!built)
        return;
    const QImage drawn = kel::drawnToolPicture(index, scale, letter);
    QCOMPARE(stored.size(), drawn.size());
    QCOMPARE(stored.devicePixelRatio(), qreal(scale));
    QCOMPARE(stored.format(), drawn.format());
    QCOMPARE(stored, drawn);
    if (!letter)
        QCOMPARE(kel::toolPicture(index, scale), drawn);
    // What the button shows at this scale: its picture fills the request.
    const QIcon icon = letter ? kel::toolButtonIcon(index) : kel::toolIcon(index);
    const QPixmap shown = icon.pixmap(kel::toolPictureSize(index), qreal(scale));
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), drawn);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
