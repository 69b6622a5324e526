// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window, measured as a whole process.
//
//   kel_startup_harness                  starts as the program does (main.cpp)
//                                        and quits right after its first paint
//   kel_startup_harness --search-pace S  runs the triple search in the plot
//                                        view for S seconds and reports its pace
//   kel_startup_harness --arrow-pace S   holds the mouse on the day bar's right
//                                        arrow for S seconds, the same figures
//
// The two walks use a headless 3840x2160 screen unless a platform is chosen,
// a scratch program folder and a start day from which no triple day comes for
// far longer than the run, so the search steps the whole time.
#include "benchsupport.h"
#include "firstpaint.h"

#include "drawing/canvas.h"
#include "window/clientarea.h"
#include "window/mainwindow.h"
#include "window/plotview.h"
#include "window/screenplace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// At the first paint the idle view must have been on the surface (the
// cleared client area at the client area's size); a start-up that drew
// nothing would pass for a fast one. Looked at after the report, so that the
// time measured is the program's; the run then ends with status 3.
QString missingFromIdleView(const kel::ClientArea *c)
{
    const QImage &img = c->surface();
    const QSize device = (QSizeF(c->size()) * c->devicePixelRatioF()).toSize();
    if (img.size() != device)
        return QStringLiteral("surface %1x%2 for %3x%4")
                .arg(img.width())
                .arg(img.height())
                .arg(device.width())
                .arg(device.height());
    const kel::Rgb bg = kel::paletteColour(kel::PaletteColour::White);
    const QRgb cleared = qRgb(bg.r, bg.g, bg.b);
    // Every third pixel of every third row: a surface that was not cleared
    // shows there, and the run's whole time is not spent looking.
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); y += 3) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); x += 3)
            if ((line[x] | 0xff000000) != cleared)
                return QStringLiteral("the cleared idle view");
    }
    return {};
}

int startUp(int argc, char *argv[])
{
    // As main.cpp, plus the ending the floors share.
    const QString said = kel::dropUnusableScaleFactor();
    if (!said.isEmpty())
        std::fprintf(stderr, "kelvane: %s\n", qPrintable(said));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    kel::MainWindow window;
    kel::bench::QuitAfterFirstPaint(window.clientArea());
    window.show();
    const int status = app.exec();
    const QString missing = missingFromIdleView(window.clientArea());
    if (!missing.isEmpty()) {
        std::printf("first-paint-lost %s\n", qPrintable(missing));
        return 3;
    }
    return status;
}

