// SPDX-License-Identifier: GPL-3.0-or-later
// kel_bench: Google Benchmark over the program's library. The widgets need an
// application object; without a platform chosen it runs headless on one
// screen, 3840x2160 unless --kel_screen=WxH names another; the real window
// is measured at that screen's size, the chart at all three sizes.
#include "benchmarks.h"
#include "benchsupport.h"

#include "window/qtcanvas.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>

int main(int argc, char *argv[])
{
    QString screenName = QStringLiteral("3840x2160");
    if (!kel::bench::TakeScreenArgument(argc, argv, &screenName))
        return 1;
    const QStringList wh = screenName.split(QLatin1Char('x'));
    kel::bench::UseHeadlessScreen({wh[0].toInt(), wh[1].toInt()});
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelvane"));
    QApplication::setOrganizationName(QStringLiteral("Kelvane"));

    kel::bench::RegisterChartBenchmarks();
    const QByteArray name = screenName.toLatin1();
    kel::bench::RegisterWindowBenchmarks(name.constData());
    kel::bench::RegisterFileBenchmarks();
    kel::bench::RegisterStartupBenchmarks();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    kel::bench::ReleaseWindowBenchmarks();
    benchmark::Shutdown();
    return 0;
}
