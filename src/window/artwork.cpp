// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/artwork.h"

#include "drawing/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace kel {

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr int MaxScale = 8;

// Palette numbers of the colours the pictures use.
enum Pc : int {
    Black = 0,
    Navy = 1,
    Green = 2,
    Brown = 6,
    LightGrey = 7,
    DarkGrey = 8,
    LightBlue = 9,
    LightCyan = 11,
    LightRed = 12,
    Yellow = 14,
    White = 15,
};

// The cycle colours of the chart, so the pictures show the curves as the
// plot view draws them: physical, emotional, intellectual.
constexpr std::array<int, 3> WaveColour = {LightRed, Green, LightBlue};
// Their periods, which set how fast each curve turns in a picture.
constexpr std::array<double, 3> WavePeriod = {23.0, 28.0, 33.0};

QColor qtColour(int n)
{
    const Rgb c = paletteColour(n);
    return QColor(c.r, c.g, c.b);
}

QImage newImage(int width, int height, int fill)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill < 0 ? QColor(Qt::transparent) : qtColour(fill));
    return image;
}

// Anti-aliasing would mix colours at every edge, and the pictures must keep
// to the sixteen colours of the palette; the raster engine's aliased
// drawing does that and still draws at the target resolution.
void crisp(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QPen pen(int colour, double width)
{
    QPen pen(qtColour(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// A sine curve from left to right that starts on the axis rising, as every
// cycle does on the day of birth. `cycles` is how many full turns it makes
// between left and right. Points are taken every device pixel,
// so the curve is as smooth as the resolution allows.
void drawWave(QPainter &p, double left, double right, double axisY, double amplitude, double cycles,
              int colour, double penWidth, double scale)
{
    QPolygonF curve;
    const double step = 1.0 / scale;
    const double span = right - left;
    for (double x = left; x < right + step / 2; x += step) {
        const double t = std::min(x, right) - left;
        curve << QPointF(std::min(x, right),
                         axisY - amplitude * std::sin(TwoPi * cycles * t / span));
    }
    p.setPen(pen(colour, penWidth));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(curve);
}

// The three cycles over one picture. The intellectual curve makes `turns`
// full turns; the others turn faster in the ratio of their periods, so the
// curves drift apart from their common start as real cycles do.
void drawThreeWaves(QPainter &p, double left, double right, double axisY, double amplitude,
                    double turns, double penWidth, double scale)
{
    for (std::size_t c = 0; c < 3; ++c)
        drawWave(p, left, right, axisY, amplitude, turns * WavePeriod[2] / WavePeriod[c],
                 WaveColour[c], penWidth, scale);
}

// A dotted horizontal line of square dots `dot` units wide, one dot gap apart.
void drawDottedAxis(QPainter &p, double left, double right, double y, double dot, int colour)
{
    for (double x = left; x + dot <= right + 1e-9; x += 2 * dot)
        p.fillRect(QRectF(x, y - dot / 2, dot, dot), qtColour(colour));
}

// A small raster picture: one character per cell. Used for the pictures
// that are too small for shapes to come out clean.
struct CellArt
{
    int width = 0;
    int height = 0;
    std::vector<int> cell; // palette number, or -1 for "not set"

    CellArt(int w, int h, int fill)
        : width(w), height(h), cell(static_cast<std::size_t>(w * h), fill)
    { }
    int &at(int x, int y)
    {
        return cell[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                    + static_cast<std::size_t>(x)];
    }
    int at(int x, int y) const
    {
        return cell[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                    + static_cast<std::size_t>(x)];
    }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Doubles a cell picture with the Scale2x rule: each cell becomes four, and
// a corner takes the colour of its two neighbours where they agree. Edges
// stay hard and diagonals come out smoother than with plain doubling.
CellArt scale2x(const CellArt &in)
{
    CellArt out(in.width * 2, in.height * 2, -1);
    auto get = [&in](int x, int y) {
        x = std::clamp(x, 0, in.width - 1);
        y = std::clamp(y, 0, in.height - 1);
        return in.at(x, y);
    };
    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) {
            const int e = in.at(x, y);
            const int b = get(x, y - 1), d = get(x - 1, y), f = get(x + 1, y), h = get(x, y + 1);
            int e0 = e, e1 = e, e2 = e, e3 = e;
            if (b != h && d != f) {
                if (d == b)
                    e0 = d;
                if (b == f)
                    e1 = f;
                if (d == h)
                    e2 = d;
                if (h == f)
                    e3 = f;
            }
            out.at(2 * x, 2 * y) = e0;
            out.at(2 * x + 1, 2 * y) = e1;
            out.at(2 * x, 2 * y + 1) = e2;
            out.at(2 * x + 1, 2 * y + 1) = e3;
        }
    }
    return out;
}

// Paints a cell picture with `block` device pixels per cell.
void paintCells(QPainter &p, const CellArt &art, int block)
{
    for (int y = 0; y < art.height; ++y)
        for (int x = 0; x < art.width; ++x)
            if (art.at(x, y) >= 0)
                p.fillRect(x * block, y * block, block, block, qtColour(art.at(x, y)));
}

// Cells drawn from rows of text: `ink` marks a cell of colour `colour`.
void stamp(CellArt &art, int left, int top, std::initializer_list<const char *> rows, int colour,
           char ink = '#')
{
    int y = top;
    for (const char *row : rows) {
        for (int x = 0; row[x] != '\0'; ++x)
            if (row[x] == ink && art.inside(left + x, y))
                art.at(left + x, y) = colour;
        ++y;
    }
}

// Digits three cells wide and five high, for the calendar sheet.
void stampDigit(CellArt &art, int left, int top, int digit, int colour)
{
    static constexpr std::array<std::array<const char *, 5>, 10> Font = {{
            {"###", "#.#", "#.#", "#.#", "###"},
            {".#.", "##.", ".#.", ".#.", "###"},
            {"###", "..#", "###", "#..", "###"},
            {"###", "..#", ".##", "..#", "###"},
            {"#.#", "#.#", "###", "..#", "..#"},
            {"###", "#..", "###", "..#", "###"},
            {"###", "#..", "###", "#.#", "###"},
            {"###", "..#", "..#", ".#.", ".#."},
            {"###", "#.#", "###", "#.#", "###"},
            {"###", "#.#", "###", "..#", "###"},
    }};
    const auto &glyph = Font[static_cast<std::size_t>(digit % 10)];
    stamp(art, left, top, {glyph[0], glyph[1], glyph[2], glyph[3], glyph[4]}, colour);
}

QImage withRatio(QImage image, int scale)
{
    image.setDevicePixelRatio(scale);
    return image;
}

// --- toolbar pictures --------------------------------------------------

// Button 0: a tear-off calendar sheet, a red heading strip with two binding
// rings and two rows of day digits, the middle day of the second row in red
// as today's date.
QImage calendarPicture(int scale)
{
    CellArt art(17, 16, White);
    for (int x = 0; x < 17; ++x) {
        art.at(x, 0) = Black;
        art.at(x, 15) = Black;
    }
    for (int y = 0; y < 16; ++y) {
        art.at(0, y) = Black;
        art.at(16, y) = Black;
    }
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 15; ++x)
            art.at(x, y) = LightRed;
    for (int y = 0; y <= 2; ++y) {
        art.at(4, y) = DarkGrey;
        art.at(12, y) = DarkGrey;
    }
    const std::array<int, 3> columns = {2, 7, 12};
    for (int i = 0; i < 3; ++i) {
        stampDigit(art, columns[static_cast<std::size_t>(i)], 4, i + 1, Black);
        stampDigit(art, columns[static_cast<std::size_t>(i)], 10, i + 4, i == 1 ? LightRed : Black);
    }

    QImage image = newImage(17 * scale, 16 * scale, White);
    QPainter p(&image);
    crisp(p);
    // The sheet is a grid of whole cells (the digits are one cell wide), so
    // every scale draws it as blocks of scale × scale pixels.
    paintCells(p, art, scale);
    p.end();
    return withRatio(image, scale);
}

// Button 1: a line chart, a red and a blue line over light-grey axes on
// black. `size` is 32 or 16; the small one is drawn with thinner lines.
QImage chartPicture(int size, int scale)
{
    QImage image = newImage(size * scale, size * scale, Black);
    QPainter p(&image);
    crisp(p);
    p.scale(scale, scale);
    const double u = size / 32.0;
    const double line = size >= 32 ? 2.0 : 1.0;

    // Grid dots, then the axes on the left and bottom.
    for (int gy = 1; gy <= 3; ++gy)
        for (double x = 6 * u; x < 30 * u; x += 4 * u)
            p.fillRect(QRectF(x, (4 + 6 * gy) * u - 1, 1, 1), qtColour(DarkGrey));
    p.fillRect(QRectF(3 * u, 3 * u, 1, 26 * u), qtColour(LightGrey));
    p.fillRect(QRectF(3 * u, 28 * u, 26 * u, 1), qtColour(LightGrey));

    const std::array<QPointF, 6> red = {{{6, 21}, {10, 12}, {15, 16}, {20, 7}, {24, 11}, {28, 5}}};
    const std::array<QPointF, 6> blue = {
            {{6, 25}, {10, 19}, {15, 23}, {20, 16}, {24, 20}, {28, 14}}};
    auto draw = [&](const std::array<QPointF, 6> &pts, int colour) {
        QPolygonF poly;
        for (const QPointF &pt : pts)
            poly << QPointF(pt.x() * u, pt.y() * u);
        p.setPen(pen(colour, line));
        p.drawPolyline(poly);
    };
    draw(blue, LightBlue);
    draw(red, LightRed);
    p.end();
    return withRatio(image, scale);
}

// Button 2: the three cycles on yellow over a dotted axis.
QImage wavesPicture(int scale)
{
    QImage image = newImage(32 * scale, 32 * scale, Yellow);
    QPainter p(&image);
    crisp(p);
    p.scale(scale, scale);
    drawDottedAxis(p, 2, 30, 16, 1, Black);
    drawThreeWaves(p, 3, 29, 16, 10, 1.0, 2.0, scale);
    p.end();
    return withRatio(image, scale);
}

// Button 3: a yellow question mark with a black outline on light grey. The
// mark is drawn cell by cell at 16 × 16; even scales smooth it with Scale2x
// first, so its curve is rounder at 2x, and the outline is always one cell
// of the scale-1 picture thick.
QImage helpPicture(int scale)
{
    CellArt mark(16, 16, -1);
    stamp(mark, 0, 0,
          {
                  "................",
                  "......####......",
                  ".....######.....",
                  "....###..###....",
                  "....##....##....",
                  "..........##....",
                  ".........###....",
                  "........###.....",
                  ".......###......",
                  ".......##.......",
                  "................",
                  "................",
                  ".......##.......",
                  ".......##.......",
                  "................",
                  "................",
          },
          Yellow);

    int block = scale;
    if (scale % 2 == 0) {
        mark = scale2x(mark);
        block = scale / 2;
    }
    // The outline: every free cell within `reach` cells of the mark.
    const int reach = mark.width / 16;
    CellArt art(mark.width, mark.height, LightGrey);
    for (int y = 0; y < mark.height; ++y) {
        for (int x = 0; x < mark.width; ++x) {
            if (mark.at(x, y) >= 0) {
                art.at(x, y) = Yellow;
                continue;
            }
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx)
                    near = mark.inside(x + dx, y + dy) && mark.at(x + dx, y + dy) >= 0;
            if (near)
                art.at(x, y) = Black;
        }
    }

    QImage image = newImage(16 * scale, 16 * scale, LightGrey);
    QPainter p(&image);
    crisp(p);
    paintCells(p, art, block);
    p.end();
    return withRatio(image, scale);
}

bool validScale(int scale)
{
    return scale >= 1 && scale <= MaxScale;
}

} // namespace

