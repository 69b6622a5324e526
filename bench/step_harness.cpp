// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window on the display it is given (xcb on Xvfb in bench/run),
// stepped as a user steps it, with the program's CPU time per step.
//
//   kel_step_harness [--steps N] [--only day|life|walk|resize|floor]
//
// In the plot view it makes N day-bar arrow steps (the marker moves, as a
// held arrow moves it: on to the window's end and back), N life-bar arrow
// steps (a new window of days, back and forth between two), N life-bar arrow
// steps forward (as a held arrow walks: a window never shown before at every
// step, so no text or picture kept from an earlier step is met again) and N
// window resizes, each run until its paint is on the screen; the floor is N
// repaints of the plot view with nothing new to draw. Each kind ends with a look at the screen: what X
// shows of the client area (QScreen::grabWindow) against a fresh paint of it
// (QWidget::render), pixel for pixel, and whether that paint holds the chart.
// A kind that does not match prints drawn=0 and the run ends with status 3.
// resize_paints is the client area's paints per resize (one when a resize is
// one frame).
//
// The CPU time is the whole process's (every thread) from
// CLOCK_PROCESS_CPUTIME_ID. Under callgrind (--collect-atstart=no) only the
// steps themselves are counted, so that the instructions of a kind divided
// by its steps are one step's; --only picks the kind.
#include "benchsupport.h"

#include "window/clientarea.h"
#include "window/mainwindow.h"
#include "window/plotview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

double cpuMicroseconds()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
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

