// SPDX-License-Identifier: GPL-3.0-or-later
// The one ending the start-up harness and its two floors share, so that all
// three are timed to the same event: the first paint of the watched widget has
// run (and with it the whole first frame of its window), then the process
// reports and quits.
#pragma once

#include <QByteArray>

class QWidget;

namespace kel::bench {

// Once `watched` has had its first paint event, prints one line
//   first-paint ns=<time since spawn> rss_kb=<VmRSS> hwm_kb=<VmHWM>
// to standard output and quits the application. The time is measured from
// the clock reading the spawning script left in KEL_SPAWN_NS
// (CLOCK_MONOTONIC, in ns); without it ns is -1. With KEL_FIRST_PAINT_SMAPS
// naming a file, /proc/self/smaps of that moment is copied there.
void QuitAfterFirstPaint(QWidget *watched);

// The line above, for the moment it is called.
QByteArray FirstPaintReport();

} // namespace kel::bench
