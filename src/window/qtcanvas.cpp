// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/qtcanvas.h"

#include "window/wordink.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace kel {

namespace {
QColor toQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// A blit lands where a stroke or a text would only if the painter draws
// pixels and maps the device pixels onto whole pixels, unscaled.
bool blitsLand(const QPainter &p)
{
    if (!p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QTransform t = p.deviceTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx())
            && t.dy() == std::floor(t.dy());
}

} // namespace

QtCanvas::QtCanvas() : font_(layoutFont(QStringLiteral("Arial")))
{
    updateFont();
}

QtCanvas::~QtCanvas() = default;

void QtCanvas::setSpace(QSize device, double logicalDpi, double devicePixelRatio)
{
    device = device.expandedTo(QSize(1, 1));
    const bool changed = device != device_ || devicePixelRatio != dpr_ || logicalDpi != logicalDpi_;
    device_ = device;
    logicalDpi_ = logicalDpi;
    dpr_ = devicePixelRatio;
    sx_ = pixelsPerUnitX(device_.width());
    sy_ = pixelsPerUnitY(device_.height());
    updateFont();
    if (!changed)
        return;
    // What the strips and word images of the last size were for is gone.
    strips_.clear();
    stripBytes_ = 0;
    dropWords();
    recentCount_ = 0;
    recentNext_ = 0;
    // The boxes follow the new mapping; what the list holds stays.
    list_.rebox([this](const Command &c) { return boxOf(c); }, QRect(QPoint(0, 0), device_));
    ++revision_;
}

void QtCanvas::setTarget(QImage *image, double logicalDpi, double devicePixelRatio)
{
    setTarget(image && !image->isNull() ? image : nullptr, image ? image->size() : QSize(),
              logicalDpi, devicePixelRatio);
}

void QtCanvas::setTarget(QPaintDevice *device, QSize deviceSize, double logicalDpi,
                         double devicePixelRatio)
{
    flush();
    image_ = deviceSize.isEmpty() ? nullptr : device;
    if (image_)
        setSpace(deviceSize, logicalDpi, devicePixelRatio);
    // What is already on the target stays; only new commands are drawn on it.
    list_.setKeepsBaseFills(image_ != nullptr);
    list_.markFlushed();
    list_.forgetDirty();
}

QRect QtCanvas::flush()
{
    if (image_ && list_.needsFlush()) {
        QPainter p(image_);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        const QColor base = toQColor(list_.base());
        if (list_.clearedSinceFlush())
            p.fillRect(QRect(QPoint(0, 0), device_), base);
        // They meet none of the commands below, which can go after them.
        for (const QRect &r : list_.baseFills())
            p.fillRect(r, base);
        const std::vector<Command> &all = list_.commands();
        for (std::size_t i = list_.firstUnflushed(); i < all.size(); ++i)
            paint(p, all[i], nullptr);
    }
    list_.markFlushed();
    QRect r;
    for (const QRect &d : list_.takeDirty())
        r |= d;
    return r;
}

std::vector<QRect> QtCanvas::takeDirty()
{
    return list_.takeDirty();
}

// Every primitive maps a logical point to the same block of device pixels:
// the pixel that contains it and, at a pixel ratio of 2, the one beside and
// below it. Fills reach to the far edge of the block of their far corner, and
// lines never leave the blocks of their end points, so a fill over a drawing
// removes all of it, and a window drawn in steps equals one drawn at once.
QPoint QtCanvas::devicePixel(double x, double y) const
{
    return {static_cast<int>(std::floor(x * sx_)), static_cast<int>(std::floor(y * sy_))};
}

int QtCanvas::pointSize() const
{
    return std::max(1, static_cast<int>(std::lround(dpr_)));
}

int QtCanvas::penWidth(int lineWidth) const
{
    return static_cast<int>(std::max(1L, std::lround(lineWidth * dpr_)));
}

QRect QtCanvas::deviceRect(double x1, double y1, double x2, double y2) const
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const QPoint a = devicePixel(x1, y1);
    const QPoint b = devicePixel(x2, y2);
    // Both corners belong to the rectangle, each with its whole block.
    const int s = pointSize() - 1;
    return QRect(a, QPoint(std::max(a.x(), b.x()) + s, std::max(a.y(), b.y()) + s));
}

QRect QtCanvas::clipOf(const Command &c) const
{
    return c.clipped ? deviceRect(c.cx1, c.cy1, c.cx2, c.cy2) : QRect();
}

