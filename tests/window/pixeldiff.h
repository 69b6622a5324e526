// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel-for-pixel comparison of a paint with the one it must equal, for the
// tests of the canvas's replay and the labels' word images.
#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QString>

namespace kel::test {

// The first pixel where `got` is not `want`, said in words; empty when they
// are equal. With `where`, only that region is compared with `want`: outside
// it `got` must still show the magenta it was filled with, so that a paint
// under a region is seen to leave the rest alone.
inline QString firstDifference(const QImage &got, const QImage &want, const QRegion *where = nullptr)
{
    if (got.size() != want.size())
        return QStringLiteral("size %1x%2, not %3x%4")
                .arg(got.width())
                .arg(got.height())
                .arg(want.width())
                .arg(want.height());
    const QRgb untouched = QColor(Qt::magenta).rgb();
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const QRgb w = !where || where->contains(QPoint(x, y)) ? want.pixel(x, y) : untouched;
            if (got.pixel(x, y) != w)
                return QStringLiteral("pixel (%1,%2) is %3, not %4")
                        .arg(x)
                        .arg(y)
                        .arg(got.pixel(x, y), 0, 16)
                        .arg(w, 0, 16);
        }
    return {};
}

inline QString firstDifference(const QImage &got, const QImage &want, const QRegion &where)
{
    return firstDifference(got, want, &where);
}

} // namespace kel::test
