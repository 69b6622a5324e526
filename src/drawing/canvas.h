// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface of the main window's client area, in the window's
// logical units (drawing/logicalspace.h): x 0..639 to the right, y 0..349
// downwards.
//
// Everything the views draw goes through this interface, so the same drawing
// code paints the real window (QtCanvas) and a RecordingCanvas in the tests.
#pragma once

#include "drawing/palette.h"

#include <string>

namespace kel {

enum class LineStyle { Solid, Dotted };

class Canvas
{
public:
    virtual ~Canvas() = default;

    // Filled rectangle between two corners, both included.
    virtual void fillRect(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // Rectangle outline in the current line width and style.
    virtual void outlineRect(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // Line from a point to a point; the current position moves to its end.
    virtual void line(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // Line from the current position to a point, which becomes the current position.
    virtual void lineTo(double x, double y, Rgb colour) = 0;
    // One point; it becomes the current position.
    virtual void setPoint(double x, double y, Rgb colour) = 0;

    virtual void setLineWidth(int width) = 0;
    virtual void setLineStyle(LineStyle style) = 0;

    // Until clearClip, drawing reaches only the rectangle between two corners
    // (both included, as for a filled rectangle) and leaves the rest as it is.
    virtual void setClip(double x1, double y1, double x2, double y2) = 0;
    virtual void clearClip() = 0;

    // Text is written at the current position, the top-left corner of the
    // character-grid row it stands in (its line centred in the row's
    // height), in the text colour and current font, transparently; the
    // position moves to just after the text.
    virtual void setPosition(double x, double y) = 0;
    virtual void setTextColour(Rgb colour) = 0;
    virtual void writeText(const std::string &text) = 0;
    // Width of a text in the current font, in logical units.
    virtual double textWidth(const std::string &text) = 0;
    virtual void setFontSize(double points) = 0;
    virtual double fontSize() const = 0;
    virtual void setBold(bool bold) = 0;

    // The window's background colour, used by clearing.
    virtual void setBackground(Rgb colour) = 0;
    virtual Rgb background() const = 0;
    // Fill the whole surface with the background colour.
    virtual void clear() = 0;
};

} // namespace kel
