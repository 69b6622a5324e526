// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for drawing a line of text as images of its words set side by
// side on an opaque ground.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace kel {

class LargeGlyphs;

// Text whose words, cut at its spaces and set side by side, show as the line
// Qt lays out: one line, left to right, no tabs, no marks that would join a
// space.
bool wordsFitText(const QString &text);

// The smallest rectangle holding every pixel of an opaque image that is not
// its top-left pixel's colour (empty if none).
QRect inkBox(const QImage &image);

// A word's picture on an opaque ground, cut to its ink, in device pixels.
struct WordPicture
{
    QImage image;       // null where the word has no ink
    QPoint offset;      // of its top-left from the word's origin on the baseline
    double advance = 0; // how far the word moves the pen
};

// A word from glyph images (text above Qt's glyph-cache size): the box of
// its glyphs, composed once on the ground. The font is in device pixels.
WordPicture wordFromGlyphs(LargeGlyphs &glyphs, const QFont &deviceFont, const QString &word,
                           QColor colour, QRgb ground);

// How Qt draws a word onto the picture: the font as set on the paint
// device, the device's ratio and dots per inch (0 leaves the image's own),
// and the word's advance, line height and ascent in device pixels.
struct WordDrawing
{
    QFont font;
    double ratio = 1;
    int dpiX = 0, dpiY = 0;
    double advance = 0, lineHeight = 0, ascent = 0;
    int firstRoom = 0; // the room drawn around the word at the first try
};

// A word Qt draws: drawn with room around it, then cut to its ink, so that
// no glyph reaching past its advance or its line is clipped; ink at the
// edge of the room asks for more.
WordPicture wordDrawnByQt(const WordDrawing &how, const QString &word, QColor colour, QRgb ground);

} // namespace kel
