#include "window/qtcanvas.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

namespace kel {

namespace {
QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QString FontKey(const QRawFont& f)
{
    return QStringLiteral("%1/%2/%3/%4").arg(f.familyName(), f.styleName()).arg(f.pixelSize()).arg(f.weight());
}
}  // namespace

const LargeGlyphs::Image& LargeGlyphs::glyph(const QRawFont& font, const QString& fontKey, quint32 index,
                                             QColor colour)
{
    const Key key{fontKey, index, colour.rgb()};
    if (const auto it = images_.constFind(key); it != images_.constEnd()) return *it;
    if (bytes_ > BudgetBytes) {
        images_.clear();
        bytes_ = 0;
    }
    Image made;
    const QPainterPath path = font.pathForGlyph(index);
    const QRectF box = path.boundingRect();
    if (!path.isEmpty() && box.isValid()) {
        // A pixel of room on each side for the antialiased edge.
        const QPoint topLeft(static_cast<int>(std::floor(box.left())) - 1, static_cast<int>(std::floor(box.top())) - 1);
        const QPoint bottomRight(static_cast<int>(std::ceil(box.right())) + 1,
                                 static_cast<int>(std::ceil(box.bottom())) + 1);
        made.offset = topLeft;
        made.image = QImage(QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()),
                            QImage::Format_ARGB32_Premultiplied);
        made.image.fill(Qt::transparent);
        QPainter p(&made.image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.translate(-topLeft);
        p.fillPath(path, colour);
        bytes_ += made.image.sizeInBytes();
    }
    return *images_.insert(key, std::move(made));
}

void LargeGlyphs::draw(QPainter& painter, const QFont& font, QPointF baseline, const QString& text, QColor colour)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QString key = FontKey(raw);
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
            const Image& g = glyph(raw, key, indexes[i], colour);
            if (g.image.isNull()) continue;
            // Glyphs stand on whole pixels: at this size a fraction of a
            // pixel is not seen, and every glyph then needs only one image.
            // The layout's positions have the baseline at the line's ascent.
            const QPointF at = baseline + positions[i] - QPointF(0, line.ascent());
            const QPoint origin(static_cast<int>(std::lround(at.x())), static_cast<int>(std::lround(at.y())));
            painter.drawImage(origin + g.offset, g.image);
        }
    }
}

QtCanvas::QtCanvas()
{
    font_.setFamily(QStringLiteral("Arial"));
    font_.setStyleHint(QFont::SansSerif);
    updateFont();
}

QtCanvas::~QtCanvas() { flush(); }

void QtCanvas::setTarget(QImage* image, double logicalDpi, double devicePixelRatio)
{
    setTarget(image && !image->isNull() ? image : nullptr, image ? image->size() : QSize(), logicalDpi,
              devicePixelRatio);
}

void QtCanvas::setTarget(QPaintDevice* device, QSize deviceSize, double logicalDpi, double devicePixelRatio)
{
    flush();
    image_ = device;
    size_ = deviceSize;
    logicalDpi_ = logicalDpi;
    dpr_ = devicePixelRatio;
    if (image_ && !size_.isEmpty()) {
        // The logical space spans 0..639 by 0..349 edge to edge.
        sx_ = size_.width() / 639.0;
        sy_ = size_.height() / 349.0;
    }
    updateFont();
}

QRect QtCanvas::flush()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    QRect r = dirty_;
    dirty_ = QRect();
    return r;
}

QPainter& QtCanvas::painter()
{
    if (!painter_) {
        painter_ = std::make_unique<QPainter>();
        if (image_ && !size_.isEmpty()) {
            painter_->begin(image_);
            painter_->setRenderHint(QPainter::Antialiasing, false);
            painter_->setRenderHint(QPainter::TextAntialiasing, true);
            painter_->setFont(font_);
            if (!clip_.isEmpty()) painter_->setClipRect(clip_);
        }
    }
    return *painter_;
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

int QtCanvas::pointSize() const { return std::max(1, static_cast<int>(std::lround(dpr_))); }

int QtCanvas::penWidth() const { return static_cast<int>(std::max(1L, std::lround(lineWidth_ * dpr_))); }

QRect QtCanvas::deviceRect(double x1, double y1, double x2, double y2) const
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const QPoint a = devicePixel(x1, y1);
    const QPoint b = devicePixel(x2, y2);
    // Both corners belong to the rectangle, each with its whole block.
    const int s = pointSize() - 1;
    return QRect(a, QPoint(std::max(a.x(), b.x()) + s, std::max(a.y(), b.y()) + s));
}

void QtCanvas::applyPen(Rgb colour)
{
    // One pixel wide: Qt draws such lines pixel for pixel alike whether or not
    // they are clipped, which wider pens do not promise. Wider lines are
    // drawn as several of them side by side.
    QPen pen(ToQColor(colour));
    pen.setWidth(1);
    pen.setCapStyle(Qt::SquareCap);
    if (style_ == LineStyle::Dotted) {
        // Dots as long as the line is wide, and twice that apart.
        const double w = penWidth();
        pen.setDashPattern({w, 2 * w});
    }
    painter().setPen(pen);
    painter().setBrush(Qt::NoBrush);
}

void QtCanvas::setClip(double x1, double y1, double x2, double y2)
{
    clip_ = deviceRect(x1, y1, x2, y2);
    if (painter_) painter_->setClipRect(clip_);
}

