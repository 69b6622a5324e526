// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt would leave outside the program's own settings: a file of its own
// in the user's configuration folder, and a session bus started for it.
// Both are set up before the application object is made.
#pragma once

namespace kel {

// Qt's file dialog writes its history (the folders visited) and its layout to
// ~/.config/QtProject.conf, readable by all, each time one closes, and reads
// another Qt program's from there. Kelvane keeps no state of Qt's: the
// per-user place of Qt's settings is set where nothing can be written or read,
// so the dialog starts each time from the folder the program proposes.
void keepToolkitSettingsOut();

// Where no session bus runs, the D-Bus library starts one (dbus-launch and a
// bus daemon that outlives the program) for the first part of Qt that asks:
// the global menu bar and the accessibility bridge each do. Neither has
// anyone to talk to on a bus made for this program alone (the accessibility
// bridge finds a screen reader's bus through the session's), so the library is
// told there is none. A session bus named in DBUS_SESSION_BUS_ADDRESS or at
// $XDG_RUNTIME_DIR/bus is used as before. True when the library was told.
bool keepSessionBusFromStarting();

} // namespace kel
