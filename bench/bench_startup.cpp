// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of start-up that run inside the process, with the application,
// the libraries and the font database already up: the window's constructor
// (start-up's load steps, the controls) beside the construction
// of a window with the same menu bar; and the pictures start-up draws for the
// window icon and the toolbar on their own.
//
// Showing and the first paint are left to the whole-process comparison
// (bench/startup): in a process that makes window after window, the
// allocator hands back the pages of the last window's big images, so the
// first touch of the surface and the backing store that a real start pays
// would be measured for one side only.
#include "benchmarks.h"
#include "benchsupport.h"
#include "menubar.h"

#include "window/artwork.h"
#include "window/clientarea.h"
#include "window/mainwindow.h"
#include "window/messages.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace kel::bench {

namespace {

void windowConstructor(benchmark::State &st)
{
    QTemporaryDir dir;
    FillProgramDir(dir, ShippedDataDir(), BenchBirth);
    Handlers handlers;
    handlers.message = [](const Message &) { return MessageAnswer::Ok; };
    StartupOptions o;
    o.handlers = &handlers;
    o.programDir = dir.path();
    o.userConfigDir = dir.path() + QStringLiteral("/user");
    o.today = QDate(2026, 12, 22);
    o.quitOnExit = false;
    for (auto _ : st) {
        MainWindow window(o);
        benchmark::DoNotOptimize(window.clientArea());
    }
}

void menusWindowConstructor(benchmark::State &st)
{
    for (auto _ : st) {
        QMainWindow window;
        AddProgramMenus(window);
        PlaceAsProgram(window);
        benchmark::DoNotOptimize(window.menuBar());
    }
}

// The window icon as a window system that takes every size up front asks
// for it when the window is first shown: each of its sizes, drawn.
void windowIconPictures(benchmark::State &st)
{
    for (auto _ : st) {
        const QIcon icon = windowIcon();
        for (const QSize size : icon.availableSizes()) {
            const QPixmap pm = icon.pixmap(size, 1.0);
            if (pm.size() != size) {
                st.SkipWithError("a window icon size was not drawn");
                return;
            }
        }
    }
}

// What the toolbar draws for its first paint at ratio 1: each button's
// picture at its size, the information picture with its "i".
void toolbarPictures(benchmark::State &st)
{
    for (auto _ : st) {
        for (int i = 0; i < 4; ++i) {
            const QPixmap pm = toolButtonIcon(i).pixmap(toolPictureSize(i), 1.0);
            if (pm.size() != toolPictureSize(i)) {
                st.SkipWithError("a toolbar picture was not drawn");
                return;
            }
        }
    }
}

} // namespace

void RegisterStartupBenchmarks()
{
    benchmark::RegisterBenchmark("startup/MainWindow-constructor", windowConstructor)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup/floor:menus-window-constructor", menusWindowConstructor)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup/WindowIcon", windowIconPictures)
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup/toolbar-pictures", toolbarPictures)
            ->Unit(benchmark::kMillisecond);
}

} // namespace kel::bench