QRect QtCanvas::boxOf(const Command &c) const
{
    QRect box;
    switch (c.kind) {
    case Kind::Fill:
        box = deviceRect(c.x1, c.y1, c.x2, c.y2);
        break;
    case Kind::Outline: {
        // A band wider than a block reaches past the far blocks.
        const int past = std::max(0, penWidth(c.lineWidth) - pointSize());
        box = deviceRect(c.x1, c.y1, c.x2, c.y2).adjusted(0, 0, past, past);
        break;
    }
    case Kind::Line: {
        // The blocks of both ends, and the pixels beside a wide line.
        const int w = penWidth(c.lineWidth);
        const int far = pointSize() - 1;
        const QPoint a = devicePixel(c.x1, c.y1), b = devicePixel(c.x2, c.y2);
        // (Not QRect(a, b).normalized(), which drops both end pixels of a
        // line drawn towards the top or the left.)
        box = QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                    QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
        if (c.style == LineStyle::Solid) {
            // Along its run a solid line keeps to the blocks of its ends,
            // across it to its width. (A dot can reach a pixel past the end.)
            const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
            box = box.adjusted(0, 0, steep ? w - 1 : far, steep ? far : w - 1);
        } else {
            box = box.adjusted(-1, -1, w + far + 1, w + far + 1);
        }
        break;
    }
    case Kind::Point:
        box = QRect(devicePixel(c.x1, c.y1), QSize(pointSize(), pointSize()));
        break;
    case Kind::Text: {
        // The advance box and the ink, which can reach beyond it (overhangs,
        // the smoothing of the edges, glyphs standing on whole pixels).
        const Command::Text &t = *c.textFont;
        const QPointF origin(c.x1 * sx_, baselineY(c));
        const QRectF advance(c.x1 * sx_, origin.y() - t.ascent, t.advance, t.height);
        const QRectF ink = t.ink.translated(origin);
        const int m = 2 + t.font.pixelSize() / 8;
        box = advance.united(ink).toAlignedRect().adjusted(-m, -m, m, m);
        break;
    }
    }
    if (c.clipped)
        box &= clipOf(c);
    return box;
}

double QtCanvas::baselineY(const Command &c) const
{
    // A text's position is the top-left corner of its row. Its font is fixed
    // in points while the row follows the area's height, so the line is
    // centred in the row's pixels: in a tall window the text then keeps to
    // the middle of its row, its box and the controls beside it, as it does
    // where the line fills the row.
    const Command::Text &t = *c.textFont;
    return (c.y1 + t.rowHeight / 2) * sy_ - t.height / 2 + t.ascent;
}

void QtCanvas::paint(QPainter &p, const Command &c, const QRegion *region) const
{
    if (c.kind == Kind::Line)
        if (const Strip s = levelStrip(p, c, false); !s.image.isNull()) {
            drawStrip(p, c, s, region);
            return;
        }
    if (c.kind == Kind::Text)
        if (const auto words = wordsFor(p, c)) {
            drawWords(p, c, *words, c.box & groundBox(c));
            return;
        }
    if (c.clipped)
        narrowClip(p, c, region);
    switch (c.kind) {
    case Kind::Fill:
    case Kind::Point:
        p.fillRect(c.kind == Kind::Fill ? deviceRect(c.x1, c.y1, c.x2, c.y2) : c.box,
                   toQColor(c.colour));
        break;
    case Kind::Text:
        paintText(p, c);
        break;
    case Kind::Outline:
        paintOutline(p, c, nullptr);
        break;
    case Kind::Line:
        paintLine(p, c);
        break;
    }
    if (c.clipped)
        restoreClip(p, region);
}

void QtCanvas::narrowClip(QPainter &p, const Command &c, const QRegion *region) const
{
    const QRect clip = clipOf(c);
    if (region)
        p.setClipRegion(*region & clip);
    else
        p.setClipRect(clip);
}

void QtCanvas::restoreClip(QPainter &p, const QRegion *region)
{
    if (region)
        p.setClipRegion(*region);
    else
        p.setClipping(false);
}

bool QtCanvas::fromGlyphImages(const QPainter &p, const Command &c) const
{
    // Large text from glyph images only where the painter draws pixels:
    // an SVG or PDF keeps its text as text, at any size.
    return largeGlyphImages_ && c.textFont->font.pixelSize() > LargeGlyphs::QtCachedPixelSize
            && p.paintEngine() && p.paintEngine()->type() == QPaintEngine::Raster;
}

void QtCanvas::paintText(QPainter &p, const Command &c) const
{
    const QColor colour = toQColor(c.colour);
    const Command::Text &t = *c.textFont;
    const QPointF baseline(c.x1 * sx_, baselineY(c));
    if (fromGlyphImages(p, c)) {
        largeGlyphs_.draw(p, t.font, baseline, c.text, colour);
    } else {
        p.setFont(t.font);
        p.setPen(colour);
        p.drawText(baseline, c.text);
    }
}

