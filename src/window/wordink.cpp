// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/wordink.h"

#include "window/largeglyphs.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace kel {

// Tells whether a text can be drawn one word at a time, and makes the picture of a single word.
// One maker pastes ready glyph images together; the other lets Qt draw the word on a roomy canvas
// and crops it to the box inkBox finds. Both return the image, its offset from the start of the
// baseline and the advance; a word without ink keeps a null image and its advance.
bool wordsFitText(const QString &text)
{
    if (text.isEmpty())
        return false;
    bool wordStart = true;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
        switch (c.direction()) {
        // Right-to-left letters, Arabic numbers and direction controls can reorder a line across
        // its words, so a word's place would not follow from those before it.
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirPDF:
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
        // A mark here would combine with the space before it, which a word drawn alone has lost.
        if (wordStart && c.isMark())
            return false;
        wordStart = c == QLatin1Char(' ');
    }
    return true;
}

// The top-left pixel counts as the ground, so it must be free of ink; the image must not be empty
// and must hold 32-bit pixels.
QRect inkBox(const QImage &image)
{
    const QRgb ground = image.pixel(0, 0);
    const int width = image.width();
    const std::vector<QRgb> groundRow(static_cast<std::size_t>(width), ground);
    const std::size_t rowBytes = groundRow.size() * sizeof(QRgb);
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::memcmp(row, groundRow.data(), rowBytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        // Only what would widen the box so far is looked at, and most rows
        // widen it nowhere: their ends are compared whole first.
        if (left > 0
            && std::memcmp(row, groundRow.data(), static_cast<std::size_t>(left) * sizeof(QRgb))
                    != 0) {
            // The comparison found ink left of the box, so the scan needs no bounds check. With
            // ink at 3 to 5 in a row of 10, later rows compare only 0 to 2 and 6 to 9.
            int x = 0;
            while (row[x] == ground)
                ++x;
            left = x;
        }
        if (right < width - 1
            && std::memcmp(row + right + 1, groundRow.data(),
                           static_cast<std::size_t>(width - 1 - right) * sizeof(QRgb))
                    != 0) {
            int last = width - 1;
            while (row[last] == ground)
                --last;
            right = last;
        }
    }
    if (top < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

WordPicture wordFromGlyphs(LargeGlyphs &glyphs, const QFont &deviceFont, const QString &word,
                           QColor colour, QRgb ground)
{
    // The word's image is just its glyphs' box, on a baseline far enough in
    // that every place is positive, so that the glyphs round to the pixels
    // they would take in a line.
    const QPoint baseline(4 * deviceFont.pixelSize(), 4 * deviceFont.pixelSize());
    const LargeGlyphs::Set set = glyphs.set(deviceFont, baseline, word, colour);
    WordPicture made {QImage(), QPoint(), set.advance};
    if (set.box.isEmpty())
        return made;
    made.image = QImage(set.box.size(), QImage::Format_RGB32);
    made.image.fill(ground);
    QPainter p(&made.image);
    for (const LargeGlyphs::Placed &g : set.glyphs)
        p.drawImage(g.at - set.box.topLeft(), g.image);
    // With a 20 pixel font the baseline is at (80, 80); a box starting at (82, 65) gives the
    // offset (2, -15).
    made.offset = set.box.topLeft() - baseline;
    return made;
}

WordPicture wordDrawnByQt(const WordDrawing &how, const QString &word, QColor colour, QRgb ground)
{
    WordPicture made {QImage(), QPoint(), how.advance};
    // Ink at the canvas edge may be cut off, so the word is drawn again with double the room.
    // firstRoom must be above 0 for this to grow.
    for (int room = how.firstRoom;; room *= 2) {
        QImage canvas(static_cast<int>(std::ceil(how.advance)) + 2 * room,
                      static_cast<int>(std::ceil(how.lineHeight)) + 2 * room, QImage::Format_RGB32);
        if (canvas.isNull())
            break;
        canvas.fill(ground);
        if (how.dpiX > 0 && how.dpiY > 0) {
            canvas.setDotsPerMeterX(static_cast<int>(std::lround(how.dpiX / 0.0254)));
            canvas.setDotsPerMeterY(static_cast<int>(std::lround(how.dpiY / 0.0254)));
        }
        canvas.setDevicePixelRatio(how.ratio);
        const QPoint origin(room, room + static_cast<int>(std::lround(how.ascent)));
        {
            // The painter must end before the canvas is read.
            QPainter p(&canvas);
            p.setFont(how.font);
            p.setPen(colour);
            // The origin is in device pixels, the painter's units are logical: at ratio 2, (10,
            // 24) becomes (5, 12).
            p.drawText(QPointF(origin) / how.ratio, word);
        }
        const QRect ink = inkBox(canvas);
        if (ink.isEmpty())
            break;
        // The limit ends the loop: at line height 20, room 160 is accepted even with ink at the
        // edge.
        if (room < 8 * how.lineHeight
            && (ink.left() == 0 || ink.top() == 0 || ink.right() == canvas.width() - 1
                || ink.bottom() == canvas.height() - 1))
            continue;
        made.image = canvas.copy(ink);
        // The copy carries the canvas's ratio; at 1 its size counts in device pixels, as the
        // offset does.
        made.image.setDevicePixelRatio(1);
        made.offset = ink.topLeft() - origin;
        break;
    }
    return made;
}

} // namespace kel