// Runs the events until the client area has painted since `before` and the
// queue is empty: the step's picture has gone to the X server.
void settle(const PaintCounter &counter, int before)
{
    QElapsedTimer t;
    t.start();
    while (counter.paints == before && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

// What the screen shows of the client area against a fresh paint of it;
// empty when they match and the paint holds the chart.
QString screenAgainstPaint(kel::MainWindow &window, unsigned chartParts)
{
    kel::ClientArea *area = window.clientArea();
    // The X server has what was flushed once a round trip has come back.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 150)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const double dpr = area->devicePixelRatioF();
    QImage fresh((QSizeF(area->size()) * dpr).toSize(), QImage::Format_RGB32);
    fresh.setDevicePixelRatio(dpr);
    area->render(&fresh, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    fresh.setDevicePixelRatio(1);
    const QString lost = kel::bench::MissingFromChart(fresh, chartParts);
    if (!lost.isEmpty())
        return QStringLiteral("fresh paint: ") + lost;
    QScreen *screen = area->screen();
    if (!screen || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {}; // only X reads back what it shows
    const QPoint at = area->mapTo(&window, QPoint(0, 0));
    QImage shown = screen->grabWindow(window.winId(), at.x(), at.y(), area->width(), area->height())
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != fresh.size())
        return QStringLiteral("screen %1x%2 for %3x%4")
                .arg(shown.width())
                .arg(shown.height())
                .arg(fresh.width())
                .arg(fresh.height());
    int differ = 0;
    for (int y = 0; y < fresh.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(fresh.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        for (int x = 0; x < fresh.width(); ++x)
            differ += (a[x] | 0xff000000) != (b[x] | 0xff000000);
    }
    return differ == 0 ? QString() : QStringLiteral("%1 pixels differ on the screen").arg(differ);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    int steps = 60;
    const char *only = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--steps") == 0)
            steps = std::max(2, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--only") == 0)
            only = argv[i + 1];
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        kel::bench::UseHeadlessScreen({1920, 1080});
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));

    QTemporaryDir dir;
    if (!kel::bench::FillProgramDir(dir, kel::bench::ShippedDataDir(), kel::bench::BenchBirth)) {
        std::fprintf(stderr, "kel_step_harness: cannot make a scratch program folder\n");
        return 1;
    }
    kel::StartupOptions options;
    options.programDir = dir.path();
    options.userConfigDir = dir.path() + QStringLiteral("/user");
    options.programDirWritable = true;
    options.quitOnExit = false;
    kel::MainWindow window(options);
    window.show();
    PaintCounter counter;
    window.clientArea()->installEventFilter(&counter);
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    window.openPlot();
    wait.restart();
    while (wait.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    auto *dayBar = window.findChild<QScrollBar *>(QStringLiteral("dayBar"));
    auto *lifeBar = window.findChild<QScrollBar *>(QStringLiteral("lifeBar"));
    const QSize size = window.size();
    struct Kind
    {
        const char *name;
        unsigned parts;
        std::vector<double> cpu;
        QString lost;
        bool run;
        int frames = 0;
    };
    const auto wanted = [only](const char *name) { return !only || std::strcmp(only, name) == 0; };
    Kind kinds[5] = {{"day", kel::bench::Marker | kel::bench::MarkerDate, {}, {}, wanted("day")},
                     {"life", kel::bench::WholeChart, {}, {}, wanted("life")},
                     {"walk", kel::bench::WholeChart, {}, {}, wanted("walk")},
                     {"resize", kel::bench::WholeChart, {}, {}, wanted("resize")},
                     {"floor", kel::bench::WholeChart, {}, {}, wanted("floor")}};
    int direction = +1;
    bool back = false;
    for (Kind &k : kinds) {
        if (!k.run)
            continue;
        for (int i = 0; i < steps; ++i) {
            const int before = counter.paints;
            const double t0 = cpuMicroseconds();
            CALLGRIND_TOGGLE_COLLECT;
            if (k.name[0] == 'd') {
                if (dayBar->value() + direction > 51 || dayBar->value() + direction < 1)
                    direction = -direction;
                dayBar->triggerAction(direction > 0 ? QAbstractSlider::SliderSingleStepAdd
                                                    : QAbstractSlider::SliderSingleStepSub);
            } else if (k.name[0] == 'l') {
                lifeBar->triggerAction(back ? QAbstractSlider::SliderSingleStepSub
                                            : QAbstractSlider::SliderSingleStepAdd);
                back = !back;
            } else if (k.name[0] == 'w') {
                lifeBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            } else if (k.name[0] == 'r') {
                // As a window manager's drag resizes: a few pixels each time.
                const int d = (i % 2 == 0) ? -8 : 8;
                window.resize(window.width() + d, window.height() + d);
            } else {
                window.clientArea()->repaint();
            }
            settle(counter, before);
            CALLGRIND_TOGGLE_COLLECT;
            k.cpu.push_back(cpuMicroseconds() - t0);
            if (k.name[0] == 'r') {
                // A paint that the resize's paint asks for comes on a later
                // round of the events: wait for it outside the measure.
                QElapsedTimer quiet;
                quiet.start();
                while (quiet.elapsed() < 30)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                k.frames += counter.paints - before;
            }
        }
        if (k.name[0] == 'r') {
            window.resize(size);
            settle(counter, counter.paints);
        }
        k.lost = screenAgainstPaint(window, k.parts);
    }
    bool allDrawn = true;
    std::printf("steps screen=%s client=%dx%d n=%d", qPrintable(QGuiApplication::platformName()),
                window.clientArea()->width(), window.clientArea()->height(), steps);
    for (const Kind &k : kinds)
        if (k.run) {
            allDrawn = allDrawn && k.lost.isEmpty();
            std::printf(" %s_cpu_us=%.1f %s_drawn=%d", k.name, median(k.cpu), k.name,
                        k.lost.isEmpty() ? 1 : 0);
            if (k.name[0] == 'r')
                std::printf(" resize_paints=%.2f", k.frames / static_cast<double>(steps));
        }
    std::printf("\n");
    for (const Kind &k : kinds)
        if (!k.lost.isEmpty())
            std::fprintf(stderr, "kel_step_harness: %s: %s\n", k.name, qPrintable(k.lost));
    return allDrawn ? 0 : 3;
}
