// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchsupport.h"

#include "drawing/canvas.h"
#include "drawing/logicalspace.h"
#include "drawing/textgrid.h"
#include "model/cycles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kel::bench {

// Takes 90 % of each side, rounded to the nearest pixel: 1366x768 gives 1229x691 (from 1229.4 and
// 691.2).
QSize ClientSizeFor(QSize screen)
{
    return {static_cast<int>(std::lround(0.9 * screen.width())),
            static_cast<int>(std::lround(0.9 * screen.height()))};
}

// A tenth of the window's width, shared over 80 columns. At 96 dpi, where a pixel is 15 twips,
// 1728 pixels make 25920 twips and a size of 32.4.
double BaseFontSizeFor(int windowWidth, double logicalDpi)
{
    const double widthTwips = pixelsToTwips(windowWidth, logicalDpi);
    return 0.1 * widthTwips / 80;
}

// Has to run before the application object is made. A platform already set in the environment
// wins: nothing is changed and the result is false.
bool UseHeadlessScreen(QSize screen)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return false;
    // Kept until the process ends: the platform plugin reads it when the
    // application object is made.
    static std::unique_ptr<QTemporaryFile> config;
    config = std::make_unique<QTemporaryFile>(QDir::tempPath()
                                              + QStringLiteral("/kel-bench-screen-XXXXXX.json"));
    // Without the file the platform is still headless, but the size asked for is not passed on;
    // the result is true all the same.
    if (!config->open()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return true;
    }
    config->write(
            QStringLiteral(R"({"synchronousWindowSystemEvents": false, "windowFrameMargins": false,
"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1, "height": %2,
"logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                    .arg(screen.width())
                    .arg(screen.height())
                    .toUtf8());
    // The file stays open, so its buffered bytes must be pushed out before the plugin opens it by
    // name.
    config->flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config->fileName()));
    return true;
}

// Takes its own option out of argv by moving the other arguments down, so that later parsers don't
// meet it. Of several good values the last one stands; one bad value makes the result false,
// though the scan goes on to the end.
bool TakeScreenArgument(int &argc, char **argv, QString *name)
{
    // Three to five digits a side, no leading zero: 640x480 passes, 0800x600 does not. The caller
    // splits at the "x" and uses both halves without a further test.
    static const QRegularExpression Size(QStringLiteral("^([1-9][0-9]{2,4})x([1-9][0-9]{2,4})$"));
    int kept = 1;
    bool ok = true;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (!arg.startsWith(QLatin1String("--kel_screen="))) {
            argv[kept++] = argv[i];
            continue;
        }
        // 13 is the length of "--kel_screen=".
        const QString value = arg.mid(13);
        if (Size.match(value).hasMatch()) {
            *name = value;
        } else {
            std::fprintf(stderr,
                         "kel_bench: --kel_screen wants WxH (such as 1920x1080), not \"%s\"\n",
                         qPrintable(value));
            ok = false;
        }
    }
    argc = kept;
    argv[argc] = nullptr;
    return ok;
}

// An empty variable counts as unset. The fallback is the executable's folder, which Qt knows only
// once the application object exists.
QString ShippedDataDir()
{
    const QString env = qEnvironmentVariable("KEL_DATA_DIR");
    if (!env.isEmpty())
        return env;
    return QCoreApplication::applicationDirPath();
}