QImage windowIconImage(int size)
{
    if (size < 16 || size > 1024)
        return QImage();

    // The plate and its shadow repeat the shadowed panels of the views. The
    // measures grow with the size but never fall below one pixel, so the
    // small sizes stay legible instead of turning into a smudge.
    const int shadow = std::max(1, static_cast<int>(std::lround(size / 16.0)));
    const int plate = size - shadow;
    const int border = std::max(1, static_cast<int>(std::lround(size / 32.0)));
    const int dot = std::max(1, static_cast<int>(std::lround(size / 48.0)));
    const double pen = std::max(1.0, std::round(size / 20.0));

    QImage image = newImage(size, size, -1);
    QPainter p(&image);
    crisp(p);
    p.fillRect(shadow, shadow, plate, plate, qtColour(DarkGrey));
    p.fillRect(0, 0, plate, plate, qtColour(Black));
    p.fillRect(border, border, plate - 2 * border, plate - 2 * border, qtColour(White));

    const int inner = plate - 2 * border;
    // Below 32 pixels every column counts: the curves run from border to border.
    const double margin = size < 32 ? 0.0 : std::round(size / 16.0);
    const double left = border + margin;
    const double right = plate - border - margin - 1;
    const double axis = std::floor(plate / 2.0);
    const double amplitude = std::floor((inner / 2.0 - margin - pen / 2) * 0.9);

    p.setClipRect(border, border, inner, inner);
    drawDottedAxis(p, border + 1, plate - border - 1, axis + 0.5, dot, Black);
    drawThreeWaves(p, left, right, axis, amplitude, 1.0, pen, 1.0);
    p.end();
    return image;
}

