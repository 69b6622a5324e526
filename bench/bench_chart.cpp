// SPDX-License-Identifier: GPL-3.0-or-later
// The chart on the Qt surface, without widgets: a surface image of the plot
// view's client-area size, the QtCanvas on it at the window's base font, and
// controls that only keep what they are given. Each iteration ends with the
// canvas flushed, as every handler of the window does before the picture is
// shown.
#include "benchmarks.h"
#include "benchsupport.h"

#include "drawing/chart.h"
#include "drawing/viewlayouts.h"
#include "model/cycles.h"
#include "window/qtcanvas.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace kel::bench {

namespace {

// The plot view as the paint handler leaves it: frame, legend, panel and chart.
struct ChartSurface
{
    explicit ChartSurface(QSize size, bool glyphImages = true)
        : image(size, QImage::Format_RGB32), chart(canvas)
    {
        canvas.setLargeGlyphImages(glyphImages);
        image.fill(QColor(ChartBackground.r, ChartBackground.g, ChartBackground.b));
        canvas.setTarget(&image, 96, 1);
        canvas.setFontFamily(QStringLiteral("Arial"));
        baseFont = BaseFontSizeFor(size.width());
        canvas.setFontSize(baseFont);
        canvas.setBackground(ChartBackground);
        birth = dateToDayNumber(BenchBirth);
        window.enter(birth, QuietStretchStart(birth, 400));
        canvas.clear();
        paintPlotFrame(canvas, BenchBirth, baseFont);
        chart.drawChart(window.state());
        canvas.flush();
    }

    QImage image;
    QtCanvas canvas;
    ChartWindow window;
    Chart chart;
    DayNumber birth = 0;
    double baseFont = 9;

    // Paints over what the timed loop must draw again, so that what is found
    // afterwards is the loop's.
    void coverChart()
    {
        canvas.fillRect(37, 49, 467, 327, paletteColour(PaletteColour::LightGrey));
        canvas.fillRect(37, 330, 467, 349, paletteColour(PaletteColour::LightGrey));
        canvas.flush();
    }
    void coverMarker()
    {
        canvas.fillRect(37, 49, 467, 327, paletteColour(PaletteColour::White));
        canvas.fillRect(37, 305, 467, 327, paletteColour(PaletteColour::LightGrey));
        canvas.flush();
    }
    // Marks the run as failed when the surface lacks what the loop draws.
    void check(benchmark::State &st, const QString &missing)
    {
        if (!missing.isEmpty())
            st.SkipWithError(("output lost: " + missing.toStdString()).c_str());
    }
};

void fillPlotArea(benchmark::State &st, QSize size)
{
    ChartSurface s(size);
    s.canvas.fillRect(37, 49, 467, 327, paletteColour(PaletteColour::LightGrey));
    for (auto _ : st) {
        s.canvas.fillRect(37, 49, 467, 327, paletteColour(PaletteColour::White));
        s.canvas.flush();
    }
    s.check(st, MissingFromPlotAreaFill(s.image));
}

// glyphImages false: the large text filled by Qt as outlines, for comparison.
void drawChart(benchmark::State &st, QSize size, bool glyphImages)
{
    ChartSurface s(size, glyphImages);
    s.coverChart();
    for (auto _ : st) {
        s.chart.drawChart(s.window.state());
        s.canvas.flush();
    }
    s.check(st, MissingFromChart(s.image, WholeChart));
}

// One move of the current day inside the window, as the day bar's arrow makes
// it; the day walks to the window's edge and back, never leaving it.
void markerStep(benchmark::State &st, QSize size)
{
    ChartSurface s(size);
    s.coverMarker();
    int direction = +1;
    for (auto _ : st) {
        const int row = s.window.dayBarPosition();
        if (row + direction > 51 || row + direction < 1)
            direction = -direction;
        s.chart.draw(s.window.state(), s.window.moveDayBar(row + direction));
        s.canvas.flush();
    }
    s.check(st, MissingFromChart(s.image, Marker | MarkerDate));
}

// One jump of the window by 50 days, as the day bar leaving the window or the
// life bar's arrow makes it; forward and back, so the dates stay put.
void windowJump(benchmark::State &st, QSize size)
{
    ChartSurface s(size);
    s.coverChart();
    for (auto _ : st) {
        // From the first day one step back, from the last one step on: the
        // window goes back and forth by 50 days.
        const int to = s.window.dayBarPosition() == 1 ? 0 : 52;
        s.chart.draw(s.window.state(), s.window.moveDayBar(to));
        s.canvas.flush();
    }
    s.check(st, MissingFromChart(s.image, WholeChart));
}

void cycleTableFill(benchmark::State &st)
{
    CycleTable table;
    const DayNumber birth = dateToDayNumber(BenchBirth);
    DayNumber start = birth + 10000;
    for (auto _ : st) {
        fillCycleTable(table, start, birth);
        benchmark::DoNotOptimize(table);
        start += 50;
        if (start > birth + 30000)
            start = birth + 10000;
    }
}

// The table's arithmetic alone: a sine and a cosine for each of its 159 cells.
void cycleTableTrig(benchmark::State &st)
{
    double sum = 0;
    int first = 10000;
    for (auto _ : st) {
        for (const Cycle c : Cycles)
            for (int k = 0; k < CycleTableRows; ++k) {
                const double a = 2 * CyclePi * (first + k) / CyclePeriod[c];
                sum += std::sin(a) + std::cos(a);
            }
        benchmark::DoNotOptimize(sum);
        first += 50;
        if (first > 30000)
            first = 10000;
    }
}

} // namespace

void RegisterChartBenchmarks()
{
    for (const ScreenSize &s : Screens) {
        const QSize size = ClientSizeFor(s.screen);
        const std::string tail = std::string("/") + s.name;
        benchmark::RegisterBenchmark(("chart/floor:fill-plot-area" + tail).c_str(), fillPlotArea,
                                     size)
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("chart/DrawChart" + tail).c_str(), drawChart, size, true)
                ->Unit(benchmark::kMicrosecond);
        // Text above Qt's glyph cache (64 pixels) is there only at 3840x2160.
        if (s.screen.width() >= 3840)
            benchmark::RegisterBenchmark(("chart/DrawChart-qt-outlines" + tail).c_str(), drawChart,
                                         size, false)
                    ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("chart/marker-step" + tail).c_str(), markerStep, size)
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("chart/window-jump" + tail).c_str(), windowJump, size)
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("model/FillCycleTable", cycleTableFill)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("model/floor:159-sin-cos", cycleTableTrig)
            ->Unit(benchmark::kMicrosecond);
}

} // namespace kel::bench
