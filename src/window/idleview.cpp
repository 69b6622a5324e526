// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/idleview.h"

#include "drawing/viewlayouts.h"
#include "window/clientarea.h"
#include "window/toolbar.h"

namespace kel {

IdleView::IdleView(ClientArea *area, Toolbar *toolbar, std::function<void(bool)> setMenusVisible)
    : area_(area), toolbar_(toolbar), setMenusVisible_(std::move(setMenusVisible))
{ }

void IdleView::open(const DatePair &)
{
    // What the view that was up drew goes at once, before the paint that
    // draws the picture.
    area_->canvas().clear();
    area_->showDrawing();
    toolbar_->show();
    setMenusVisible_(true);
}

void IdleView::close()
{
    // The tip, the toolbar and the menus go while another view is open.
    toolbar_->hideTip();
    toolbar_->hide();
    setMenusVisible_(false);
}

void IdleView::paint(Canvas &canvas, const DatePair &, double)
{
    paintIdleView(canvas);
}

void IdleView::setFonts(const QFont &, const QFont &)
{
    // The toolbar is placed by the screen's resolution, not by the fonts.
}

} // namespace kel
