// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for drawing a line of text as images of its words set side by
// side on an opaque ground.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

namespace kel {

// Text whose words, cut at its spaces and set side by side, show as the line
// Qt lays out: one line, left to right, no tabs, no marks that would join a
// space.
bool wordsFitText(const QString &text);

// The smallest rectangle holding every pixel of an opaque image that is not
// its top-left pixel's colour (empty if none).
QRect inkBox(const QImage &image);

} // namespace kel