QIcon windowIcon()
{
    // The sizes a window frame and a task switcher show; the desktop's larger
    // icons come from the installed icon theme, so start-up draws no more.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(windowIconImage(size)));
    return icon;
}

QSize toolPictureSize(int index)
{
    static const QSize Sizes[4] = {{17, 16}, {32, 32}, {32, 32}, {16, 16}};
    return index >= 0 && index < 4 ? Sizes[index] : QSize();
}

QImage toolPicture(int index, int scale)
{
    if (!validScale(scale))
        return QImage();
    switch (index) {
    case 0:
        return calendarPicture(scale);
    case 1:
        return chartPicture(32, scale);
    case 2:
        return wavesPicture(scale);
    case 3:
        return helpPicture(scale);
    default:
        return QImage();
    }
}

QIcon toolIcon(int index)
{
    QIcon icon;
    if (index < 0 || index > 3)
        return icon;
    // The 16 × 16 chart keeps its lines one pixel wide where a shrunken
    // 32 × 32 one would lose them.
    if (index == 1) {
        icon.addPixmap(QPixmap::fromImage(chartPicture(16, 1)));
        icon.addPixmap(QPixmap::fromImage(chartPicture(16, 2)));
    }
    icon.addPixmap(QPixmap::fromImage(toolPicture(index, 1)));
    icon.addPixmap(QPixmap::fromImage(toolPicture(index, 2)));
    return icon;
}

