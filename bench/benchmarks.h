// SPDX-License-Identifier: GPL-3.0-or-later
// The groups of kel_bench, registered from main so that each figure carries
// the screen it was measured for in its name ("chart/drawChart/3840x2160").
// A floor is named "<group>/floor:<what>[/<screen>]"; bench/run pairs each
// figure with its floor and prints their ratio.
#pragma once

namespace kel::bench {

void RegisterChartBenchmarks();
// The real window on the process's screen, named after it ("1920x1080").
void RegisterWindowBenchmarks(const char *screenName);
// Closes the window the window group keeps; before the application goes.
void ReleaseWindowBenchmarks();
void RegisterFileBenchmarks();
void RegisterStartupBenchmarks();

} // namespace kel::bench