// Times the client area's paints, so that the delay from a step to the
// picture on the screen can be told.
class PaintClock : public QObject
{
public:
    PaintClock(const QElapsedTimer &clock, std::vector<qint64> &paints)
        : clock_(clock), paints_(paints)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            paints_.push_back(clock_.nsecsElapsed());
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &clock_;
    std::vector<qint64> &paints_;
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A walk of the current day through the plot view at 3840x2160, timed: the
// triple search (its own timer), or a held press on the day bar's right
// arrow (the scroll bar's auto-repeat). Prints one line of figures.
enum class Walk { Search, Arrow };

int pace(int argc, char *argv[], Walk walk, double seconds)
{
    kel::bench::UseHeadlessScreen({3840, 2160});
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));

    QTemporaryDir dir;
    if (!kel::bench::FillProgramDir(dir, kel::bench::ShippedDataDir(), kel::bench::BenchBirth)) {
        std::fprintf(stderr, "kel_startup_harness: cannot make a scratch program folder\n");
        return 1;
    }
    const kel::DayNumber birth = kel::dateToDayNumber(kel::bench::BenchBirth);
    // Far more quiet days than the run can walk at 20 a second.
    const int quietDays = static_cast<int>(seconds * 25) + 60;
    const kel::CalendarDate start =
            kel::dayNumberToDate(kel::bench::QuietStretchStart(birth, quietDays));

    kel::StartupOptions options;
    options.programDir = dir.path();
    options.userConfigDir = dir.path() + QStringLiteral("/user");
    options.today = QDate(start.year, start.month, start.day);
    options.programDirWritable = true;
    options.quitOnExit = false;
    kel::MainWindow window(options);
    window.show();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    window.openPlot();
    settle.restart();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    QScrollBar *bar = window.findChild<QScrollBar *>(QStringLiteral("dayBar"));
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> steps, paints;
    qint64 lastChange = -1;
    // One step sets the day bar once, or three times when it leaves the
    // window (the step, the redraw's own positions); they all fall within one
    // tick, steps lie 50 ms apart.
    QObject::connect(bar, &QScrollBar::valueChanged, &app, [&](int) {
        const qint64 now = clock.nsecsElapsed();
        if (lastChange < 0 || now - lastChange > 10'000'000)
            steps.push_back(now);
        lastChange = now;
    });
    PaintClock paintClock(clock, paints);
    window.clientArea()->installEventFilter(&paintClock);
    const kel::DayNumber firstDay = window.plotView()->state().currentDay;
    // What the walk draws is painted over first, so that what is found after
    // it is the walk's.
    window.clientArea()->canvas().fillRect(37, 49, 467, 327,
                                           kel::paletteColour(kel::PaletteColour::White));
    window.clientArea()->canvas().fillRect(37, 305, 467, 327,
                                           kel::paletteColour(kel::PaletteColour::LightGrey));
    window.clientArea()->showDrawing();

    // The right arrow of a horizontal bar sits at its right end in every style.
    const QPointF arrow(bar->width() - 3, bar->height() / 2.0);
    auto mouse = [&](QEvent::Type type, Qt::MouseButtons buttons) {
        QMouseEvent e(type, arrow, bar->mapToGlobal(arrow), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &e);
    };

    clock.restart();
    if (walk == Walk::Search)
        window.plotView()->tripleSearch();
    else
        mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    QTimer::singleShot(static_cast<int>(seconds * 1000), Qt::PreciseTimer, &app, [&] {
        if (walk == Walk::Search)
            window.plotView()->stopSearch();
        else
            mouse(QEvent::MouseButtonRelease, Qt::NoButton);
        QCoreApplication::quit();
    });
    app.exec();
    const qint64 ran = clock.nsecsElapsed();
    const kel::DayNumber lastDay = window.plotView()->state().currentDay;

    // A held arrow steps once at the press and repeats only after a delay;
    // its pace is that of the repeats.
    const size_t from = walk == Walk::Arrow ? std::min<size_t>(1, steps.size()) : 0;
    std::vector<double> gaps, lags;
    for (size_t i = from + 1; i < steps.size(); ++i)
        gaps.push_back((steps[i] - steps[i - 1]) / 1e6);
    for (size_t i = from; i < steps.size(); ++i) {
        const auto p = std::lower_bound(paints.begin(), paints.end(), steps[i]);
        if (p != paints.end())
            lags.push_back((*p - steps[i]) / 1e6);
    }
    if (qEnvironmentVariableIsSet("KEL_PACE_DETAIL"))
        for (size_t i = 0; i < gaps.size(); ++i)
            std::printf("gap %zu %.3f\n", i + 1, gaps[i]);
    // In the command list and in what a paint of the area shows from it.
    QString lost = kel::bench::MissingFromChart(window.clientArea()->surface(),
                                                kel::bench::Marker | kel::bench::MarkerDate);
    if (lost.isEmpty()) {
        QImage own(window.clientArea()->surface().size(), QImage::Format_RGB32);
        own.setDevicePixelRatio(window.clientArea()->devicePixelRatioF());
        window.clientArea()->render(&own, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        own.setDevicePixelRatio(1);
        lost = kel::bench::MissingFromChart(own, kel::bench::Marker | kel::bench::MarkerDate);
    }
    const size_t counted = steps.size() - from;
    const double span = counted > 1 ? (steps.back() - steps[from]) / 1e9 : 0;
    const QSize client = window.clientArea()->size();
    std::printf(
            "%s client=%dx%d seconds=%.3f steps=%zu days=%d steps_per_s=%.3f "
            "gap_ms_median=%.3f gap_ms_min=%.3f gap_ms_max=%.3f paint_lag_ms_median=%.3f "
            "paint_lag_ms_max=%.3f stopped_early=%d drawn=%d%s%s\n",
            walk == Walk::Search ? "search-pace" : "arrow-pace", client.width(), client.height(),
            ran / 1e9, counted, lastDay - firstDay, span > 0 ? (counted - 1) / span : 0.0,
            median(gaps), gaps.empty() ? 0.0 : *std::min_element(gaps.begin(), gaps.end()),
            gaps.empty() ? 0.0 : *std::max_element(gaps.begin(), gaps.end()), median(lags),
            lags.empty() ? 0.0 : *std::max_element(lags.begin(), lags.end()),
            walk == Walk::Search && window.plotView()->searchState() == kel::Search::Finished ? 1
                                                                                              : 0,
            lost.isEmpty() ? 1 : 0, lost.isEmpty() ? "" : " lost=",
            qPrintable(lost.replace(QLatin1Char(' '), QLatin1Char('_'))));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--search-pace") == 0)
            return pace(argc, argv, Walk::Search, std::atof(argv[i + 1]));
        if (std::strcmp(argv[i], "--arrow-pace") == 0)
            return pace(argc, argv, Walk::Arrow, std::atof(argv[i + 1]));
    }
    return startUp(argc, argv);
}
