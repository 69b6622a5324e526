// SPDX-License-Identifier: GPL-3.0-or-later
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
double usableRatio(double r)
{
    return std::isfinite(r) && r >= 0.05 && r <= 64 ? r : 1.0;
}
// The largest side an image can have.
constexpr int LargestSurfaceSide = 32767;
} // namespace

ClientArea::ClientArea(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The toolbar's tip follows the mouse over the area too.
    setMouseTracking(true);
}

void ClientArea::requestPaint()
{
    paintGate_.request();
    update();
}

void ClientArea::showDrawing()
{
    const std::vector<QRect> dirty = canvas_.takeDirty();
    if (dirty.empty())
        return;
    const double dpr = usableRatio(devicePixelRatioF());
    std::vector<QRect> rects;
    rects.reserve(dirty.size());
    for (const QRect &d : dirty)
        rects.push_back(
                QRectF(d.x() / dpr, d.y() / dpr, d.width() / dpr, d.height() / dpr).toAlignedRect());
    update(unionOf(rects));
}

const QImage &ClientArea::surface() const
{
    const_cast<ClientArea *>(this)->updateSpace();
    if (renderedRevision_ != canvas_.revision() || rendered_.size() != canvas_.deviceSize()) {
        rendered_ = canvas_.render();
        renderedRevision_ = canvas_.revision();
    }
    return rendered_;
}

void ClientArea::updateSpace()
{
    const double dpr = usableRatio(devicePixelRatioF());
    const auto side = [dpr](int logical) {
        const double d = std::max(1, logical) * dpr;
        return static_cast<int>(
                std::clamp(std::lround(d), 1L, static_cast<long>(LargestSurfaceSide)));
    };
    const QSize device(side(width()), side(height()));
    // What the list holds is not shown at a new size, not even stretched: a
    // new size is always drawn anew by the paint request that follows it.
    if (device != canvas_.deviceSize())
        sizeChanged_ = true;
    const QScreen *s = screen();
    canvas_.setSpace(device, usableDpi(s ? s->logicalDotsPerInchY() : 96.0), dpr);
}

void ClientArea::paintEvent(QPaintEvent *event)
{
    updateSpace();
    bool drew = false;
    if (paintGate_.takeRequest(sizeChanged_)) {
        if (paintGate_.mayDraw(sizeChanged_) && paintHandler_)
            paintHandler_();
        sizeChanged_ = false;
        drew = !canvas_.takeDirty().empty();
    }
    const double dpr = usableRatio(devicePixelRatioF());
    QRegion device;
    for (const QRect &r : event->region())
        device +=
                QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr).toAlignedRect();
    QPainter p(this);
    // The commands are mapped to device pixels; the painter works in them.
    p.setTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
    canvas_.replay(p, device);
    p.end();
    // The paint handler draws the whole view; an expose of a part may have
    // brought it, and the rest must show it too. Only the rest: Qt leaves
    // the opaque children (the toolbar) out of every paint's region, and
    // asking for the whole area again would paint and flush each drawn
    // frame twice.
    if (drew) {
        const QRegion rest = QRegion(rect()) - event->region();
        if (!rest.isEmpty())
            update(rest);
    }
}

void ClientArea::changeEvent(QEvent *event)
{
    // The area's font is the views' base font. It changes with a resize or
    // before a view opens, and each asks for its own paint; Qt's repaint for
    // the change would only show the same frame once more (after the first
    // paint, when the base font is first fitted, a whole extra frame).
    if (event->type() == QEvent::FontChange) {
        updateGeometry();
        return;
    }
    QWidget::changeEvent(event);
}

void ClientArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateSpace();
    placeAll();
    requestPaint();
}

QRect ClientArea::toWidget(const QRectF &logical) const
{
    const double sx = pixelsPerUnitX(width());
    const double sy = pixelsPerUnitY(height());
    const int l = static_cast<int>(std::lround(logical.left() * sx));
    const int t = static_cast<int>(std::lround(logical.top() * sy));
    const int r = static_cast<int>(std::lround(logical.right() * sx));
    const int b = static_cast<int>(std::lround(logical.bottom() * sy));
    return QRect(l, t, std::max(1, r - l), std::max(1, b - t));
}

void ClientArea::place(QWidget *control, const QRectF &logical)
{
    place(control, std::function<QRectF()>([logical] { return logical; }));
}

void ClientArea::place(QWidget *control, std::function<QRectF()> logical)
{
    control->setGeometry(toWidget(logical()));
    for (auto &p : placed_)
        if (p.control == control) {
            p.logical = std::move(logical);
            return;
        }
    placed_.push_back({control, std::move(logical)});
}

void ClientArea::placeAll()
{
    for (const auto &p : placed_)
        p.control->setGeometry(toWidget(p.logical()));
}

} // namespace kel