void QtCanvas::noteRecent(const Command &c)
{
    Recent &r = recent_[recentNext_];
    recentNext_ = (recentNext_ + 1) % RecentKept;
    recentCount_ = std::min(recentCount_ + 1, RecentKept);
    r.kind = c.kind;
    r.box = c.box;
    if (c.kind == Kind::Fill)
        r.ground = {c.x1, c.y1, c.x2, c.y2, c.colour, c.clipped, c.cx1, c.cy1, c.cx2, c.cy2};
    if (c.kind == Kind::Text && c.ground)
        r.text = c;
    else if (r.text.ground)
        r.text.ground.reset();
}

QRect QtCanvas::groundBox(const Command &c) const
{
    const Command::Ground &g = *c.ground;
    const QRect fill = deviceRect(g.x1, g.y1, g.x2, g.y2);
    return g.clipped ? fill & deviceRect(g.cx1, g.cy1, g.cx2, g.cy2) : fill;
}

namespace {
// Word images kept at most, in bytes, and texts placed from them; past
// either all are made anew. A chart shows a few hundred words.
constexpr qint64 MaxWordBytes = 8 << 20;
constexpr qsizetype MaxWordLines = 1024;
} // namespace

void QtCanvas::dropWords() const
{
    wordImages_.clear();
    wordLines_.clear();
    wordBytes_ = 0;
}

std::shared_ptr<const QtCanvas::WordLine> QtCanvas::wordLine(const QPainter &p,
                                                             const Command &c) const
{
    // On a ground that no longer holds the text (at another space) or a
    // painter that does not blit pixel for pixel, the text is text.
    if (!wordImagesOn_ || !c.ground || !blitsLand(p))
        return {};
    const Command::Text &t = *c.textFont;
    const QFont &f = t.font;
    if (f.underline() || f.strikeOut() || f.overline() || f.letterSpacing() != 0
        || f.wordSpacing() != 0)
        return {};
    const QRgb ground = toQColor(c.ground->colour).rgb();
    const WordKey key {f, c.text, toQColor(c.colour).rgb(), ground};
    if (const auto it = wordLines_.constFind(key); it != wordLines_.cend())
        return (*it)->whole ? nullptr : *it;
    auto line = std::make_shared<WordLine>();
    if (wordsFitText(c.text)) {
        line->whole = false;
        // Words at the sum of the advances before them, each origin on a
        // whole pixel; where one word's image would start at or before the
        // last column of the one before (an italic f before a j), it would
        // paint its ground over that one's ink: such a text stays text.
        double x = 0;
        int reached = std::numeric_limits<int>::min();
        qsizetype i = 0;
        while (i < c.text.size() && !line->whole) {
            qsizetype end = c.text.indexOf(QLatin1Char(' '), i);
            if (end == i)
                end = i + 1;
            else if (end < 0)
                end = c.text.size();
            const WordImage w = wordImage(p, c, c.text.mid(i, end - i), ground);
            if (!w.image.isNull()) {
                const QPoint at = QPoint(static_cast<int>(std::lround(x)), 0) + w.offset;
                if (at.x() <= reached)
                    line->whole = true;
                reached = at.x() + w.image.width() - 1;
                line->words.push_back({w.image, at});
            }
            x += w.advance;
            i = end;
        }
    }
    if (wordLines_.size() >= MaxWordLines)
        wordLines_.clear();
    wordLines_.insert(key, line);
    return line->whole ? nullptr : line;
}

QtCanvas::WordImage QtCanvas::wordImage(const QPainter &p, const Command &c, const QString &word,
                                        QRgb ground) const
{
    const Command::Text &t = *c.textFont;
    const WordKey key {t.font, word, toQColor(c.colour).rgb(), ground};
    if (const auto it = wordImages_.constFind(key); it != wordImages_.cend())
        return *it;
    const QColor colour = toQColor(c.colour);
    WordImage made;
    if (fromGlyphImages(p, c)) {
        made = wordFromGlyphs(largeGlyphs_, t.font, word, colour, ground);
    } else {
        const double advance = QFontMetricsF(t.font).horizontalAdvance(word);
        made = wordDrawnByQt({t.font, 1, 0, 0, advance, t.height, t.ascent,
                              static_cast<int>(std::ceil(t.height / 2)) + 1},
                             word, colour, ground);
    }
    // A space is only its advance.
    if (word == QLatin1String(" "))
        made.image = QImage();
    if (wordBytes_ + made.image.sizeInBytes() > MaxWordBytes) {
        // The lines hold their images, so they go too.
        dropWords();
    }
    wordBytes_ += made.image.sizeInBytes();
    wordImages_.insert(key, made);
    return made;
}