// False only when the folder is invalid or kel.ini can't be opened; a text absent from dataDir is
// passed over.
bool FillProgramDir(const QTemporaryDir &dir, const QString &dataDir, const CalendarDate &birth)
{
    if (!dir.isValid())
        return false;
    const QDir src(dataDir);
    for (const char *name : {"info.txt", "info.prt", "kel.hlp"}) {
        const QString from = src.filePath(QLatin1String(name));
        if (QFileInfo::exists(from))
            QFile::copy(from, dir.filePath(QLatin1String(name)));
    }
    QFile ini(dir.filePath(QStringLiteral("kel.ini")));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The order is month, day, year: 15 March 1960 becomes "3,15,1960". Four records of zeros
    // follow, making five.
    const QByteArray first = QByteArray::number(birth.month) + ',' + QByteArray::number(birth.day)
            + ',' + QByteArray::number(birth.year) + "\r\n";
    ini.write(first + "0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
    return true;
}

// Walks the days after birth, remembering the last one on which the three cycles came together,
// until two such days lie more than minDays apart. With minDays 400, hits on days 100 and 501 give
// birth + 101, and days 101 to 500 are free.
DayNumber QuietStretchStart(DayNumber birth, int minDays)
{
    // True when all three rounded values are at least 16, all at most -16, or all within 4 of
    // zero.
    auto triple = [](int t) {
        const auto v = [t](Cycle c) { return roundCycleValue(cycleValue(CyclePeriod[c], t)); };
        const int p = v(Cycle::Physical);
        const int e = v(Cycle::Emotional);
        const int i = v(Cycle::Intellectual);
        return (p >= 16 && e >= 16 && i >= 16) || (p <= -16 && e <= -16 && i <= -16)
                || (std::abs(p) <= 4 && std::abs(e) <= 4 && std::abs(i) <= 4);
    };
    int last = 0;
    for (int t = 1; birth + t + minDays < LastDayNumber; ++t) {
        if (!triple(t))
            continue;
        if (t - last > minDays)
            return birth + last + 1;
        last = t;
    }
    // No gap was long enough; this day carries no promise of a quiet stretch.
    return birth + 1;
}

namespace {
QColor colour(PaletteColour n)
{
    const Rgb c = paletteColour(n);
    return QColor(c.r, c.g, c.b);
}

// Rounds outwards to whole pixels, then clips to the image so that the callers' pixel reads stay
// inside it.
QRect deviceRect(const QImage &img, const QRectF &logical)
{
    const double sx = pixelsPerUnitX(img.width()), sy = pixelsPerUnitY(img.height());
    return QRectF(logical.x() * sx, logical.y() * sy, logical.width() * sx, logical.height() * sy)
            .toAlignedRect()
            .intersected(img.rect());
}
} // namespace

int InkCount(const QImage &surface, const QRectF &logical, const QColor &colour)
{
    const QRect r = deviceRect(surface, logical);
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = surface.pixelColor(x, y);
            // Each channel may differ by up to 47, so slightly blended edge pixels still count.
            if (std::abs(c.red() - colour.red()) < 48 && std::abs(c.green() - colour.green()) < 48
                && std::abs(c.blue() - colour.blue()) < 48)
                ++n;
        }
    return n;
}

// Tests only the parts whose bits are set and names every one not found; an empty string means all
// are there. The thresholds are plain pixel counts, the same at every surface size.
QString MissingFromChart(const QImage &surface, unsigned parts)
{
    QStringList missing;
    const QRectF plot(37, 49, 430, 278);
    for (const Cycle c : Cycles)
        if ((parts & Curves) && InkCount(surface, plot, colour(CycleColour[c])) < 200)
            missing << QStringLiteral("curve %1").arg(static_cast<int>(c) + 1);
    if ((parts & Marker) && InkCount(surface, plot, colour(PaletteColour::LightMagenta)) < 20)
        missing << QStringLiteral("the marker");
    // "Start: " in yellow in its red box.
    if ((parts & StartCaption)
        && InkCount(surface, QRectF(61, 333, 40, 13), colour(PaletteColour::Yellow)) < 20)
        missing << QStringLiteral("the Start caption");
    // The marker's date: white text in a blue box on the white strip.
    const QRect strip = deviceRect(surface, QRectF(37, 308, 430, 13));
    // Grows to the bounds of the exactly blue pixels in the strip; uniting with the null rectangle
    // yields the first pixel alone.
    QRect box;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if (surface.pixelColor(x, y) == colour(PaletteColour::Blue))
                box |= QRect(x, y, 1, 1);
    int white = 0;
    // Without any blue the box is invalid and white stays 0, so the date is reported missing.
    for (int y = box.top(); box.isValid() && y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (surface.pixelColor(x, y).lightness() > 200)
                ++white;
    if ((parts & MarkerDate) && white < 20)
        missing << QStringLiteral("the marker's date");
    if ((parts & Legend)
        && InkCount(surface, QRectF(cellX(15), cellY(2), 40, 14), colour(PaletteColour::White)) < 20)
        missing << QStringLiteral("the legend's \"Physical\"");
    return missing.join(QStringLiteral(", "));
}

QString MissingFromPlotAreaFill(const QImage &surface)
{
    // One logical unit inside the filled rectangle on each side (37 to 467 becomes 38 to 466),
    // which keeps rounding at its edges out of the test.
    const QRectF inside(38, 50, 428, 276);
    const QRect r = deviceRect(surface, inside);
    const int white = InkCount(surface, inside, colour(PaletteColour::White));
    // Both numbers come from the same device rectangle, so equality means that each pixel in it is
    // near white.
    return white == r.width() * r.height() ? QString() : QStringLiteral("the white plot area");
}

} // namespace kel::bench
