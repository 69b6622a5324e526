// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's chart as a picture: legend, plot, Start and End labels and
// the day panel, drawn afresh by the same drawing code as the screen on an
// image, an SVG drawing or a PDF page of its own (never a grab of the screen),
// so that the vector forms keep their lines as lines and their texts as text.
#pragma once

#include "calendar/calendar.h"
#include "drawing/canvas.h"
#include "drawing/chart.h"
#include "drawing/logicalspace.h"
#include "files/result.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <string>

class QIODevice;
class QWidget;

namespace kel {

struct Handlers;

// What the picture is drawn from: the chart's state as the screen shows it
// and the window's font and size, so that the picture looks as on screen.
struct ChartPictureSource
{
    CalendarDate birth;
    PlotState state;         // a copy: drawing the picture leaves the view alone
    double baseFontSize = 9; // the window's font, in points
    double logicalDpi = 96;  // the screen's, which turns points into pixels
    QSize screenSize {LogicalRight, LogicalBottom}; // the client area, in device-independent pixels
    double pixelRatio = 1;                          // the screen's device pixels per such pixel
};

// The part of the right-hand panel that holds the bars and buttons: the
// picture leaves it out, since it shows controls and no chart.
constexpr double ControlsSectionLeft = 474;
constexpr double ControlsSectionTop = 203;

// The picture on any canvas in the window's logical units.
void paintChartPicture(Canvas &canvas, const ChartPictureSource &source);

// The picture as an image of screenSize times pixelRatio device pixels (the
// size the screen shows it at for the screen's own ratio).
QImage chartImage(const ChartPictureSource &source, double pixelRatio);
// The same at another size in device pixels: lines and texts grow with the
// width, as they would on a window of that width.
QImage chartImageOfSize(const ChartPictureSource &source, QSize pixels);

enum class PictureFormat { Png, Svg, Pdf };
// The format named by a file's extension (.png, .svg, .pdf, any case);
// false for any other name.
bool pictureFormatOf(const QString &path, PictureFormat *format);

// Writes the picture to an open device: a PNG at the screen's pixels (its
// size times the pixel ratio), SVG and PDF in the screen's size.
bool writeChartPicture(const ChartPictureSource &source, PictureFormat format, QIODevice *device);

// Saves the picture to path, its format the one of the name's extension,
// through the writer of every saved file (whole or not at all; a link is
// saved in place of its target; no FIFO, device or folder). A failure says why.
Result saveChartPicture(const ChartPictureSource &source, const QString &path);

// Save As: asks for the name and type (starting in *folder, else the
// pictures folder, else home), asks before replacing the file that is really
// written, saves, and tells the user when that failed. *folder becomes the
// folder saved to.
void saveChartAs(QWidget *owner, const Handlers &handlers, const ChartPictureSource &source,
                 QString *folder);

// "chart-1960-03-15-2026-12-22.png": the birth date and the chart's start,
// year first, in a form every file system takes.
QString proposedChartFileName(const CalendarDate &birth, const CalendarDate &start);

} // namespace kel
