// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/qtcanvas.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace kel {

namespace {
QColor toQColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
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
        box = QRect(a, b).normalized();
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
        paintOutline(p, c);
        break;
    case Kind::Line:
        paintLine(p, c, region);
        break;
    }
    if (c.clipped)
        restoreClip(p, region);
}

bool QtCanvas::fillPieces(QPainter &p, const QRect &rect, const QColor &colour,
                          const QRegion &region)
{
    bool narrowed = false;
    for (const QRect &r : region) {
        const QRect piece = rect & r;
        if (piece.isEmpty())
            continue;
        p.setClipRect(piece);
        p.fillRect(piece, colour);
        narrowed = true;
    }
    return narrowed;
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

void QtCanvas::paintText(QPainter &p, const Command &c) const
{
    const QColor colour = toQColor(c.colour);
    const Command::Text &t = *c.textFont;
    const QPointF baseline(c.x1 * sx_, baselineY(c));
    // Large text from glyph images only where the painter draws pixels:
    // an SVG or PDF keeps its text as text, at any size.
    if (largeGlyphImages_ && t.font.pixelSize() > LargeGlyphs::QtCachedPixelSize && p.paintEngine()
        && p.paintEngine()->type() == QPaintEngine::Raster) {
        largeGlyphs_.draw(p, t.font, baseline, c.text, colour);
    } else {
        p.setFont(t.font);
        p.setPen(colour);
        p.drawText(baseline, c.text);
    }
}

void QtCanvas::paintOutline(QPainter &p, const Command &c) const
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
        p.fillRect(b, colour);
}

void QtCanvas::paintLine(QPainter &p, const Command &c, const QRegion *region) const
{
    const QColor colour = toQColor(c.colour);
    // One pixel wide: Qt draws such lines pixel for pixel alike whether
    // or not they are clipped (and a replay is clipped to what is being
    // painted), which wider pens do not promise. A wider line is drawn
    // as several of them side by side, right of a steep one and below a
    // flat one. Along its run the line covers the blocks of both end
    // points, from the first pixel of the one to the last pixel of the
    // other, and no pixel beyond them: drawn from pixel centre to pixel
    // centre with square ends half a pixel long.
    const int w = penWidth(c.lineWidth);
    QPen pen(colour);
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    // Dots as long as the line is wide, and twice that apart.
    if (c.style == LineStyle::Dotted)
        pen.setDashPattern({static_cast<qreal>(w), 2.0 * w});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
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
    const bool level = a.x() == b.x() || a.y() == b.y();
    if (region && level && region->rectCount() > 1) {
        drawLevelLinePieces(p, c, from + centre, to + centre, steep, w, *region);
        return;
    }
    for (int k = 0; k < w; ++k) {
        const QPointF across = steep ? QPointF(k, 0) : QPointF(0, k);
        p.drawLine(from + centre + across, to + centre + across);
    }
}

void QtCanvas::drawLevelLinePieces(QPainter &p, const Command &c, QPointF from, QPointF to,
                                   bool steep, int width, const QRegion &region) const
{
    // Qt walks a line through the whole bounding rectangle of a clip region
    // and tests each pixel against the region's rectangles: under a marker
    // step's region (both marker columns, the zero line and the label strip,
    // which together span the plot) every level line was walked end to end
    // for a few pixels painted. A level line is cut here to a little more
    // than each rectangle it crosses, still under the whole region: a cut
    // starts a whole number of dot periods from the line's start and ends
    // on one of its pixels, so its pixels are the whole line's there, and
    // the pieces together
    // paint what the whole line paints in the region. (A slanted line's
    // steps would move with the cut, so those are drawn whole as before.)
    const double period = c.style == LineStyle::Dotted ? 3.0 * width : 1.0;
    const auto along = [steep](QPointF pt) { return steep ? pt.y() : pt.x(); };
    const double start = along(from), end = along(to);
    const double dir = end >= start ? 1.0 : -1.0;
    const double length = std::abs(end - start);
    for (const QRect &r : region) {
        QRect piece = r & c.box;
        if (c.clipped)
            piece &= clipOf(c);
        if (piece.isEmpty())
            continue;
        const double lo = steep ? piece.top() : piece.left();
        const double hi = steep ? piece.bottom() + 1 : piece.right() + 1;
        // The distances along the line, from its start, where the piece's
        // first and last pixels lie, widened by a period either side.
        const double first = dir > 0 ? lo - start : start - hi;
        const double last = dir > 0 ? hi - start : start - lo;
        const double skip = std::max(0.0, std::floor((first - period) / period) * period);
        const double keep = std::min(length, last + 2 * period);
        if (keep < skip)
            continue;
        const auto at = [&](double d) {
            QPointF pt = from;
            (steep ? pt.ry() : pt.rx()) = start + dir * d;
            return pt;
        };
        for (int k = 0; k < width; ++k) {
            const QPointF across = steep ? QPointF(k, 0) : QPointF(0, k);
            p.drawLine(at(skip) + across, at(keep) + across);
        }
    }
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
    bool narrowed = false;
    if (region) {
        p.setClipRegion(*region);
        // Where a fill of the list paints a rectangle of the region whole,
        // the ground under it is never seen: under a marker step that is
        // all of it (the plot's fill, the label strip's).
        std::vector<QRect> fills;
        for (const Command *c : commands)
            if (c->kind == Kind::Fill)
                fills.push_back(c->box);
        // Under a clip of many rectangles Qt fills row by row through the
        // clip; under a clip of one it fills the rectangle straight. So the
        // ground and the fills go down a rectangle of the region at a time
        // (the same pixels, each filled once), and the region comes back as
        // the clip only for a command of another kind. That pays where the
        // rows are short, under a small region of thin columns (a marker
        // step); under most of the area (an expose, a resize) Qt's own fill
        // through the clip was measured cheaper. Under a region of one
        // rectangle the clip is one already.
        qint64 area = 0;
        for (const QRect &r : *region)
            area += qint64(r.width()) * r.height();
        pieces = region->rectCount() > 1
                && area * SmallRegionShare < qint64(device_.width()) * device_.height();
        for (const QRect &r : *region)
            if (std::none_of(fills.begin(), fills.end(),
                             [&r](const QRect &f) { return f.contains(r); })) {
                if (pieces) {
                    p.setClipRect(r);
                    narrowed = true;
                }
                p.fillRect(r, base);
            }
    } else {
        p.fillRect(QRect(QPoint(0, 0), device_), base);
    }
    for (const Command *c : commands) {
        if (pieces && c->kind == Kind::Fill) {
            const QRect fill = deviceRect(c->x1, c->y1, c->x2, c->y2);
            narrowed = fillPieces(p, c->clipped ? fill & clipOf(*c) : fill, toQColor(c->colour),
                                  *region)
                    || narrowed;
            continue;
        }
        if (narrowed) {
            p.setClipRegion(*region);
            narrowed = false;
        }
        paint(p, *c, region);
    }
    if (narrowed)
        p.setClipRegion(*region);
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
    list_.clear(background_, QRect(QPoint(0, 0), device_));
    ++revision_;
}

} // namespace kel
