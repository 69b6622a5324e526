// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/recordingcanvas.h"

namespace kel {

namespace {
// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. "é" is
// stored as C3 A9 and counts as 1, so the default measure makes it 7 units wide.
double charCount(const std::string &s)
{
    double n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            n += 1;
    return n;
}
} // namespace

RecordingCanvas::RecordingCanvas()
    : measure_([](const std::string &text, double, bool) { return 7.0 * charCount(text); })
{ }

// An empty function is accepted here, but the first textWidth or writeText call then throws
// std::bad_function_call.
RecordingCanvas::RecordingCanvas(Measure measure) : measure_(std::move(measure)) { }

// Copies the current pen, font and clip state into the op, so later setter calls leave recorded
// ops unchanged. Callers fill in coordinates, colour and text. Without a clip, the clip
// coordinates stay 0.
CanvasOp RecordingCanvas::make(CanvasOp::Kind kind) const
{
    CanvasOp op {};
    op.kind = kind;
    op.lineWidth = lineWidth_;
    op.style = style_;
    op.fontSize = fontSize_;
    op.bold = bold_;
    op.clipped = clipped_;
    if (clipped_) {
        op.clipX1 = clip_[0];
        op.clipY1 = clip_[1];
        op.clipX2 = clip_[2];
        op.clipY2 = clip_[3];
    }
    return op;
}

// Keeps an operation that spans a box or a line from (x1, y1) to (x2, y2).
void RecordingCanvas::recordBox(CanvasOp::Kind kind, double x1, double y1, double x2, double y2,
                                Rgb colour)
{
    CanvasOp op = make(kind);
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.colour = colour;
    ops_.push_back(op);
}

void RecordingCanvas::fillRect(double x1, double y1, double x2, double y2, Rgb colour)
{
    recordBox(CanvasOp::FillRect, x1, y1, x2, y2, colour);
}

void RecordingCanvas::outlineRect(double x1, double y1, double x2, double y2, Rgb colour)
{
    recordBox(CanvasOp::OutlineRect, x1, y1, x2, y2, colour);
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2, Rgb colour)
{
    recordBox(CanvasOp::Line, x1, y1, x2, y2, colour);
    // The end becomes the current position, where a following lineTo or writeText starts. The
    // rectangle calls leave that position alone.
    x_ = x2;
    y_ = y2;
}

void RecordingCanvas::lineTo(double x, double y, Rgb colour)
{
    CanvasOp op = make(CanvasOp::LineTo);
    op.x1 = x_;
    op.y1 = y_;
    op.x2 = x;
    op.y2 = y;
    op.colour = colour;
    ops_.push_back(op);
    x_ = x;
    y_ = y;
}

void RecordingCanvas::setPoint(double x, double y, Rgb colour)
{
    CanvasOp op = make(CanvasOp::SetPoint);
    op.x1 = op.x2 = x;
    op.y1 = op.y2 = y;
    op.colour = colour;
    ops_.push_back(op);
    x_ = x;
    y_ = y;
}

void RecordingCanvas::writeText(const std::string &text)
{
    CanvasOp op = make(CanvasOp::Text);
    op.x1 = x_;
    op.y1 = y_;
    op.colour = textColour_;
    op.text = text;
    // With the default measure, "abc" written at x = 10 gets x2 = 31, and the next text starts at
    // 31. y does not advance.
    const double w = textWidth(text);
    op.x2 = x_ + w;
    op.y2 = y_;
    ops_.push_back(op);
    x_ += w;
}

double RecordingCanvas::textWidth(const std::string &text)
{
    return measure_(text, fontSize_, bold_);
}

// Appends an op and keeps the earlier ones; reset() is what empties the record.
void RecordingCanvas::clear()
{
    CanvasOp op = make(CanvasOp::Clear);
    op.colour = background_;
    ops_.push_back(op);
}

std::vector<CanvasOp> RecordingCanvas::opsOf(CanvasOp::Kind kind) const
{
    std::vector<CanvasOp> out;
    for (const auto &op : ops_)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

// The pointer refers into ops_, so recording another op or calling reset() can invalidate it.
// opsOf returns copies instead.
const CanvasOp *RecordingCanvas::findText(const std::string &text) const
{
    for (const auto &op : ops_)
        if (op.kind == CanvasOp::Text && op.text == text)
            return &op;
    return nullptr;
}

} // namespace kel
