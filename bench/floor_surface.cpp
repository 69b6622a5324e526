// SPDX-License-Identifier: GPL-3.0-or-later
// Not a floor the program is held to but a bound on it: the menu-bar window
// plus what the program's design adds before anything is drawn, a client
// area that keeps a surface image of its own size (filled, then blitted on
// every paint). The distance from the menu-bar window to this one is the part
// of the program's start-up that comes with the surface itself.
#include "firstpaint.h"
#include "menubar.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

class SurfaceArea : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        const qreal dpr = devicePixelRatioF();
        const QSize device(qRound(width() * dpr), qRound(height() * dpr));
        if (surface_.size() == device)
            return;
        surface_ = QImage(device, QImage::Format_RGB32);
        surface_.fill(Qt::white);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        const qreal dpr = devicePixelRatioF();
        const QRect r = event->rect();
        p.drawImage(QRectF(r), surface_,
                    QRectF(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr));
    }

private:
    QImage surface_;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    kel::bench::AddProgramMenus(window);
    auto *area = new SurfaceArea(&window);
    area->setAttribute(Qt::WA_OpaquePaintEvent);
    window.setCentralWidget(area);
    kel::bench::PlaceAsProgram(window);
    kel::bench::QuitAfterFirstPaint(area);
    window.show();
    return app.exec();
}
