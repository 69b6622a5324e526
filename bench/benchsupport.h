// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks and the start-up harness share: the window sizes they
// measure at, a headless screen of a chosen size, a scratch program folder and
// a birth date whose chart has a long stretch without a triple day.
#pragma once

#include "calendar/calendar.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>
#include <array>

class QImage;
class QTemporaryDir;

namespace kel::bench {

// The screens the program is measured on, and its client area on each: the
// window covers 90 % of the screen, and in every view but the idle one the
// menu bar is hidden, so the client area is the whole window.
struct ScreenSize
{
    const char *name; // "1280x1024"
    QSize screen;
};
constexpr std::array<ScreenSize, 3> Screens = {{
        {"1280x1024", {1280, 1024}},
        {"1920x1080", {1920, 1080}},
        {"3840x2160", {3840, 2160}},
}};
QSize ClientSizeFor(QSize screen);

// The window's base font for a window this wide, as start-up derives it
// (a tenth of the width in twips over 80), at 96 logical DPI.
double BaseFontSizeFor(int windowWidth, double logicalDpi = 96);

// Sets QT_QPA_PLATFORM to the offscreen platform with one 96-DPI screen of the
// given size, unless the caller already chose a platform. Returns whether it
// set it. Call before the application object exists.
bool UseHeadlessScreen(QSize screen);

// Takes a "--kel_screen=WxH" argument out of the command line into *name.
// False, with a message, when the argument is there but no WxH.
bool TakeScreenArgument(int &argc, char **argv, QString *name);

// A scratch program folder holding the shipped data files (copied from
// dataDir) and a kel.ini with this birth date and an empty recent list.
bool FillProgramDir(const QTemporaryDir &dir, const QString &dataDir, const CalendarDate &birth);
// Where the shipped data files are: KEL_DATA_DIR, else beside the executable.
QString ShippedDataDir();

// The birth date the moving benchmarks and the search run use, and a day from
// which no triple day comes for at least minDays days: a bounded search there
// runs the whole time without finding anything.
constexpr CalendarDate BenchBirth {3, 15, 1960};
DayNumber QuietStretchStart(DayNumber birth, int minDays);

// What a benchmark timed must have been drawn: a run that lost its output
// would pass for a fast one. These look at the surface after the timed loop
// and return what is missing (empty when all is there).
//
// Pixels of a logical rectangle of a surface (0..639 by 0..349) that have
// this colour, give or take antialiasing.
int InkCount(const QImage &surface, const QRectF &logical, const QColor &colour);
// Parts of the plot view's picture.
enum ChartPart : unsigned {
    Curves = 1,       // the three curves in their colours
    Marker = 2,       // the dotted marker line
    StartCaption = 4, // "Start: " in yellow in its box
    MarkerDate = 8,   // the marker's date, white in its blue box
    Legend = 16,      // the legend's "Physical"
    WholeChart = Curves | Marker | StartCaption | MarkerDate,
};
QString MissingFromChart(const QImage &surface, unsigned parts);
// The plot area filled white.
QString MissingFromPlotAreaFill(const QImage &surface);

} // namespace kel::bench
