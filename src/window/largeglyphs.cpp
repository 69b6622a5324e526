// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/largeglyphs.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>
#include <cmath>

namespace kel {

namespace {
// Raw fonts that agree in family, style, pixel size and weight give the same text, such as
// "Arial/Bold/86/700", and so share glyph images. layoutOf() stores it with each run, so it is not
// built again for each glyph drawn.
QString fontKey(const QRawFont &f)
{
    return QStringLiteral("%1/%2/%3/%4")
            .arg(f.familyName(), f.styleName())
            .arg(f.pixelSize())
            .arg(f.weight());
}
} // namespace

// The returned reference points into images_ and holds only until the next call, which may insert
// or clear. A glyph without an outline, such as a space, is stored with a null image, so that it
// too is found next time; forEachGlyph() skips it.
const LargeGlyphs::Image &LargeGlyphs::glyph(const QRawFont &font, const QString &fontKey,
                                             quint32 index, QColor colour)
{
    const Key key {fontKey, index, colour.rgb()};
    if (const auto it = images_.constFind(key); it != images_.constEnd())
        return *it;
    // Tested before the new image is counted, so the total can pass the budget by the last image
    // made; the next miss then empties the whole store. A hit never clears anything.
    if (bytes_ > BudgetBytes) {
        images_.clear();
        bytes_ = 0;
    }
    Image made;
    const QPainterPath path = font.pathForGlyph(index);
    const QRectF box = path.boundingRect();
    if (!path.isEmpty() && box.isValid()) {
        // A pixel of room on each side for the antialiased edge.
        const QPoint topLeft(static_cast<int>(std::floor(box.left())) - 1,
                             static_cast<int>(std::floor(box.top())) - 1);
        const QPoint bottomRight(static_cast<int>(std::ceil(box.right())) + 1,
                                 static_cast<int>(std::ceil(box.bottom())) + 1);
        // A box from 2.3 to 40.6 across gives the corners 1 and 42: an image 41 pixels wide whose
        // offset of 1 puts it back in place beside the glyph's origin.
        made.offset = topLeft;
        made.image = QImage(QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()),
                            QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels; without the fill they would show around the glyph.
        made.image.fill(Qt::transparent);
        QPainter p(&made.image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.translate(-topLeft);
        p.fillPath(path, colour);
        bytes_ += made.image.sizeInBytes();
    }
    return *images_.insert(key, made);
}

// Lays the text out as a single unwrapped line. A miss may clear or rehash the store, so the
// reference holds only until the next call.
const LargeGlyphs::Layout &LargeGlyphs::layoutOf(const QFont &font, const QString &text)
{
    const LayoutKey key {font, text};
    if (const auto it = layouts_.constFind(key); it != layouts_.constEnd())
        return *it;
    if (layouts_.size() >= MostLayouts)
        layouts_.clear();
    Layout made;
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid()) {
        made.ascent = line.ascent();
        made.advance = line.horizontalAdvance();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QRawFont raw = run.rawFont();
            made.runs.push_back({raw, fontKey(raw), run.glyphIndexes(), run.positions()});
        }
    }
    return *layouts_.insert(key, made);
}

// glyph() touches images_ alone, so the layout reference stays good through the loop. Each image
// is handed on before the next look-up can displace it.
template<typename Each>
void LargeGlyphs::forEachGlyph(const QFont &font, QPointF baseline, const QString &text,
                               QColor colour, Each each)
{
    const Layout &layout = layoutOf(font, text);
    for (const Run &run : layout.runs) {
        for (qsizetype i = 0; i < run.indexes.size() && i < run.positions.size(); ++i) {
            const Image &g = glyph(run.font, run.fontKey, run.indexes[i], colour);
            if (g.image.isNull())
                continue;
            // Glyphs stand on whole pixels: at this size a fraction of a
            // pixel is not seen, and every glyph then needs only one image.
            // The layout's positions have the baseline at the line's ascent.
            const QPointF at = baseline + run.positions[i] - QPointF(0, layout.ascent);
            // With a baseline at y 100.4 and both the run position and the ascent at 78, the
            // origin falls on row 100; an image offset of -60 then puts the top row at 40.
            const QPoint origin(static_cast<int>(std::lround(at.x())),
                                static_cast<int>(std::lround(at.y())));
            each(origin + g.offset, g.image);
        }
    }
}

// Images are put down unscaled by this class, so the painter must already map one unit to one
// device pixel, as LargeTextLabel::paintText() arranges.
void LargeGlyphs::draw(QPainter &painter, const QFont &font, QPointF baseline, const QString &text,
                       QColor colour)
{
    forEachGlyph(font, baseline, text, colour,
                 [&painter](QPoint at, const QImage &image) { painter.drawImage(at, image); });
}

LargeGlyphs::Set LargeGlyphs::set(const QFont &font, QPointF baseline, const QString &text,
                                  QColor colour)
{
    Set made;
    made.advance = layoutOf(font, text).advance;
    // The images are held by value: a glyph made later may move the ones
    // before it in the store.
    forEachGlyph(font, baseline, text, colour, [&made](QPoint at, const QImage &image) {
        // Uniting with the empty starting box gives the first glyph's own rectangle. Text of
        // blanks alone leaves the box empty but still has its advance.
        made.box |= QRect(at, image.size());
        made.glyphs.push_back({at, image});
    });
    return made;
}

} // namespace kel
