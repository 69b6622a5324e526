// The Canvas on the main window's surface image. Logical units are mapped to
// the image's device pixels here and nowhere else.
#pragma once

#include "plot/canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <memory>

namespace kel {

// Qt keeps glyphs in its cache only up to 64 pixels and draws larger text as
// outlines, every time. The window's text grows with the screen (over 80
// pixels on a 4K screen), so the limit is raised; this must happen before the
// application object is made. A value already in the environment is kept.
void RaiseGlyphCacheLimit();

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
    // Device pixels per logical unit.
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }

private:
    QPainter& painter();
    QPointF map(double x, double y) const { return {x * sx_, y * sy_}; }
    QRect deviceRect(double x1, double y1, double x2, double y2) const;
    void applyPen(Rgb colour, bool forceSolid = false);
    void updateFont();
    void touch(const QRect& r) { dirty_ |= r; }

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
};

}  // namespace kel
