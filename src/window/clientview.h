// SPDX-License-Identifier: GPL-3.0-or-later
// One of the four views the client area shows: the idle picture, the
// information text, the date editor and the chart. The main window holds one
// of each under its View and goes from one to another through this, so that
// it needs to know nothing of what a view holds.
#pragma once

#include "calendar/dateeditor.h"

class QFont;

namespace kel {

class Canvas;

class ClientView
{
public:
    virtual ~ClientView() = default;

    // Entering the view on the window's dates: its controls shown, the focus
    // on the first of them.
    virtual void open(const DatePair &dates) = 0;
    // Leaving it: its controls hidden.
    virtual void close() = 0;
    // Its drawing on a paint request, onto the canvas just cleared.
    virtual void paint(Canvas &canvas, const DatePair &dates, double baseFontSize) = 0;
    // The window's label and button fonts, at start-up and whenever the base
    // font changes; controls not made yet take them when they are.
    virtual void setFonts(const QFont &labelFont, const QFont &buttonFont) = 0;
    // Esc while the view is up.
    virtual void escape() = 0;
    // Ctrl+P: presses the view's Print button where it has one that can be
    // pressed now; true then.
    virtual bool pressPrint() = 0;
};

} // namespace kel