QPoint QtCanvas::wordOrigin(const Command &c, double sx, double baseline)
{
    return {static_cast<int>(std::lround(c.x1 * sx)), static_cast<int>(std::lround(baseline))};
}

std::shared_ptr<const QtCanvas::WordLine> QtCanvas::wordsFor(const QPainter &p,
                                                             const Command &c) const
{
    auto line = wordLine(p, c);
    if (!line)
        return line;
    // Every word's ink on the fill: what lies beside the fill is not the
    // ground the images were made on.
    const QPoint at = wordOrigin(c, sx_, baselineY(c));
    const QRect ground = groundBox(c);
    for (const WordLine::Placed &w : line->words)
        if (!ground.contains(QRect(at + w.at, w.image.size())))
            return {};
    if (!c.ground->before)
        return line;
    // The text before it on the fill: its images' ground would cover that
    // one's ink where they meet, and that one's ink is its images only if
    // it is drawn from words itself.
    // (Its box as at this space: it was copied at another.)
    Command b = *c.ground->before;
    b.box = boxOf(b);
    const auto before = wordsFor(p, b);
    if (!before)
        return {};
    const QPoint bat = wordOrigin(b, sx_, baselineY(b));
    for (const WordLine::Placed &w : line->words)
        for (const WordLine::Placed &v : before->words)
            if (QRect(at + w.at, w.image.size()).intersects(QRect(bat + v.at, v.image.size())))
                return {};
    return line;
}

void QtCanvas::drawWords(QPainter &p, const Command &c, const WordLine &line,
                         const QRect &within) const
{
    const QPoint origin = wordOrigin(c, sx_, baselineY(c));
    for (const WordLine::Placed &w : line.words) {
        const QPoint at = origin + w.at;
        const QRect piece = QRect(at, w.image.size()) & within;
        if (!piece.isEmpty())
            p.drawImage(piece.topLeft(), w.image, piece.translated(-at));
    }
}

void QtCanvas::paintOutline(QPainter &p, const Command &c, const QRect *within) const
{
    const QColor colour = toQColor(c.colour);
    // Four bands of the line's width, each starting on the corner blocks'
    // first pixels, so that the outline lies where its four lines would.
    const QRect r = deviceRect(c.x1, c.y1, c.x2, c.y2);
    const int w = penWidth(c.lineWidth);
    const int s = pointSize();
    const int right = r.right() - s + 1, bottom = r.bottom() - s + 1;
    const QRect bands[4] = {QRect(r.left(), r.top(), right - r.left() + w, w),
                            QRect(r.left(), bottom, right - r.left() + w, w),
                            QRect(r.left(), r.top(), w, bottom - r.top() + w),
                            QRect(right, r.top(), w, bottom - r.top() + w)};
    for (const QRect &b : bands)
        if (!within)
            p.fillRect(b, colour);
        else if (const QRect piece = b & *within; !piece.isEmpty())
            p.fillRect(piece, colour);
}

namespace {
// One pixel wide: Qt draws such lines pixel for pixel alike whether or not
// they are clipped (and a replay is clipped to what is being painted), which
// wider pens do not promise. A wider line is drawn as several of them side
// by side, right of a steep one and below a flat one. `from` and `to` are
// pixel centres; the square ends reach half a pixel past them.
void strokeLine(QPainter &p, const QColor &colour, LineStyle style, int width, QPointF from,
                QPointF to, bool steep)
{
    QPen pen(colour);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    // Dots as long as the line is wide, and twice that apart.
    if (style == LineStyle::Dotted)
        pen.setDashPattern({static_cast<qreal>(width), 2.0 * width});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < width; ++k) {
        const QPointF across = steep ? QPointF(k, 0) : QPointF(0, k);
        p.drawLine(from + across, to + across);
    }
}

// Pixels of a strip's image around the line, so that no stroke of it is cut
// by the image's edge (a dot can reach a pixel past the line's end).
constexpr int StripMargin = 2;
// Longer lines than this are stroked as they are, and shorter ones: the
// flat steps of a curve come in many lengths and would crowd out the
// strips of the grid for a few pixels each.
constexpr int MaxStripLength = 16384;
constexpr int MinStripLength = 32;
// Strips kept at most, and their pixels' bytes; a chart uses a few dozen
// strips. A strip handed out stays valid when the cache is cleared (the
// image is shared).
constexpr std::size_t MaxStrips = 256;
constexpr qint64 MaxStripBytes = 8 << 20;
// Strips of up to this many rows are drawn whole under a region.
constexpr int MaxUncutStripRows = 8;

