#include "window/clientarea.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <cmath>

namespace kel {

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
    const double dpr = devicePixelRatioF();
    update(QRectF(dirty.x() / dpr, dirty.y() / dpr, dirty.width() / dpr, dirty.height() / dpr)
               .toAlignedRect()
               .adjusted(-1, -1, 1, 1));
}

void ClientArea::makeSurface()
{
    const double dpr = devicePixelRatioF();
    const QSize device(std::max(1, static_cast<int>(std::lround(width() * dpr))),
                       std::max(1, static_cast<int>(std::lround(height() * dpr))));
    if (surface_.size() == device) return;
    canvas_.flush();
    QImage next(device, QImage::Format_RGB32);
    const Rgb bg = canvas_.background();
    next.fill(QColor(bg.r, bg.g, bg.b));
    // Until the paint handler draws the new size, show the old picture
    // stretched rather than an empty area: a swallowed paint request would
    // otherwise leave the view blank.
    if (!surface_.isNull()) {
        QPainter p(&next);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), device), surface_);
    }
    surface_ = std::move(next);
    const QScreen* s = screen();
    canvas_.setTarget(&surface_, s ? s->logicalDotsPerInchY() : 96.0, dpr);
}

void ClientArea::paintEvent(QPaintEvent* event)
{
    makeSurface();
    if (paintPending_) {
        paintPending_ = false;
        if (paintHandler_) paintHandler_();
        canvas_.flush();
    }
    QPainter p(this);
    const double dpr = devicePixelRatioF();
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
