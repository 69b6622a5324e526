// SPDX-License-Identifier: GPL-3.0-or-later
// The program's menu bar and nothing else, for the floors: the View and Help
// menus with every item, mnemonic, separator and the F1 shortcut, the
// recent-list items hidden as they are while the list is empty.
#pragma once

class QMainWindow;

namespace kel::bench {

void AddProgramMenus(QMainWindow &window);
// Sizes and places the window as start-up does: 90 % of the primary screen.
void PlaceAsProgram(QMainWindow &window);

} // namespace kel::bench
