// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/wordink.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kel {

bool wordsFitText(const QString &text)
{
    if (text.isEmpty())
        return false;
    bool wordStart = true;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
        switch (c.direction()) {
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
        if (wordStart && c.isMark())
            return false;
        wordStart = c == QLatin1Char(' ');
    }
    return true;
}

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

} // namespace kel