// Where every pixel of the image that is not transparent is opaque and they
// make one rectangle, that rectangle; else a null one.
QRect opaqueRectangle(const QImage &image)
{
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const int w = image.width();
        int x = 0;
        while (x < w && row[x] == 0)
            ++x;
        if (x == w)
            continue;
        const int first = x;
        while (x < w && qAlpha(row[x]) == 255)
            ++x;
        const int last = x - 1;
        while (x < w && row[x] == 0)
            ++x;
        if (x < w || last < first)
            return {};
        if (top < 0) {
            top = y;
            left = first;
            right = last;
        } else if (bottom != y - 1 || first != left || last != right) {
            return {};
        }
        bottom = y;
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

std::size_t QtCanvas::StripKeyHash::operator()(const StripKey &k) const noexcept
{
    std::size_t h = std::hash<int>()(k.length);
    const auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<int>()(k.width));
    mix(std::hash<int>()(k.far));
    mix((k.steep ? 1U : 0U) | (k.reverse ? 2U : 0U) | (k.style == LineStyle::Dotted ? 4U : 0U));
    mix(std::hash<QRgb>()(k.colour));
    return h;
}

QtCanvas::Strip QtCanvas::levelStrip(const QPainter &p, const Command &c,
                                     bool makeAtFirstSight) const
{
    if (!levelStrips_ || c.kind != Kind::Line || !blitsLand(p))
        return {};
    const QPoint a = devicePixel(c.x1, c.y1);
    const QPoint b = devicePixel(c.x2, c.y2);
    if (a.x() != b.x() && a.y() != b.y())
        return {};
    const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    const int far = pointSize() - 1;
    const int w = penWidth(c.lineWidth);
    // As paintLine strokes it: from the one end to the other, the far end's
    // block included.
    const int from = steep ? a.y() : a.x();
    const int end = steep ? b.y() : b.x();
    const int to = end + (from <= end ? far : 0);
    const int start = from <= to ? from : from + far;
    const int length = std::abs(to - start);
    if (length > MaxStripLength || length < MinStripLength)
        return {};
    const StripKey key {length, w, far, steep, start > to, c.style, toQColor(c.colour).rgb()};
    const int first = std::min(start, to) - StripMargin;
    const QPoint origin =
            steep ? QPoint(a.x() - StripMargin, first) : QPoint(first, a.y() - StripMargin);
    auto it = strips_.find(key);
    if (it == strips_.end() && !makeAtFirstSight) {
        // A paint of the whole area at a new size (a resize) would pay for
        // strips it uses once: stroked as they are until they come again.
        if (strips_.size() >= MaxStrips) {
            strips_.clear();
            stripBytes_ = 0;
        }
        strips_.emplace(key, StripImage {});
        return {};
    }
    if (it == strips_.end() || it->second.image.isNull()) {
        const int along = length + 1 + 2 * StripMargin, across = w + 2 * StripMargin;
        const qint64 bytes = qint64(along) * across * 4;
        if ((it == strips_.end() && strips_.size() >= MaxStrips)
            || stripBytes_ + bytes > MaxStripBytes) {
            strips_.clear();
            stripBytes_ = 0;
        }
        stripBytes_ += bytes;
        QImage image(steep ? QSize(across, along) : QSize(along, across),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter sp(&image);
            sp.setRenderHint(QPainter::Antialiasing, false);
            const QPointF centre(0.5, 0.5);
            const QPointF s0 = QPointF(steep ? QPoint(a.x(), start) : QPoint(start, a.y()))
                    - QPointF(origin) + centre;
            const QPointF s1 = QPointF(steep ? QPoint(a.x(), to) : QPoint(to, a.y()))
                    - QPointF(origin) + centre;
            strokeLine(sp, toQColor(c.colour), c.style, w, s0, s1, steep);
        }
        // A dotted strip is never one rectangle.
        const QRect solid = c.style == LineStyle::Solid ? opaqueRectangle(image) : QRect();
        it = strips_.insert_or_assign(key, StripImage {image, solid}).first;
    }
    const QRect solid = it->second.solid;
    return {it->second.image, origin, solid.isNull() ? QRect() : solid.translated(origin)};
}

void QtCanvas::drawStrip(QPainter &p, const Command &c, const Strip &s, const QRegion *region) const
{
    // Cut to the command's clip here rather than by the painter's: a clip
    // set and restored costs Qt an intersection with the paint's own clip.
    const QRect clip = c.clipped ? clipOf(c) : QRect(s.origin, s.image.size());
    // A strip of a few rows goes down in one call under the painter's clip;
    // a tall one is cut to each rectangle of the region, so that Qt does not
    // take its rows through the clip's other rectangles.
    if (!region || s.image.height() <= MaxUncutStripRows) {
        drawStripPiece(p, c, s, clip, clip);
        return;
    }
    for (const QRect &r : *region)
        drawStripPiece(p, c, s, clip, r);
}

