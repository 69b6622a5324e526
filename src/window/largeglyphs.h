// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QString>
#include <vector>

namespace kel {

// Glyphs of large text, each filled once into a small image of its own in the
// colour it is drawn in. Qt's raster engine caches glyphs only up to 64
// pixels and fills the outlines of larger text anew at every call (and its
// limit cannot be raised: Qt 6.4 then draws no text at all from that size
// on). The window's text grows with the screen, 86 pixels on a 4K screen, so
// the canvas draws text above that size from these images instead.
class LargeGlyphs
{
public:
    // Pixel sizes up to this one are left to Qt's own glyph cache.
    static constexpr int QtCachedPixelSize = 64;

    // Draws text whose baseline starts at a device point.
    void draw(QPainter &painter, const QFont &font, QPointF baseline, const QString &text,
              QColor colour);
    // What draw() with the same arguments would put down, glyph by glyph,
    // with the device pixels it would touch (an empty box if none) and the
    // text's advance: one look-up of the layout and of each glyph for all.
    struct Placed
    {
        QPoint at;
        QImage image;
    };
    struct Set
    {
        std::vector<Placed> glyphs;
        QRect box;
        double advance = 0;
    };
    Set set(const QFont &font, QPointF baseline, const QString &text, QColor colour);
    qsizetype bytes() const { return bytes_; }

private:
    struct Key
    {
        QString font; // family, style, pixel size and weight of the glyph's own font
        quint32 glyph;
        QRgb colour;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &k, size_t seed = 0)
        {
            return qHashMulti(seed, k.font, k.glyph, k.colour);
        }
    };
    struct Image
    {
        QImage image;  // premultiplied, transparent around the glyph
        QPoint offset; // of its top-left corner from the glyph's origin on the baseline
    };
    const Image &glyph(const QRawFont &font, const QString &fontKey, quint32 index, QColor colour);

    // A text's glyphs as its font lays them out, made once per font and
    // text: the day panel and the chart's labels show the same few texts
    // again and again, and the layout cost as much as putting them down.
    struct Run
    {
        QRawFont font;
        QString fontKey;
        QList<quint32> indexes;
        QList<QPointF> positions; // with the baseline at the line's ascent
    };
    struct Layout
    {
        std::vector<Run> runs;
        double ascent = 0;
        double advance = 0;
    };
    struct LayoutKey
    {
        QFont font;
        QString text;
        friend bool operator==(const LayoutKey &, const LayoutKey &) = default;
        friend size_t qHash(const LayoutKey &k, size_t seed = 0)
        {
            return qHashMulti(seed, k.font, k.text);
        }
    };
    const Layout &layoutOf(const QFont &font, const QString &text);
    // Calls `each` with every glyph image the text shows and its device
    // point.
    template<typename Each>
    void forEachGlyph(const QFont &font, QPointF baseline, const QString &text, QColor colour,
                      Each each);
    // Layouts kept; past this they are made anew.
    static constexpr qsizetype MostLayouts = 512;
    QHash<LayoutKey, Layout> layouts_;

    // All the images together stay below this; past it they are made anew.
    static constexpr qsizetype BudgetBytes = qsizetype {24} * 1024 * 1024;
    QHash<Key, Image> images_;
    qsizetype bytes_ = 0;
};

} // namespace kel
