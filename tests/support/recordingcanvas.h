// SPDX-License-Identifier: GPL-3.0-or-later
// A Canvas that keeps every call with its exact arguments, for tests and
// benchmarks. Text widths come from a measuring function (by default a
// fixed advance per character, so that expected positions are easy to work out).
#pragma once

#include "drawing/canvas.h"

#include <functional>
#include <string>
#include <vector>

namespace kel {

struct CanvasOp
{
    enum Kind { FillRect, OutlineRect, Line, LineTo, SetPoint, Text, Clear };
    Kind kind = FillRect;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Text: x1, y1 is where it starts
    Rgb colour;                            // Text: the text colour; Clear: the background
    int lineWidth = 1;
    LineStyle style = LineStyle::Solid;
    std::string text;
    double fontSize = 0;
    bool bold = false;
    bool clipped = false; // drawn inside the clip rectangle below
    double clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;
};

class RecordingCanvas : public Canvas
{
public:
    using Measure = std::function<double(const std::string &text, double points, bool bold)>;

    // Default measure: 7 units per character, whatever the font.
    RecordingCanvas();
    explicit RecordingCanvas(Measure measure);

    void fillRect(double x1, double y1, double x2, double y2, Rgb colour) override;
    void outlineRect(double x1, double y1, double x2, double y2, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void lineTo(double x, double y, Rgb colour) override;
    void setPoint(double x, double y, Rgb colour) override;
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setLineStyle(LineStyle style) override { style_ = style; }
    void setClip(double x1, double y1, double x2, double y2) override
    {
        clipped_ = true;
        clip_[0] = x1;
        clip_[1] = y1;
        clip_[2] = x2;
        clip_[3] = y2;
    }
    void clearClip() override { clipped_ = false; }
    void setPosition(double x, double y) override
    {
        x_ = x;
        y_ = y;
    }
    void setTextColour(Rgb colour) override { textColour_ = colour; }
    void writeText(const std::string &text) override;
    double textWidth(const std::string &text) override;
    void setFontSize(double points) override { fontSize_ = points; }
    double fontSize() const override { return fontSize_; }
    void setBold(bool bold) override { bold_ = bold; }
    void setBackground(Rgb colour) override { background_ = colour; }
    Rgb background() const override { return background_; }
    void clear() override;

    const std::vector<CanvasOp> &ops() const { return ops_; }
    void reset() { ops_.clear(); }
    // The ops of one kind, in order.
    std::vector<CanvasOp> opsOf(CanvasOp::Kind kind) const;
    // The first text op whose text is exactly `text`, or nullptr.
    const CanvasOp *findText(const std::string &text) const;

    int lineWidth() const { return lineWidth_; }
    LineStyle lineStyle() const { return style_; }
    double x() const { return x_; }
    double y() const { return y_; }
    Rgb textColour() const { return textColour_; }

private:
    CanvasOp make(CanvasOp::Kind kind) const;
    void recordBox(CanvasOp::Kind kind, double x1, double y1, double x2, double y2, Rgb colour);

    Measure measure_;
    std::vector<CanvasOp> ops_;
    int lineWidth_ = 1;
    LineStyle style_ = LineStyle::Solid;
    double x_ = 0, y_ = 0;
    Rgb textColour_ {0, 0, 0};
    Rgb background_ {255, 255, 255};
    double fontSize_ = 10;
    bool bold_ = false;
    bool clipped_ = false;
    double clip_[4] = {};
};

} // namespace kel