void QtCanvas::drawStripPiece(QPainter &p, const Command &c, const Strip &s, const QRect &clip,
                              const QRect &within)
{
    if (!s.solid.isNull()) {
        const QRect piece = s.solid & clip & within;
        if (!piece.isEmpty())
            p.fillRect(piece, toQColor(c.colour));
        return;
    }
    const QRect piece = QRect(s.origin, s.image.size()) & clip & within;
    if (!piece.isEmpty())
        p.drawImage(piece.topLeft(), s.image, piece.translated(-s.origin));
}

void QtCanvas::paintLine(QPainter &p, const Command &c) const
{
    // Along its run the line covers the blocks of both end points, from the
    // first pixel of the one to the last pixel of the other, and no pixel
    // beyond them: drawn from pixel centre to pixel centre.
    const int w = penWidth(c.lineWidth);
    const QPoint a = devicePixel(c.x1, c.y1);
    const QPoint b = devicePixel(c.x2, c.y2);
    const int far = pointSize() - 1;
    const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    QPointF from(a), to(b);
    if (steep)
        (a.y() <= b.y() ? to : from).ry() += far;
    else
        (a.x() <= b.x() ? to : from).rx() += far;
    const QPointF centre(0.5, 0.5);
    strokeLine(p, toQColor(c.colour), c.style, w, from + centre, to + centre, steep);
}

void QtCanvas::add(Command c)
{
    c.clipped = clipped_;
    c.cx1 = cx1_;
    c.cy1 = cy1_;
    c.cx2 = cx2_;
    c.cy2 = cy2_;
    c.box = boxOf(c);
    // Drawing wholly outside its clip paints nothing.
    if (c.box.isEmpty())
        return;
    if (c.kind == Kind::Text) {
        // The fill under it, past at most one text written on that fill (a
        // caption and its value in one box).
        const Recent *text = nullptr;
        for (std::size_t n = 0; n < recentCount_; ++n) {
            const Recent &r = recent_[(recentNext_ + RecentKept - 1 - n) % RecentKept];
            if (!r.box.intersects(c.box))
                continue;
            if (r.kind == Kind::Text && !text && r.text.ground) {
                text = &r;
                continue;
            }
            // (A row of texts each meeting the next is drawn as text past
            // the third: each would be checked against all before it.)
            if (r.kind == Kind::Fill
                && (!text
                    || (text->text.ground->sameFill(r.ground)
                        && (!text->text.ground->before
                            || !text->text.ground->before->ground->before)))) {
                auto g = std::make_shared<Command::Ground>(r.ground);
                if (text)
                    g->before = std::make_shared<const Command>(text->text);
                c.ground = std::move(g);
            }
            break;
        }
    }
    noteRecent(c);
    ++revision_;
    list_.add(std::move(c), QRect(QPoint(0, 0), device_));
}

namespace {
// A region under this share of the device is replayed a rectangle at a time.
constexpr qint64 SmallRegionShare = 4;
} // namespace

