// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/artwork.h"

#include "drawing/palette.h"
#include "model/cycles.h"
#include "window/builtpictures.h"
#include "window/fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace kel {

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr int MaxScale = 8;

using enum PaletteColour;

QColor qtColour(PaletteColour colour)
{
    const Rgb c = paletteColour(colour);
    return QColor(c.r, c.g, c.b);
}

QImage newImage(int width, int height, PaletteColour fill)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(qtColour(fill));
    return image;
}

QImage transparentImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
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

QPen pen(PaletteColour colour, double width)
{
    QPen pen(qtColour(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return pen;
}

// A sine curve from left to right that starts on the axis rising, as every
// cycle does on the day of birth. `cycles` is how many full turns it makes
// between left and right. Points are taken every device pixel,
// so the curve is as smooth as the resolution allows.
void drawWave(QPainter &p, double left, double right, double axisY, double amplitude, double cycles,
              PaletteColour colour, double penWidth, double scale)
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
    for (const Cycle c : Cycles)
        drawWave(p, left, right, axisY, amplitude,
                 turns * CyclePeriod[Cycle::Intellectual] / static_cast<double>(CyclePeriod[c]),
                 CycleColour[c], penWidth, scale);
}

// A dotted horizontal line of square dots `dot` units wide, one dot gap apart.
void drawDottedAxis(QPainter &p, double left, double right, double y, double dot,
                    PaletteColour colour)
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
    std::vector<std::optional<PaletteColour>> cell; // empty: not set

    CellArt(int w, int h, std::optional<PaletteColour> fill)
        : width(w), height(h), cell(static_cast<std::size_t>(w * h), fill)
    { }
    std::optional<PaletteColour> &at(int x, int y)
    {
        return cell[static_cast<std::size_t>(y) * static_cast<std::size_t>(width)
                    + static_cast<std::size_t>(x)];
    }
    std::optional<PaletteColour> at(int x, int y) const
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
    CellArt out(in.width * 2, in.height * 2, std::nullopt);
    auto get = [&in](int x, int y) {
        x = std::clamp(x, 0, in.width - 1);
        y = std::clamp(y, 0, in.height - 1);
        return in.at(x, y);
    };
    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) {
            const auto e = in.at(x, y);
            const auto b = get(x, y - 1), d = get(x - 1, y), f = get(x + 1, y), h = get(x, y + 1);
            auto e0 = e, e1 = e, e2 = e, e3 = e;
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
            if (const auto colour = art.at(x, y))
                p.fillRect(x * block, y * block, block, block, qtColour(*colour));
}

// Cells drawn from rows of text: `ink` marks a cell of colour `colour`.
void stamp(CellArt &art, int left, int top, std::initializer_list<const char *> rows,
           PaletteColour colour, char ink = '#')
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
void stampDigit(CellArt &art, int left, int top, int digit, PaletteColour colour)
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
    auto draw = [&](const std::array<QPointF, 6> &pts, PaletteColour colour) {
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
    CellArt mark(16, 16, std::nullopt);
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
            if (mark.at(x, y)) {
                art.at(x, y) = Yellow;
                continue;
            }
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy)
                for (int dx = -reach; dx <= reach && !near; ++dx)
                    near = mark.inside(x + dx, y + dy) && mark.at(x + dx, y + dy).has_value();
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

constexpr int MinIconSize = 16;
constexpr int MaxIconSize = 1024;

