// SPDX-License-Identifier: GPL-3.0-or-later
// The Canvas of the main window's client area: a retained list of the drawing
// commands since the last full clear, in logical units, replayed onto
// whatever is painted (the widget in its paint event, or an image). Logical
// units are mapped to device pixels here and nowhere else.
#pragma once

#include "drawing/canvas.h"
#include "drawing/logicalspace.h"
#include "window/fonts.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <memory>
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

    // All the images together stay below this; past it they are made anew.
    static constexpr qsizetype BudgetBytes = qsizetype {24} * 1024 * 1024;
    QHash<Key, Image> images_;
    qsizetype bytes_ = 0;
};

class QtCanvas : public Canvas
{
public:
    QtCanvas();
    ~QtCanvas() override;

    // The device space the commands are mapped to: the logical space spans
    // 0..LogicalRight by 0..LogicalBottom over `device` pixels edge to edge; fonts in points
    // become pixels through the screen's logical DPI and the pixel ratio.
    void setSpace(QSize device, double logicalDpi, double devicePixelRatio);
    QSize deviceSize() const { return device_; }
    // The same, taking the image's size, and the image as the target of
    // flush() (for drawing without a widget: benchmarks and tests).
    void setTarget(QImage *image, double logicalDpi, double devicePixelRatio);
    // Any other paint device (a picture, a vector drawing, a PDF page) of the
    // given size in its own device units, mapped the same way, as the target
    // of flush().
    void setTarget(QPaintDevice *device, QSize deviceSize, double logicalDpi,
                   double devicePixelRatio);
    // Draws the commands added since the last flush onto the target, if
    // there is one; returns the device rectangle they touch (empty when
    // nothing was drawn).
    QRect flush();
    // The device rectangles touched since the last call (or flush), one per
    // command, and forgets them.
    std::vector<QRect> takeDirty();

    // Paints every command that meets the device region onto a painter that
    // works in device pixels, clipped to the region, over the background the
    // list started from.
    void replay(QPainter &painter, const QRegion &deviceRegion) const;
    // The whole list on a new image of the device size.
    QImage render() const;

    // Keeps, beside the list, every command since the last clear with none
    // dropped (for tests that check the dropping).
    void setKeepHistory(bool keep);
    QImage renderHistory() const;
    int commandCount() const { return static_cast<int>(list_.size()); }
    // Changes with every command added and every clear or new space.
    quint64 revision() const { return revision_; }

    void fillRect(double x1, double y1, double x2, double y2, Rgb colour) override;
    void outlineRect(double x1, double y1, double x2, double y2, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void lineTo(double x, double y, Rgb colour) override;
    void setPoint(double x, double y, Rgb colour) override;
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setLineStyle(LineStyle style) override { style_ = style; }
    void setClip(double x1, double y1, double x2, double y2) override;
    void clearClip() override;
    void setPosition(double x, double y) override
    {
        x_ = x;
        y_ = y;
    }
    void setTextColour(Rgb colour) override { textColour_ = colour; }
    void writeText(const std::string &text) override;
    double textWidth(const std::string &text) override;
    void setFontSize(double points) override;
    double fontSize() const override { return fontPoints_; }
    void setBold(bool bold) override;
    void setBackground(Rgb colour) override { background_ = colour; }
    Rgb background() const override { return background_; }
    void clear() override;

    void setFontFamily(const QString &family);
    // The font size whose line fills a row of the character grid, 14 units
    // high: the window's base font. A text stands centred in a row that is
    // as much lower or higher as its font is smaller or larger (the
    // three-quarter size captions in rows of 10.5 units); unset, every row
    // is 14 units high.
    void setRowFontSize(double points) { rowPoints_ = points; }
    // Height of a line of text in the current font, in logical units.
    double textHeight() const;
    // Large text from the glyph images (the default) or, to measure what
    // they save, filled as outlines by Qt at every call.
    void setLargeGlyphImages(bool on) { largeGlyphImages_ = on; }
    // Device pixels per logical unit.
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }

    enum class Kind : quint8 { Fill, Outline, Line, Point, Text };
    struct Command
    {
        Kind kind;
        LineStyle style;
        int lineWidth;
        double x1, y1, x2, y2; // logical; a text's position is (x1, y1)
        Rgb colour;
        QString text;
        // A text's font and its measures in it, taken once when it is added
        // (its box is made anew at every new space, its advance was needed
        // anyway); other commands carry none, and make no font.
        struct Text
        {
            QFont font;
            double advance = 0, height = 0, ascent = 0;
            double rowHeight = 14; // logical units of the row it stands in
            QRectF ink;            // from the origin on the baseline
        };
        std::shared_ptr<const Text> textFont = {};
        bool clipped = false;
        double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0; // the clip's logical corners, when clipped
        QRect box = {}; // device pixels it may touch, at the current space, inside its clip
    };

private:
    // The first device pixel of the block a logical point covers, and the
    // block's size: a point at a pixel ratio of 2 is two pixels wide.
    QPoint devicePixel(double x, double y) const;
    int pointSize() const;
    // A line width in device pixels.
    int penWidth(int lineWidth) const;
    QRect deviceRect(double x1, double y1, double x2, double y2) const;
    QRect clipOf(const Command &c) const;
    // The device y of a text's baseline: its line centred in its row.
    double baselineY(const Command &c) const;
    QRect boxOf(const Command &c) const;
    void paint(QPainter &p, const Command &c, const QRegion *region) const;
    // A level (horizontal or vertical) line under a region of several
    // rectangles, piece by piece; `from` and `to` are its pixel centres.
    void drawLevelLinePieces(QPainter &p, const Command &c, QPointF from, QPointF to, bool steep,
                             int width, const QRegion &region) const;
    void add(Command c);
    void updateFont();
    void replayList(QPainter &p, const std::vector<Command> &list, const QRegion *region) const;

    std::vector<Command> list_;
    // How many lines and outlines of each geometry the list holds: one can
    // only be covered by a later one of the same geometry, and most have
    // none, so their look through the list is not needed.
    struct Geometry
    {
        Kind kind;
        double x1, y1, x2, y2;
        friend bool operator==(const Geometry &, const Geometry &) = default;
        friend size_t qHash(const Geometry &g, size_t seed = 0)
        {
            return qHashMulti(seed, static_cast<int>(g.kind), g.x1, g.y1, g.x2, g.y2);
        }
    };
    static Geometry geometryOf(const Command &c) { return {c.kind, c.x1, c.y1, c.x2, c.y2}; }
    static bool hasGeometry(Kind k) { return k == Kind::Line || k == Kind::Outline; }
    QHash<Geometry, int> geometries_;
    // Fills in the base colour not kept in the list, for the next flush.
    std::vector<QRect> baseFills_;
    std::vector<Command> history_;
    bool keepHistory_ = false;
    std::vector<QRect> dirty_;
    std::size_t unflushed_ = 0; // commands at the end of list_ not yet on the image
    bool clearedSinceFlush_ = false;
    QPaintDevice *image_ = nullptr;
    QSize device_ {LogicalWidth, LogicalHeight};
    Rgb base_ {255, 255, 255}; // what the list is drawn over: the last clear's colour
    quint64 revision_ = 0;

    double sx_ = pixelsPerUnitX(LogicalWidth), sy_ = pixelsPerUnitY(LogicalHeight), dpr_ = 1,
           logicalDpi_ = 96;
    int lineWidth_ = 1;
    LineStyle style_ = LineStyle::Solid;
    double x_ = 0, y_ = 0;
    Rgb textColour_ {0, 0, 0};
    Rgb background_ {255, 255, 255};
    QFont font_;
    double fontPoints_ = 10;
    double rowPoints_ = 0;
    bool clipped_ = false;
    double cx1_ = 0, cy1_ = 0, cx2_ = 0, cy2_ = 0;
    bool largeGlyphImages_ = true;
    mutable LargeGlyphs largeGlyphs_;
};

} // namespace kel