QImage aboutLogo(int scale)
{
    if (!validScale(scale))
        return QImage();

    QImage image = newImage(180 * scale, 200 * scale, White);
    QPainter p(&image);
    crisp(p);
    p.scale(scale, scale);

    // The sun: a yellow disc with a brown rim and rays round its upper half.
    const QPointF sun(90, 96);
    const double radius = 34;
    for (int i = 0; i <= 8; ++i) {
        const double a = TwoPi / 2 + i * TwoPi / 16;
        const QPointF from(sun.x() + 42 * std::cos(a), sun.y() + 42 * std::sin(a));
        const QPointF to(sun.x() + 56 * std::cos(a), sun.y() + 56 * std::sin(a));
        p.setPen(pen(Brown, 6));
        p.drawLine(from, to);
        p.setPen(pen(Yellow, 3));
        p.drawLine(from, to);
    }
    p.setPen(pen(Brown, 3));
    p.setBrush(qtColour(Yellow));
    p.drawEllipse(sun, radius, radius);
    p.setBrush(Qt::NoBrush);

    // The waves cross the sun from a common start on the left, as the
    // cycles do from the day of birth.
    drawDottedAxis(p, 10, 170, 80, 2, Black);
    drawThreeWaves(p, 12, 168, 80, 26, 1.5, 3, scale);

    // The horizon band with the name, which hides the foot of the sun.
    p.fillRect(QRectF(0, 128, 180, 72), qtColour(Navy));
    p.fillRect(QRectF(0, 128, 180, 2), qtColour(LightCyan));

    // Text is placed in device pixels: the glyphs are then rasterised at the
    // picture's own resolution, not drawn small and enlarged.
    p.resetTransform();
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    const QString name = QStringLiteral("Kelvane");
    int pixels = 38 * scale;
    font.setPixelSize(pixels);
    while (pixels > 8 && QFontMetrics(font).horizontalAdvance(name) > 160 * scale) {
        pixels -= 1;
        font.setPixelSize(pixels);
    }
    p.setFont(font);
    const QRect band(0, 134 * scale, 180 * scale, 42 * scale);
    p.setPen(qtColour(Black));
    p.drawText(band.translated(2 * scale, 2 * scale), Qt::AlignCenter, name);
    p.setPen(qtColour(Yellow));
    p.drawText(band, Qt::AlignCenter, name);

    QFont small = font;
    small.setBold(false);
    small.setPixelSize(12 * scale);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2 * scale);
    p.setFont(small);
    p.setPen(qtColour(LightCyan));
    p.drawText(QRect(0, 176 * scale, 180 * scale, 18 * scale), Qt::AlignCenter,
               QStringLiteral("BIORHYTHMS"));

    // A black frame round the whole picture, to set it off the grey box.
    p.setPen(Qt::NoPen);
    const int f = 2 * scale;
    p.fillRect(0, 0, image.width(), f, qtColour(Black));
    p.fillRect(0, image.height() - f, image.width(), f, qtColour(Black));
    p.fillRect(0, 0, f, image.height(), qtColour(Black));
    p.fillRect(image.width() - f, 0, f, image.height(), qtColour(Black));
    p.end();
    return withRatio(image, scale);
}

} // namespace kel
