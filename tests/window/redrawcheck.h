// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view worked by its bars and searches, and its surface then
// compared with a fresh paint of the same state, pixel for pixel: whatever the
// moves drew piece by piece must be what one full redraw draws.
#pragma once

#include "kelfixture.h"
#include "plotwidgets.h"

#include "drawing/canvas.h"
#include "drawing/logicalspace.h"
#include "window/clientarea.h"
#include "window/plotview.h"

#include <QScrollBar>
#include <QtTest>

namespace kel::test {

// Waits until no paint request is left, also the one that the hidden menu
// bar's resize brings after a view switch.
inline void settle(MainWindow &w)
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QTRY_VERIFY(!w.clientArea()->paintPending());
    }
}

// Runs a whole triple search at full speed.
inline void runSearch(MainWindow &w)
{
    w.plotView()->setSearchPause(0);
    w.plotView()->tripleSearch();
    QTRY_VERIFY_WITH_TIMEOUT(w.plotView()->searchState() != kel::Search::Running
                                     && !w.plotView()->searchPending(),
                             60000);
}

// Space-separated moves, each optionally "*n" times: "+1" "-1" "+10" "-10"
// (arrows and pages of the day bar), "=n" (its thumb put on n), the same with
// an "L" in front for the life bar, and "search".
inline void runMoves(MainWindow &w, const QString &script)
{
    for (const QString &item : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('*'));
        QString move = parts[0];
        const int times = parts.size() > 1 ? parts[1].toInt() : 1;
        QScrollBar *bar = plotWidgets(w).dayScrollBar;
        if (move.startsWith(QLatin1Char('L'))) {
            bar = plotWidgets(w).lifeScrollBar;
            move = move.mid(1);
        }
        for (int i = 0; i < times; ++i) {
            if (move == QLatin1String("search"))
                runSearch(w);
            else if (move == QLatin1String("+1"))
                bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            else if (move == QLatin1String("-1"))
                bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
            else if (move == QLatin1String("+10"))
                bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
            else if (move == QLatin1String("-10"))
                bar->triggerAction(QAbstractSlider::SliderPageStepSub);
            else if (move.startsWith(QLatin1Char('=')))
                bar->setValue(move.mid(1).toInt());
            else
                QFAIL(qPrintable(QStringLiteral("unknown move ") + move));
            if (QTest::currentTestFailed())
                return;
        }
        QCoreApplication::processEvents();
    }
}

// The moves the comparison is made after.
inline void addMoveRows()
{
    QTest::addColumn<QString>("moves");
    QTest::newRow("day bar arrows through two windows and back") << "+1*120 -1*120";
    QTest::newRow("40 life-bar arrow clicks") << "L+1*40";
    QTest::newRow("pages of both bars") << "L+10*5 +10*12 L-10*3 -10*9";
    QTest::newRow("thumbs put on days") << "=40 =3 =51 =0 =25 L=9000";
    QTest::newRow("a whole triple search") << "search";
    QTest::newRow("three searches, then arrows") << "search search search +1*7 -1*3";
}

// Every pixel of the surface against a fresh paint of the same state: empty
// when they are alike, else how many differ and the first few of them.
inline QString differenceFromFreshPaint(MainWindow &w)
{
    settle(w);
    if (w.plotView()->searchState() == kel::Search::Finished) {
        // The first request after a search is swallowed; it draws nothing.
        w.clientArea()->requestPaint();
        settle(w);
    }
    const QImage moved = w.clientArea()->surface().copy();
    // Only a full paint removes this block.
    w.clientArea()->canvas().fillRect(2, 2, 6, 6, paletteColour(PaletteColour::Brown));
    w.clientArea()->requestPaint();
    settle(w);
    const QImage fresh = w.clientArea()->surface().copy();
    const double sx = pixelsPerUnitX(fresh.width()), sy = pixelsPerUnitY(fresh.height());
    if (fresh.pixelColor(static_cast<int>(4 * sx), static_cast<int>(4 * sy)) == QColor(128, 128, 0))
        return QStringLiteral("no fresh paint was made");
    if (moved.size() != fresh.size())
        return QStringLiteral("the surface changed its size");
    int count = 0;
    QStringList first;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (moved.pixel(x, y) != fresh.pixel(x, y)) {
                if (++count <= 6)
                    first << QStringLiteral(
                                     "(%1, %2) = logical (%3, %4): %5 after the moves, %6 fresh")
                                     .arg(x)
                                     .arg(y)
                                     .arg(x / sx, 0, 'f', 1)
                                     .arg(y / sy, 0, 'f', 1)
                                     .arg(moved.pixelColor(x, y).name(),
                                          fresh.pixelColor(x, y).name());
            }
    if (count == 0)
        return {};
    return QStringLiteral("%1 pixels differ on a %2x%3 surface; %4")
            .arg(count)
            .arg(fresh.width())
            .arg(fresh.height())
            .arg(first.join(QStringLiteral("; ")));
}

} // namespace kel::test