// A blue "i" over the information picture, for its button. The picture
// carries its pixel ratio, so the painter works in its device-independent
// size and the letter comes out the same at every scale.
void drawInformationLetter(QImage &image)
{
    const QRectF r(QPointF(0, 0), image.deviceIndependentSize());
    QPainter p(&image);
    QFont f = layoutFont(QStringLiteral("Times New Roman"), QFont::Serif);
    f.setBold(true);
    f.setPixelSize(static_cast<int>(r.height() * 0.8));
    p.setFont(f);
    // A rim of the picture's yellow keeps the letter readable where it
    // crosses the blue curve.
    p.setPen(qtColour(Yellow));
    for (const QPointF d : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        p.drawText(r.translated(d), Qt::AlignCenter, QStringLiteral("i"));
    p.setPen(qtColour(LightBlue));
    p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
}

// The picture of toolbar button `index` for a request of `request` device
// pixels: drawn at the smallest whole scale that fills the request. For a
// request of 16 x 16 or less the chart is its own 16 x 16 design, whose
// one-pixel lines a chart shrunk from 32 x 32 would lose.
QImage toolPictureFor(int index, QSize request, bool letter)
{
    const bool smallChart = index == 1 && request.width() <= 16 && request.height() <= 16;
    const QSize natural = smallChart ? QSize(16, 16) : toolPictureSize(index);
    const double fill = std::max(request.width() / static_cast<double>(natural.width()),
                                 request.height() / static_cast<double>(natural.height()));
    const int scale = std::clamp(static_cast<int>(std::ceil(fill - 1e-9)), 1, MaxScale);
    if (smallChart)
        return chartPicture(16, scale);
    const QImage built = builtToolPicture(index, scale, letter && index == 2);
    return built.isNull() ? drawnToolPicture(index, scale, letter) : built;
}

// An icon that draws a picture when Qt first asks for it at a size, at that
// size in device pixels, and keeps the few it drew: a button asks at every
// paint, at its icon size times the screen's pixel ratio, so the picture is
// drawn once and again only when the button or the screen changes.
class DrawnIconEngine : public QIconEngine
{
public:
    using Draw = std::function<QImage(QSize request)>;
    DrawnIconEngine(Draw draw, QList<QSize> sizes)
        : draw_(std::move(draw)), sizes_(std::move(sizes))
    { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return picture(size, mode, state, 1.0);
    }
    // As QIcon asks for it on a screen of ratio `scale`: `size` is in device
    // pixels already.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return picture(size, mode, state, scale);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        Q_UNUSED(mode);
        Q_UNUSED(state);
        return sizes_;
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("KelvaneDrawn"); }
    QIconEngine *clone() const override { return new DrawnIconEngine(draw_, sizes_); }
    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto *arg = static_cast<QIconEngine::ScaledPixmapArgument *>(data);
            arg->pixmap = scaledPixmap(arg->size, arg->mode, arg->state, arg->scale);
            return;
        }
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool *>(data) = false;
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    // The picture for a request of `size` device pixels on a screen of ratio
    // `scale`, drawn the first time and kept with its ratio set, so that
    // handing it out again copies nothing.
    QPixmap picture(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
    {
        Q_UNUSED(state);
        if (size.isEmpty())
            return QPixmap();
        for (const Drawn &d : drawn_)
            if (d.request == size && d.mode == mode && d.scale == scale)
                return d.pixmap;
        QPixmap pm = QPixmap::fromImage(draw_(size));
        // Only a request smaller than the smallest picture (a button smaller
        // than its picture) is shrunk.
        if (pm.width() > size.width() || pm.height() > size.height())
            pm = pm.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        pm.setDevicePixelRatio(scale);
        // Sizes seldom change (a button at one size on one screen); the
        // oldest picture goes first.
        if (drawn_.size() >= KeptPictures)
            drawn_.erase(drawn_.begin());
        drawn_.push_back({size, mode, scale, pm});
        return pm;
    }

    static constexpr qsizetype KeptPictures = 8;
    struct Drawn
    {
        QSize request;
        QIcon::Mode mode;
        qreal scale;
        QPixmap pixmap;
    };
    Draw draw_;
    QList<QSize> sizes_;
    QList<Drawn> drawn_;
};

QIcon drawnToolIcon(int index, bool letter)
{
    if (index < 0 || index > 3)
        return QIcon();
    return QIcon(new DrawnIconEngine(
            [index, letter](QSize request) { return toolPictureFor(index, request, letter); },
            {toolPictureSize(index)}));
}

} // namespace

void paintWindowIcon(QPainter &p, int size)
{
    // The plate and its shadow repeat the shadowed panels of the views. The
    // measures grow with the size but never fall below one pixel, so the
    // small sizes stay legible instead of turning into a smudge.
    const int shadow = std::max(1, static_cast<int>(std::lround(size / 16.0)));
    const int plate = size - shadow;
    const int border = std::max(1, static_cast<int>(std::lround(size / 32.0)));
    const int dot = std::max(1, static_cast<int>(std::lround(size / 48.0)));
    const double pen = std::max(1.0, std::round(size / 20.0));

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
}

QImage windowIconImage(int size)
{
    const QImage built = builtWindowIcon(size);
    return built.isNull() ? drawnWindowIconImage(size) : built;
}

QImage drawnWindowIconImage(int size)
{
    if (size < MinIconSize || size > MaxIconSize)
        return QImage();
    QImage image = transparentImage(size, size);
    QPainter p(&image);
    paintWindowIcon(p, size);
    p.end();
    return image;
}

QIcon windowIcon()
{
    // The sizes a window frame and a task switcher show; the desktop's larger
    // icons come from the installed icon theme.
    return QIcon(new DrawnIconEngine(
            [](QSize request) {
                return windowIconImage(std::clamp(std::min(request.width(), request.height()),
                                                  MinIconSize, MaxIconSize));
            },
            {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)}));
}

