#include "window/qtcanvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <cmath>

namespace kel {

namespace {
QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }
}  // namespace

void RaiseGlyphCacheLimit()
{
    if (qEnvironmentVariableIsEmpty("QT_MAX_CACHED_GLYPH_SIZE")) qputenv("QT_MAX_CACHED_GLYPH_SIZE", "256");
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
        }
    }
    return *painter_;
}

QRect QtCanvas::deviceRect(double x1, double y1, double x2, double y2) const
{
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // A point belongs to the device pixel that contains it, as for lines and
    // set points, so a fill covers exactly what was drawn inside it.
    const int l = static_cast<int>(std::floor(x1 * sx_));
    const int t = static_cast<int>(std::floor(y1 * sy_));
    const int r = static_cast<int>(std::floor(x2 * sx_));
    const int b = static_cast<int>(std::floor(y2 * sy_));
    // Both corners belong to the rectangle.
    return QRect(QPoint(l, t), QPoint(std::max(l, r), std::max(t, b)));
}

void QtCanvas::applyPen(Rgb colour, bool forceSolid)
{
    QPen pen(ToQColor(colour));
    pen.setWidthF(std::max(1.0, std::round(lineWidth_ * dpr_)));
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(style_ == LineStyle::Dotted && !forceSolid ? Qt::DotLine : Qt::SolidLine);
    if (style_ == LineStyle::Dotted && !forceSolid) pen.setCapStyle(Qt::FlatCap);
    painter().setPen(pen);
    painter().setBrush(Qt::NoBrush);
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
    const QRect r = deviceRect(x1, y1, x2, y2);
    applyPen(colour);
    const QRectF rf(r);
    painter().drawRect(rf);
    const int w = static_cast<int>(std::ceil(lineWidth_ * dpr_)) + 1;
    touch(r.adjusted(-w, -w, w, w));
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
    const QPointF a = map(x_, y_);
    const QPointF b = map(x, y);
    applyPen(colour);
    painter().drawLine(a, b);
    const int w = static_cast<int>(std::ceil(lineWidth_ * dpr_)) + 1;
    touch(QRectF(a, b).normalized().toAlignedRect().adjusted(-w, -w, w, w));
    x_ = x;
    y_ = y;
}

void QtCanvas::setPoint(double x, double y, Rgb colour)
{
    x_ = x;
    y_ = y;
    if (!image_) return;
    const QPointF p = map(x, y);
    const int px = static_cast<int>(std::floor(p.x()));
    const int py = static_cast<int>(std::floor(p.y()));
    const int s = std::max(1, static_cast<int>(std::round(dpr_)));
    painter().fillRect(QRect(px, py, s, s), ToQColor(colour));
    touch(QRect(px, py, s, s));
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
        painter().setPen(ToQColor(textColour_));
        painter().drawText(QPointF(p.x(), p.y() + fm.ascent()), s);
        touch(QRectF(p.x(), p.y(), w + 2, fm.height() + 1).toAlignedRect());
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