void QtCanvas::replayCommands(QPainter &p, const std::vector<const Command *> &commands,
                              const QRegion *region) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QColor base = toQColor(list_.base());
    bool pieces = false;
    // Where a fill of the list paints a rectangle of the region whole, the
    // ground under it is never seen: under a marker step that is all of it
    // (the plot's fill, the label strip's).
    std::vector<QRect> fills;
    if (region) {
        p.setClipRegion(*region);
        for (const Command *c : commands)
            if (c->kind == Kind::Fill)
                fills.push_back(c->box);
        // Under a clip of many rectangles Qt fills, blits and strokes row by
        // row through the clip; under a clip of one it goes straight. So
        // under a small region of thin columns (a marker step) the list
        // goes down a rectangle of the region at a time (below); under most
        // of the area (an expose, a resize) Qt's own work through the clip
        // was measured cheaper. Under a region of one rectangle the clip is
        // one already.
        qint64 area = 0;
        for (const QRect &r : *region)
            area += qint64(r.width()) * r.height();
        pieces = region->rectCount() > 1
                && area * SmallRegionShare < qint64(device_.width()) * device_.height();
        if (!pieces)
            for (const QRect &r : *region)
                if (std::none_of(fills.begin(), fills.end(),
                                 [&r](const QRect &f) { return f.contains(r); }))
                    p.fillRect(r, base);
    } else {
        p.fillRect(QRect(QPoint(0, 0), device_), base);
    }
    if (!pieces) {
        for (const Command *c : commands)
            paint(p, *c, region);
        return;
    }
    // The commands go down a region rectangle at a time, under a clip of
    // that rectangle alone: the rectangles do not overlap, so only the order
    // within each matters, and a run of commands pays for one clip a
    // rectangle (Qt's fills, blits and glyphs under a clip of many
    // rectangles go row by row through it). A text Qt lays out would be
    // laid out again for each rectangle it meets, which costs more than its
    // glyphs through the region: it is drawn between runs, under the region.
    std::vector<Strip> strips(commands.size());
    std::vector<std::shared_ptr<const WordLine>> words(commands.size());
    for (std::size_t k = 0; k < commands.size(); ++k)
        if (commands[k]->kind == Kind::Line)
            strips[k] = levelStrip(p, *commands[k], true);
        else if (commands[k]->kind == Kind::Text)
            words[k] = wordsFor(p, *commands[k]);
    // What a later fill paints over within a rectangle is not drawn there.
    std::vector<std::pair<std::size_t, QRect>> laterFills;
    for (std::size_t k = 0; k < commands.size(); ++k)
        if (const Command &c = *commands[k]; c.kind == Kind::Fill) {
            const QRect fill = deviceRect(c.x1, c.y1, c.x2, c.y2);
            laterFills.emplace_back(k, c.clipped ? fill & clipOf(c) : fill);
        }
    const auto hidden = [&](std::size_t k, const QRect &r) {
        const QRect piece = commands[k]->box & r;
        return std::any_of(laterFills.begin(), laterFills.end(), [&](const auto &f) {
            return f.first > k && (f.second & r).contains(piece);
        });
    };
    const auto apart = [&](std::size_t k) {
        return commands[k]->kind == Kind::Text && !words[k] && !fromGlyphImages(p, *commands[k]);
    };
    bool ground = true;
    bool narrowed = false;
    for (std::size_t i = 0; i < commands.size() || ground;) {
        if (i < commands.size() && apart(i)) {
            if (narrowed) {
                p.setClipRegion(*region);
                narrowed = false;
            }
            paint(p, *commands[i++], region);
            continue;
        }
        std::size_t end = i;
        while (end < commands.size() && !apart(end))
            ++end;
        for (const QRect &r : *region) {
            bool set = false;
            if (ground && std::none_of(fills.begin(), fills.end(), [&r](const QRect &f) {
                    return f.contains(r);
                })) {
                p.setClipRect(r);
                set = true;
                p.fillRect(r, base);
            }
            for (std::size_t k = i; k < end; ++k)
                if (commands[k]->box.intersects(r) && !hidden(k, r))
                    paintPiece(p, *commands[k], strips[k], words[k].get(), r, set);
            narrowed = narrowed || set;
        }
        ground = false;
        i = end;
    }
    if (narrowed)
        p.setClipRegion(*region);
}

void QtCanvas::paintPiece(QPainter &p, const Command &c, const Strip &strip, const WordLine *words,
                          const QRect &r, bool &set) const
{
    if (!c.box.intersects(r))
        return;
    const QRect clip = c.clipped ? clipOf(c) : r;
    const QColor colour = toQColor(c.colour);
    const auto narrow = [&]() {
        if (!set)
            p.setClipRect(r);
        set = true;
    };
    switch (c.kind) {
    case Kind::Fill:
    case Kind::Point: {
        // A fill cut to the rectangle and its clip needs no clip of its own;
        // a point's box is its block within its clip already.
        const QRect fill = c.kind == Kind::Fill ? deviceRect(c.x1, c.y1, c.x2, c.y2) : c.box;
        const QRect piece = fill & clip & r;
        if (piece.isEmpty())
            return;
        narrow();
        p.fillRect(piece, colour);
        return;
    }
    case Kind::Outline: {
        const QRect within = clip & r;
        narrow();
        paintOutline(p, c, &within);
        return;
    }
    case Kind::Line:
        if (!strip.image.isNull()) {
            narrow();
            drawStripPiece(p, c, strip, clip, r);
            return;
        }
        break;
    case Kind::Text:
        if (words) {
            narrow();
            drawWords(p, c, *words, c.box & groundBox(c) & r);
            return;
        }
        break;
    }
    // Qt strokes a line and draws a text's glyphs alike under any clip that
    // holds their pixels: here the rectangle and the command's own clip.
    if (c.clipped) {
        const QRect both = clip & r;
        if (both.isEmpty())
            return;
        p.setClipRect(both);
        set = false;
    } else {
        narrow();
    }
    if (c.kind == Kind::Line)
        paintLine(p, c);
    else
        paintText(p, c);
}

namespace {
std::vector<const DrawCommand *> allOf(const std::vector<DrawCommand> &list)
{
    std::vector<const DrawCommand *> out;
    out.reserve(list.size());
    for (const DrawCommand &c : list)
        out.push_back(&c);
    return out;
}
} // namespace

