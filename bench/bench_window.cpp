// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window on the headless screen: the whole paint handler of
// each view, and the plot view's two arrows followed through to the picture.
//
// A paint is served the way Qt serves an expose: ClientArea::requestPaint()
// marks the paint request, QWidget::repaint() runs the paint event at once,
// which runs the paint handler on the surface, blits the surface into the
// window's backing store, paints the visible child controls and flushes the
// backing store to the platform. The floor is the same repaint without the
// request: the blit, the controls and the flush, no drawing.
//
// The window is the one start-up makes on the process's screen (kel_bench
// --kel_screen=WxH): 90 % of it, with the base font and control fonts that
// size gives. bench/run runs the group once per screen.
#include "benchmarks.h"
#include "benchsupport.h"

#include "drawing/canvas.h"
#include "drawing/logicalspace.h"
#include "drawing/textgrid.h"
#include "window/clientarea.h"
#include "window/mainwindow.h"
#include "window/messages.h"
#include "window/plotview.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace kel::bench {

namespace {

// A check of the area's drawing, on the render of its command list and on
// what a paint of the widget shows from it (the list replayed, as on screen).
template<typename CheckFn> QString missingDrawn(ClientArea *client, CheckFn check)
{
    const QString inList = check(client->surface());
    if (!inList.isEmpty())
        return QStringLiteral("in the list: ") + inList;
    // The area's own paint, without the controls placed on it.
    const double dpr = client->devicePixelRatioF();
    QImage own(client->surface().size(), QImage::Format_RGB32);
    own.setDevicePixelRatio(dpr);
    client->render(&own, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    own.setDevicePixelRatio(1);
    const QString shown = check(own);
    return shown.isEmpty() ? shown : QStringLiteral("shown: ") + shown;
}

enum class View { Idle, Information, Date, Plot };

const char *viewName(View v)
{
    switch (v) {
    case View::Idle:
        return "idle";
    case View::Information:
        return "information";
    case View::Date:
        return "date";
    case View::Plot:
        return "plot";
    }
    return "";
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

class BenchWindow
{
public:
    explicit BenchWindow(View view) : view_(view)
    {
        FillProgramDir(dir_, ShippedDataDir(), BenchBirth);
        handlers.message = [](const Message &) { return MessageAnswer::Ok; };
        const DayNumber birth = dateToDayNumber(BenchBirth);
        const CalendarDate start = dayNumberToDate(QuietStretchStart(birth, 400));
        StartupOptions o;
        o.programDir = dir_.path();
        o.userConfigDir = dir_.path() + QStringLiteral("/user");
        o.today = QDate(start.year, start.month, start.day);
        o.programDirWritable = true;
        o.quitOnExit = false;
        o.handlers = &handlers;
        window = std::make_unique<MainWindow>(o);
        window->clientArea()->installEventFilter(&counter);
        window->show();
        settle(150);
        switch (view) {
        case View::Idle:
            break;
        case View::Information:
            window->openInformation();
            break;
        case View::Date:
            window->openDates();
            break;
        case View::Plot:
            window->openPlot();
            break;
        }
        settle(150);
    }
    ~BenchWindow() { window.reset(); }

    View view() const { return view_; }

    // Runs the events until the client area has been painted since `before`;
    // the step's picture is then in the window.
    void waitForPaint(int before)
    {
        QElapsedTimer t;
        t.start();
        while (counter.paints == before && t.elapsed() < 2000)
            QCoreApplication::processEvents();
    }

    // Before the window: it goes before what answers it.
    Handlers handlers;
    std::unique_ptr<MainWindow> window;
    PaintCounter counter;

private:
    QTemporaryDir dir_;
    View view_;
};

// One window at a time: made when a benchmark asks for another view,
// kept across the trial runs Google Benchmark makes of one benchmark.
std::unique_ptr<BenchWindow> current;

BenchWindow &windowFor(View view)
{
    if (!current || current->view() != view) {
        current.reset();
        current = std::make_unique<BenchWindow>(view);
    }
    return *current;
}

// What a view's paint handler leaves on the surface, or what is missing.
QString missingFromView(View view, const QImage &img)
{
    const auto colour = [](PaletteColour n) {
        const Rgb c = paletteColour(n);
        return QColor(c.r, c.g, c.b);
    };
    switch (view) {
    case View::Idle: {
        // The idle view is the cleared surface.
        const int bg = InkCount(img, QRectF(0, 0, LogicalRight, LogicalBottom),
                                colour(PaletteColour::White));
        return bg >= img.width() * img.height() * 99 / 100
                ? QString()
                : QStringLiteral("the cleared idle view");
    }
    case View::Information:
        // The panel: blue inside its light-red border.
        return InkCount(img, QRectF(80, 40, 480, 250), colour(PaletteColour::Blue)) > 1000
                ? QString()
                : QStringLiteral("the information panel");
    case View::Date:
        // "CHANGE DATES" in yellow on the panel.
        return InkCount(img, QRectF(cellX(31), cellY(7.75), 19 * 8, 14),
                        colour(PaletteColour::Yellow))
                        > 20
                ? QString()
                : QStringLiteral("the heading \"CHANGE DATES\"");
    case View::Plot:
        return MissingFromChart(img, WholeChart | Legend);
    }
    return {};
}

// Paints over the whole surface, so that what is found after the loop is what
// the loop drew.
void coverSurface(ClientArea *client)
{
    Canvas &c = client->canvas();
    const Rgb keep = c.background();
    c.setBackground(paletteColour(PaletteColour::Brown));
    c.clear();
    c.setBackground(keep);
    client->showDrawing();
}

void check(benchmark::State &st, const QString &missing)
{
    if (!missing.isEmpty())
        st.SkipWithError(("output lost: " + missing.toStdString()).c_str());
}

void paintView(benchmark::State &st, View view, bool request)
{
    BenchWindow &w = windowFor(view);
    ClientArea *client = w.window->clientArea();
    const QSize drawn = client->size();
    if (request)
        coverSurface(client);
    const int before = w.counter.paints;
    for (auto _ : st) {
        if (request)
            client->requestPaint();
        client->repaint();
    }
    st.counters["client_w"] = drawn.width();
    st.counters["client_h"] = drawn.height();
    if (w.counter.paints - before < static_cast<int>(st.iterations()))
        check(st,
              QStringLiteral("paints: %1 of %2").arg(w.counter.paints - before).arg(st.iterations()));
    else if (request)
        check(st,
              missingDrawn(client, [view](const QImage &i) { return missingFromView(view, i); }));
}

// Paints over the marker strip and the plot area (with the marker), which an
// arrow's step draws again.
void coverMarker(ClientArea *client)
{
    Canvas &c = client->canvas();
    c.fillRect(37, 49, 467, 327, paletteColour(PaletteColour::White));
    c.fillRect(37, 305, 467, 327, paletteColour(PaletteColour::LightGrey));
    client->showDrawing();
}

// A click on the day bar's arrow, through the bar's handler to the picture in
// the window; the day walks to the window's edge and back, never leaving it.
void arrowStep(benchmark::State &st)
{
    BenchWindow &w = windowFor(View::Plot);
    QScrollBar *bar = w.window->findChild<QScrollBar *>(QStringLiteral("dayBar"));
    coverMarker(w.window->clientArea());
    int direction = +1;
    for (auto _ : st) {
        const int before = w.counter.paints;
        if (bar->value() + direction > 51 || bar->value() + direction < 1)
            direction = -direction;
        bar->triggerAction(direction > 0 ? QAbstractSlider::SliderSingleStepAdd
                                         : QAbstractSlider::SliderSingleStepSub);
        w.waitForPaint(before);
    }
    check(st, missingDrawn(w.window->clientArea(), [](const QImage &i) {
              return MissingFromChart(i, Marker | MarkerDate);
          }));
}

// A click on the life bar's arrow: the window jumps by 50 days and the chart is
// drawn anew; forward and back.
void lifeArrowStep(benchmark::State &st)
{
    BenchWindow &w = windowFor(View::Plot);
    QScrollBar *bar = w.window->findChild<QScrollBar *>(QStringLiteral("lifeBar"));
    coverSurface(w.window->clientArea());
    bool back = false;
    for (auto _ : st) {
        const int before = w.counter.paints;
        bar->triggerAction(back ? QAbstractSlider::SliderSingleStepSub
                                : QAbstractSlider::SliderSingleStepAdd);
        back = !back;
        w.waitForPaint(before);
    }
    check(st, missingDrawn(w.window->clientArea(), [](const QImage &i) {
              return MissingFromChart(i, WholeChart);
          }));
}

} // namespace

void ReleaseWindowBenchmarks()
{
    current.reset();
}

void RegisterWindowBenchmarks(const char *screenName)
{
    const std::string tail = std::string("/") + screenName;
    for (View v : {View::Idle, View::Information, View::Date, View::Plot}) {
        const std::string view = viewName(v);
        benchmark::RegisterBenchmark(("window/floor:blit-" + view + tail).c_str(), paintView, v,
                                     false)
                ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("window/paint-" + view + tail).c_str(), paintView, v, true)
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(("window/day-arrow-step" + tail).c_str(), arrowStep)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("window/life-arrow-step" + tail).c_str(), lifeArrowStep)
            ->Unit(benchmark::kMicrosecond);
}

} // namespace kel::bench
