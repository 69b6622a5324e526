// SPDX-License-Identifier: GPL-3.0-or-later
// Reading back what the X server shows of the window's client area, for the
// tests that compare it with a fresh paint.
#pragma once

#include "redrawcheck.h"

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

} // namespace kel::test
