// SPDX-License-Identifier: GPL-3.0-or-later
// The idle view: the picture behind the toolbar, with the menus and the
// toolbar up. Every other view hides them while it is open.
#pragma once

#include "window/clientview.h"

#include <functional>

namespace kel {

class ClientArea;
class Toolbar;

class IdleView : public ClientView
{
public:
    IdleView(ClientArea *area, Toolbar *toolbar, std::function<void(bool)> setMenusVisible);

    void open(const DatePair &dates) override;
    void close() override;
    void paint(Canvas &canvas, const DatePair &dates, double baseFontSize) override;
    void setFonts(const QFont &labelFont, const QFont &buttonFont) override;
    void escape() override { }
    bool pressPrint() override { return false; }

private:
    ClientArea *area_;
    Toolbar *toolbar_;
    std::function<void(bool)> setMenusVisible_;
};

} // namespace kel
