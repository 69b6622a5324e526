// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's client area: all drawing goes to its canvas, a list of
// drawing commands that the paint event replays onto the widget, clipped to
// what is being painted (Qt's backing store is the one picture); it places
// its child controls from logical rectangles and turns Qt's exposes into the
// program's paint requests.
#pragma once

#include "drawing/logicalspace.h"
#include "window/paintgate.h"
#include "window/qtcanvas.h"

#include <QImage>
#include <QRectF>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

namespace kel {

class ClientArea : public QWidget
{
    Q_OBJECT
public:
    explicit ClientArea(QWidget *parent = nullptr);

    Canvas &canvas() { return canvas_; }
    QtCanvas &qtCanvas() { return canvas_; }

    // Runs when a paint request is served and the gate lets it draw: the
    // program's paint handler.
    void setPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }
    // Asks for the paint handler to run at the next paint (a full repaint).
    void requestPaint();
    // Shows what was drawn outside a paint request: asks for the update of
    // the rectangles the new commands touch.
    void showDrawing();

    // Places a control at a logical rectangle now and after every resize.
    void place(QWidget *control, const QRectF &logical);
    // The same for a rectangle that depends on the area's size (a width
    // measured in a font of fixed points).
    void place(QWidget *control, std::function<QRectF()> logical);
    QRect toWidget(const QRectF &logical) const;
    // Logical units per widget pixel.
    double logicalPerPixelX() const
    {
        return static_cast<double>(LogicalRight) / std::max(1, width());
    }
    double logicalPerPixelY() const
    {
        return static_cast<double>(LogicalBottom) / std::max(1, height());
    }

    // The picture the canvas holds, at the area's device size (a render of
    // the command list, for tests).
    const QImage &surface() const;
    bool paintPending() const { return paintGate_.requested(); }
    // Which paint requests are drawn: painting on or off, the request
    // swallowed after a search.
    PaintGate &paintGate() { return paintGate_; }
    const PaintGate &paintGate() const { return paintGate_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateSpace();
    void placeAll();

    mutable QImage rendered_;
    mutable quint64 renderedRevision_ = ~quint64(0);
    QtCanvas canvas_;
    std::function<void()> paintHandler_;
    PaintGate paintGate_;
    // A new size that no paint has drawn yet: the gate lets it draw,
    // whatever else holds painting back.
    bool sizeChanged_ = true;
    struct Placed
    {
        QWidget *control;
        std::function<QRectF()> logical;
    };
    std::vector<Placed> placed_;
};

} // namespace kel