QIcon programIcon()
{
    QIcon drawn = windowIcon();
    const QString name = QStringLiteral("org.kelvane.Kelvane");
    if (!QIcon::hasThemeIcon(name))
        return drawn;
    const QIcon themed = QIcon::fromTheme(name);
    const QList<QSize> has = themed.isNull() ? QList<QSize>() : themed.availableSizes();
    if (has.isEmpty())
        return drawn;
    // Only the sizes a window frame and a task switcher show: Qt's X
    // platform turns every size an icon has into the window's icon
    // property, and the theme's would have it decode its 256 and 512 pixel
    // pictures too. A size the theme lacks is drawn, not scaled from another.
    QIcon shown;
    for (const QSize &size : drawn.availableSizes())
        shown.addPixmap(has.contains(size) ? themed.pixmap(size, 1.0) : drawn.pixmap(size, 1.0));
    return shown;
}

QSize toolPictureSize(int index)
{
    static const QSize Sizes[4] = {{17, 16}, {32, 32}, {32, 32}, {16, 16}};
    return index >= 0 && index < 4 ? Sizes[index] : QSize();
}

QImage toolPicture(int index, int scale)
{
    const QImage built = builtToolPicture(index, scale, false);
    return built.isNull() ? drawnToolPicture(index, scale, false) : built;
}

QImage drawnToolPicture(int index, int scale, bool letter)
{
    if (!validScale(scale))
        return QImage();
    QImage image;
    switch (index) {
    case 0:
        return calendarPicture(scale);
    case 1:
        return chartPicture(32, scale);
    case 2:
        image = wavesPicture(scale);
        if (letter)
            drawInformationLetter(image);
        return image;
    case 3:
        return helpPicture(scale);
    default:
        return QImage();
    }
}

#ifdef KEL_PICTURES_DRAWN_ONLY
// The build's own drawing of the pictures has none made before it.
QImage builtToolPicture(int, int, bool)
{
    return QImage();
}

QImage builtWindowIcon(int)
{
    return QImage();
}
#endif

QIcon toolIcon(int index)
{
    return drawnToolIcon(index, false);
}

QIcon toolButtonIcon(int index)
{
    return drawnToolIcon(index, true);
}

namespace {

void drawLogoSun(QPainter &p)
{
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
}

void drawLogoHorizon(QPainter &p)
{
    // The horizon band with the name, which hides the foot of the sun.
    p.fillRect(QRectF(0, 128, 180, 72), qtColour(Blue));
    p.fillRect(QRectF(0, 128, 180, 2), qtColour(LightCyan));
}

// The program's name on the horizon band, as large as fits; gives its font.
QFont drawLogoName(QPainter &p, int scale)
{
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
    return font;
}

void drawLogoSubtitle(QPainter &p, const QFont &font, int scale)
{
    QFont small = font;
    small.setBold(false);
    small.setPixelSize(12 * scale);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 2 * scale);
    p.setFont(small);
    p.setPen(qtColour(LightCyan));
    //: Under the program's name in the About box's logo, in capitals (about
    //: ten letters fit)
    p.drawText(QRect(0, 176 * scale, 180 * scale, 18 * scale), Qt::AlignCenter,
               QCoreApplication::translate("kel::AboutBox", "BIORHYTHMS"));
}

void drawLogoFrame(QPainter &p, const QImage &image, int scale)
{
    // A black frame round the whole picture, to set it off the grey box.
    p.setPen(Qt::NoPen);
    const int f = 2 * scale;
    p.fillRect(0, 0, image.width(), f, qtColour(Black));
    p.fillRect(0, image.height() - f, image.width(), f, qtColour(Black));
    p.fillRect(0, 0, f, image.height(), qtColour(Black));
    p.fillRect(image.width() - f, 0, f, image.height(), qtColour(Black));
}

} // namespace

QImage aboutLogo(int scale)
{
    if (!validScale(scale))
        return QImage();

    QImage image = newImage(180 * scale, 200 * scale, White);
    QPainter p(&image);
    crisp(p);
    p.scale(scale, scale);
    drawLogoSun(p);
    // The waves cross the sun from a common start on the left, as the
    // cycles do from the day of birth.
    drawDottedAxis(p, 10, 170, 80, 2, Black);
    drawThreeWaves(p, 12, 168, 80, 26, 1.5, 3, scale);
    drawLogoHorizon(p);
    const QFont nameFont = drawLogoName(p, scale);
    drawLogoSubtitle(p, nameFont, scale);
    drawLogoFrame(p, image, scale);
    p.end();
    return withRatio(image, scale);
}

} // namespace kel
