// The Canvas on the main window's surface image. Logical units are mapped to
// the image's device pixels here and nowhere else.
#pragma once

#include "plot/canvas.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRawFont>
#include <QRect>
#include <memory>

namespace kel {

// Glyphs of large text, each filled once into a small image of its own in the
// colour it is drawn in. Qt's raster engine caches glyphs only up to 64
// pixels and fills the outlines of larger text anew at every call (and its
// limit cannot be raised: Qt 6.4 then draws no text at all from that size
// on). The window's text grows with the screen, 86 pixels on a 4K screen, so
// the canvas draws text above that size from these images instead.
class LargeGlyphs {
public:
    // Pixel sizes up to this one are left to Qt's own glyph cache.
    static constexpr int QtCachedPixelSize = 64;

    // Draws text whose baseline starts at a device point.
    void draw(QPainter& painter, const QFont& font, QPointF baseline, const QString& text, QColor colour);
    qsizetype bytes() const { return bytes_; }

private:
    struct Key {
        QString font;  // family, style, pixel size and weight of the glyph's own font
        quint32 glyph;
        QRgb colour;
        friend bool operator==(const Key&, const Key&) = default;
        friend size_t qHash(const Key& k, size_t seed = 0) { return qHashMulti(seed, k.font, k.glyph, k.colour); }
    };
    struct Image {
        QImage image;   // premultiplied, transparent around the glyph
        QPoint offset;  // of its top-left corner from the glyph's origin on the baseline
    };
    const Image& glyph(const QRawFont& font, const QString& fontKey, quint32 index, QColor colour);

    // All the images together stay below this; past it they are made anew.
    static constexpr qsizetype BudgetBytes = 24 * 1024 * 1024;
    QHash<Key, Image> images_;
    qsizetype bytes_ = 0;
};

class QtCanvas : public Canvas {
public:
    QtCanvas();
    ~QtCanvas() override;

    // The image to draw on, in device pixels (the image itself keeps a pixel
    // ratio of 1); fonts in points become pixels through the screen's logical
    // DPI and the device pixel ratio.
    void setTarget(QImage* image, double logicalDpi, double devicePixelRatio);
    // Any other paint device (a picture, a vector drawing, a PDF page) of the
    // given size in its own device units, mapped the same way.
    void setTarget(QPaintDevice* device, QSize deviceSize, double logicalDpi, double devicePixelRatio);
    // Ends the painter so the image can be shown; returns the device
    // rectangle drawn since the last flush (empty when nothing was drawn).
    QRect flush();

    void fillRect(double x1, double y1, double x2, double y2, Rgb colour) override;
    void outlineRect(double x1, double y1, double x2, double y2, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void lineTo(double x, double y, Rgb colour) override;
    void setPoint(double x, double y, Rgb colour) override;
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setLineStyle(LineStyle style) override { style_ = style; }
    void setClip(double x1, double y1, double x2, double y2) override;
    void clearClip() override;
    void setPosition(double x, double y) override { x_ = x; y_ = y; }
    void setTextColour(Rgb colour) override { textColour_ = colour; }
    void writeText(const std::string& text) override;
    double textWidth(const std::string& text) override;
    void setFontSize(double points) override;
    double fontSize() const override { return fontPoints_; }
    void setBold(bool bold) override;
    void setBackground(Rgb colour) override { background_ = colour; }
    Rgb background() const override { return background_; }
    void clear() override;

    void setFontFamily(const QString& family);
    // Height of a line of text in the current font, in logical units.
    double textHeight() const;
    // Large text from the glyph images (the default) or, to measure what
    // they save, filled as outlines by Qt at every call.
    void setLargeGlyphImages(bool on) { largeGlyphImages_ = on; }
    // Device pixels per logical unit.
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }

private:
    QPainter& painter();
    QPointF map(double x, double y) const { return {x * sx_, y * sy_}; }
    // The first device pixel of the block a logical point covers, and the
    // block's size: a point at a pixel ratio of 2 is two pixels wide.
    QPoint devicePixel(double x, double y) const;
    int pointSize() const;
    // The current line width in device pixels.
    int penWidth() const;
    QRect deviceRect(double x1, double y1, double x2, double y2) const;
    void applyPen(Rgb colour);
    void updateFont();
    void touch(const QRect& r) { dirty_ |= clip_.isEmpty() ? r : r & clip_; }

    QPaintDevice* image_ = nullptr;
    QSize size_;
    std::unique_ptr<QPainter> painter_;
    double sx_ = 1, sy_ = 1, dpr_ = 1, logicalDpi_ = 96;
    int lineWidth_ = 1;
    LineStyle style_ = LineStyle::Solid;
    double x_ = 0, y_ = 0;
    Rgb textColour_{0, 0, 0};
    Rgb background_{255, 255, 255};
    QFont font_;
    double fontPoints_ = 10;
    QRect dirty_;
    QRect clip_;  // empty: none
    bool largeGlyphImages_ = true;
    LargeGlyphs largeGlyphs_;
};

}  // namespace kel