void QtCanvas::clearClip()
{
    clip_ = QRect();
    if (painter_) painter_->setClipping(false);
}

void QtCanvas::fillRect(double x1, double y1, double x2, double y2, Rgb colour)
{
    if (!image_) return;
    const QRect r = deviceRect(x1, y1, x2, y2);
    painter().fillRect(r, ToQColor(colour));
    touch(r);
}

void QtCanvas::outlineRect(double x1, double y1, double x2, double y2, Rgb colour)
{
    if (!image_) return;
    // Four bands of the line's width, each starting on the corner blocks'
    // first pixels, so that the outline lies where its four lines would.
    const QRect r = deviceRect(x1, y1, x2, y2);
    const int w = penWidth();
    const int s = pointSize();
    const int right = r.right() - s + 1, bottom = r.bottom() - s + 1;
    const QColor c = ToQColor(colour);
    const QRect bands[4] = {QRect(r.left(), r.top(), right - r.left() + w, w),
                            QRect(r.left(), bottom, right - r.left() + w, w),
                            QRect(r.left(), r.top(), w, bottom - r.top() + w),
                            QRect(right, r.top(), w, bottom - r.top() + w)};
    for (const QRect& b : bands) {
        painter().fillRect(b, c);
        touch(b);
    }
}

void QtCanvas::line(double x1, double y1, double x2, double y2, Rgb colour)
{
    x_ = x1;
    y_ = y1;
    lineTo(x2, y2, colour);
}

void QtCanvas::lineTo(double x, double y, Rgb colour)
{
    if (!image_) return;
    const QPoint a = devicePixel(x_, y_);
    const QPoint b = devicePixel(x, y);
    applyPen(colour);
    // Along its run the line covers the blocks of both end points, from the
    // first pixel of the one to the last pixel of the other, and no pixel
    // beyond them: drawn from pixel centre to pixel centre with square ends
    // half a pixel long. A wider line adds lines beside it across its run,
    // right of a steep one and below a flat one.
    const int w = penWidth();
    const int far = pointSize() - 1;
    const bool steep = std::abs(b.y() - a.y()) > std::abs(b.x() - a.x());
    QPointF from(a), to(b);
    if (steep)
        (a.y() <= b.y() ? to : from).ry() += far;
    else
        (a.x() <= b.x() ? to : from).rx() += far;
    const QPointF centre(0.5, 0.5);
    for (int k = 0; k < w; ++k) {
        const QPointF across = steep ? QPointF(k, 0) : QPointF(0, k);
        painter().drawLine(from + centre + across, to + centre + across);
    }
    touch(QRect(a, b).normalized().adjusted(-1, -1, w + far + 1, w + far + 1));
    x_ = x;
    y_ = y;
}

void QtCanvas::setPoint(double x, double y, Rgb colour)
{
    x_ = x;
    y_ = y;
    if (!image_) return;
    const QRect block(devicePixel(x, y), QSize(pointSize(), pointSize()));
    painter().fillRect(block, ToQColor(colour));
    touch(block);
}

void QtCanvas::updateFont()
{
    // Points are fixed by the screen's logical DPI, not by the window's size.
    // Rounded to whole pixels before the pixel ratio, so that text takes the
    // same room at every ratio.
    const long pixels = std::max(1L, std::lround(fontPoints_ * logicalDpi_ / 72.0));
    font_.setPixelSize(static_cast<int>(std::lround(static_cast<double>(pixels) * dpr_)));
    if (painter_) painter_->setFont(font_);
}

void QtCanvas::setFontSize(double points)
{
    fontPoints_ = points;
    updateFont();
}

void QtCanvas::setBold(bool bold)
{
    font_.setBold(bold);
    updateFont();
}

void QtCanvas::setFontFamily(const QString& family)
{
    font_.setFamily(family);
    updateFont();
}

void QtCanvas::writeText(const std::string& text)
{
    const QString s = QString::fromStdString(text);
    const QFontMetricsF fm(font_);
    const double w = fm.horizontalAdvance(s);
    if (image_) {
        const QPointF p = map(x_, y_);
        const QPointF baseline(p.x(), p.y() + fm.ascent());
        // Only on an image: an SVG or PDF keeps its text as text, at any size.
        if (largeGlyphImages_ && font_.pixelSize() > LargeGlyphs::QtCachedPixelSize &&
            image_->devType() == QInternal::Image) {
            largeGlyphs_.draw(painter(), font_, baseline, s, ToQColor(textColour_));
        } else {
            painter().setPen(ToQColor(textColour_));
            painter().drawText(baseline, s);
        }
        // Glyphs may reach a little past their advance on either side.
        const int m = 2 + font_.pixelSize() / 8;
        touch(QRectF(p.x() - m, p.y() - 1, w + 2 * m, fm.height() + 2).toAlignedRect());
    }
    x_ += w / sx_;
}

double QtCanvas::textHeight() const { return QFontMetricsF(font_).height() / sy_; }

double QtCanvas::textWidth(const std::string& text)
{
    const QFontMetricsF fm(font_);
    return fm.horizontalAdvance(QString::fromStdString(text)) / sx_;
}

void QtCanvas::clear()
{
    if (!image_) return;
    painter().fillRect(QRect(QPoint(0, 0), size_), ToQColor(background_));
    touch(QRect(QPoint(0, 0), size_));
}

}  // namespace kel
