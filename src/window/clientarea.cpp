#include "window/clientarea.h"

#include "window/screenplace.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace kel {

namespace {
// The device pixel ratio, or 1 where the platform reports none that makes sense.
double UsableRatio(double r) { return std::isfinite(r) && r >= 0.05 && r <= 64 ? r : 1.0; }
// The largest side an image can have.
constexpr int LargestSurfaceSide = 32767;
}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void ClientArea::requestPaint()
{
    paintPending_ = true;
    update();
}

void ClientArea::showDrawing()
{
    const QRect dirty = canvas_.flush();
    if (dirty.isEmpty()) return;
    const double dpr = UsableRatio(devicePixelRatioF());
    update(QRectF(dirty.x() / dpr, dirty.y() / dpr, dirty.width() / dpr, dirty.height() / dpr)
               .toAlignedRect()
               .adjusted(-1, -1, 1, 1));
}

void ClientArea::makeSurface()
{
    const double dpr = UsableRatio(devicePixelRatioF());
    const auto side = [dpr](int logical) {
        const double d = std::max(1, logical) * dpr;
        return static_cast<int>(std::clamp(std::lround(d), 1L, static_cast<long>(LargestSurfaceSide)));
    };
    const QSize device(side(width()), side(height()));
    if (surface_.size() == device) return;
    canvas_.flush();
    // What the old surface showed is not kept, not even stretched: a new size
    // is always drawn anew by the paint request that follows it.
    QImage next(device, QImage::Format_RGB32);
    const Rgb bg = canvas_.background();
    next.fill(QColor(bg.r, bg.g, bg.b));
    surface_ = std::move(next);
    sizeChanged_ = true;
    const QScreen* s = screen();
    canvas_.setTarget(&surface_, UsableDpi(s ? s->logicalDotsPerInchY() : 96.0), dpr);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    makeSurface();
    if (paintPending_ || sizeChanged_) {
        paintPending_ = false;
        if (paintHandler_) paintHandler_();
        sizeChanged_ = false;
        canvas_.flush();
    }
    QPainter p(this);
    const double dpr = UsableRatio(devicePixelRatioF());
    const QRect r = event->rect();
    const QRectF source(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
    p.drawImage(QRectF(r), surface_, source);
}

void ClientArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    makeSurface();
    placeAll();
    requestPaint();
}

void ClientArea::mouseMoveEvent(QMouseEvent* event)
{
    if (onMouseMove) onMouseMove(event);
    QWidget::mouseMoveEvent(event);
}

QRect ClientArea::toWidget(const QRectF& logical) const
{
    const double sx = width() / 639.0;
    const double sy = height() / 349.0;
    const int l = static_cast<int>(std::lround(logical.left() * sx));
    const int t = static_cast<int>(std::lround(logical.top() * sy));
    const int r = static_cast<int>(std::lround(logical.right() * sx));
    const int b = static_cast<int>(std::lround(logical.bottom() * sy));
    return QRect(l, t, std::max(1, r - l), std::max(1, b - t));
}

void ClientArea::place(QWidget* control, const QRectF& logical)
{
    place(control, std::function<QRectF()>([logical] { return logical; }));
}

void ClientArea::place(QWidget* control, std::function<QRectF()> logical)
{
    control->setGeometry(toWidget(logical()));
    for (auto& p : placed_)
        if (p.control == control) {
            p.logical = std::move(logical);
            return;
        }
    placed_.push_back({control, std::move(logical)});
}

void ClientArea::placeAll()
{
    for (const auto& p : placed_) p.control->setGeometry(toWidget(p.logical()));
}

}  // namespace kel
