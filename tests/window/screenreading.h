// SPDX-License-Identifier: GPL-3.0-or-later
// Reading back what the X server shows of the window's client area, for the
// tests that compare it with a fresh paint.
#pragma once

#include "redrawcheck.h"

#include "drawing/logicalspace.h"
#include "drawing/palette.h"
#include "window/clientarea.h"
#include "window/mainwindow.h"

#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QtTest>

namespace kel::test {

// The client area as the X server has it now.
inline QImage onScreen(MainWindow &w)
{
    ClientArea *area = w.clientArea();
    const QPoint at = area->mapTo(&w, QPoint());
    const QPixmap shot =
            w.screen()->grabWindow(w.winId(), at.x(), at.y(), area->width(), area->height());
    return shot.toImage().convertToFormat(QImage::Format_RGB32);
}

// Lets the window finish what it is doing, then reads the screen until two
// readings agree: whatever was asked onto the screen has reached it.
inline QImage settledScreen(MainWindow &w)
{
    settle(w);
    QImage last = onScreen(w);
    for (int round = 0; round < 50; ++round) {
        QTest::qWait(20);
        const QImage now = onScreen(w);
        if (now == last)
            return now;
        last = now;
    }
    return last;
}

// Blots a block in the corner of the canvas that only a full paint takes away
// again, asks for that paint and reads the screen once it has settled.
inline QImage freshScreen(MainWindow &w)
{
    ClientArea *area = w.clientArea();
    area->canvas().fillRect(2, 2, 6, 6, paletteColour(PaletteColour::Brown));
    area->requestPaint();
    return settledScreen(w);
}

// Whether the block freshScreen() blotted is gone from fresh.
inline bool blotGone(const QImage &fresh)
{
    const QPoint block(static_cast<int>(4 * pixelsPerUnitX(fresh.width())),
                       static_cast<int>(4 * pixelsPerUnitY(fresh.height())));
    return fresh.pixelColor(block) != QColor(128, 128, 0);
}

} // namespace kel::test