void QtCanvas::replay(QPainter &painter, const QRegion &deviceRegion) const
{
    replayCommands(painter, list_.meeting(deviceRegion), &deviceRegion);
}

QImage QtCanvas::render() const
{
    QImage image(device_, QImage::Format_RGB32);
    QPainter p(&image);
    replayCommands(p, allOf(list_.commands()), nullptr);
    return image;
}

void QtCanvas::setKeepHistory(bool keep)
{
    list_.setKeepHistory(keep);
}

QImage QtCanvas::renderHistory() const
{
    QImage image(device_, QImage::Format_RGB32);
    QPainter p(&image);
    replayCommands(p, allOf(list_.history()), nullptr);
    return image;
}

void QtCanvas::fillRect(double x1, double y1, double x2, double y2, Rgb colour)
{
    add({Kind::Fill, LineStyle::Solid, 1, x1, y1, x2, y2, colour, {}, {}, {}});
}

void QtCanvas::outlineRect(double x1, double y1, double x2, double y2, Rgb colour)
{
    add({Kind::Outline, style_, lineWidth_, x1, y1, x2, y2, colour, {}, {}, {}});
}

void QtCanvas::line(double x1, double y1, double x2, double y2, Rgb colour)
{
    x_ = x1;
    y_ = y1;
    lineTo(x2, y2, colour);
}

void QtCanvas::lineTo(double x, double y, Rgb colour)
{
    add({Kind::Line, style_, lineWidth_, x_, y_, x, y, colour, {}, {}, {}});
    x_ = x;
    y_ = y;
}

void QtCanvas::setPoint(double x, double y, Rgb colour)
{
    x_ = x;
    y_ = y;
    add({Kind::Point, LineStyle::Solid, 1, x, y, x, y, colour, {}, {}, {}});
}

void QtCanvas::updateFont()
{
    // Points are fixed by the screen's logical DPI, not by the window's size.
    // Rounded to whole pixels before the pixel ratio, so that text takes the
    // same room at every ratio.
    const long pixels = std::max(1L, std::lround(fontPoints_ * logicalDpi_ / 72.0));
    const int device = static_cast<int>(std::lround(static_cast<double>(pixels) * dpr_));
    if (font_.pixelSize() != device)
        font_.setPixelSize(device);
}

void QtCanvas::setFontSize(double points)
{
    fontPoints_ = points;
    updateFont();
}

void QtCanvas::setBold(bool bold)
{
    font_.setBold(bold);
}

void QtCanvas::setFontFamily(const QString &family)
{
    const QFont f = layoutFont(family);
    font_.setFamilies(f.families());
}

void QtCanvas::writeText(const std::string &text)
{
    const QString s = QString::fromStdString(text);
    const QFontMetricsF fm(font_);
    auto t = std::make_shared<Command::Text>();
    t->font = font_;
    t->advance = advanceOf(s);
    // Kept only from a measure to the writing that follows it: the fonts
    // an equal QFont stands for can change in between two steps.
    measured_.kept = false;
    t->height = fm.height();
    t->ascent = fm.ascent();
    t->ink = fm.boundingRect(s);
    if (rowPoints_ > 0)
        t->rowHeight = 14 * fontPoints_ / rowPoints_;
    const double w = t->advance;
    add({Kind::Text, LineStyle::Solid, 1, x_, y_, x_, y_, textColour_, s, std::move(t)});
    x_ += w / sx_;
}

double QtCanvas::textHeight() const
{
    return QFontMetricsF(font_).height() / sy_;
}

void QtCanvas::setClip(double x1, double y1, double x2, double y2)
{
    clipped_ = true;
    cx1_ = x1;
    cy1_ = y1;
    cx2_ = x2;
    cy2_ = y2;
}

void QtCanvas::clearClip()
{
    clipped_ = false;
}

double QtCanvas::textWidth(const std::string &text)
{
    return advanceOf(QString::fromStdString(text)) / sx_;
}

double QtCanvas::advanceOf(const QString &text)
{
    // A label is measured for its box and then written: the second
    // measure, which lays the text out again, is the first one's.
    if (!measured_.kept || text != measured_.text || font_ != measured_.font) {
        measured_.kept = true;
        measured_.text = text;
        measured_.font = font_;
        measured_.advance = QFontMetricsF(font_).horizontalAdvance(text);
    }
    return measured_.advance;
}

void QtCanvas::clear()
{
    recentCount_ = 0;
    recentNext_ = 0;
    list_.clear(background_, QRect(QPoint(0, 0), device_));
    ++revision_;
}

} // namespace kel
