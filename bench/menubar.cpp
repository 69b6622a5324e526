// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubar.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <cmath>

namespace kel::bench {

// Builds a main window's menus and gives it its place, without the rest of the program behind
// them. The actions have empty handlers, except the exit item, which quits the application. The
// two functions share no state and work only on the window passed in.
void AddProgramMenus(QMainWindow &window)
{
    QMenu *view = window.menuBar()->addMenu(QStringLiteral("&View"));
    view->addAction(QStringLiteral("&Change Dates"), &window, [] {});
    view->addAction(QStringLiteral("&Plot Bio-Rhythms"), &window, [] {});
    view->addAction(QStringLiteral("&Bio-Rhythms Information"), &window, [] {});
    // This separator and the four items below exist but stay hidden, so their creation still costs
    // what it would in a full menu.
    view->addSeparator()->setVisible(false);
    for (int i = 0; i < 4; ++i)
        view->addAction(QString(), &window, [] {})->setVisible(false);
    view->addSeparator();
    view->addAction(QStringLiteral("E&xit"), &window, [] { QCoreApplication::quit(); });

    QMenu *help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    QAction *contents = help->addAction(QStringLiteral("&Contents"), &window, [] {});
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    contents->setShortcutContext(Qt::WindowShortcut);
    help->addSeparator();
    help->addAction(QStringLiteral("&About Kelvane"), &window, [] {});
}

void PlaceAsProgram(QMainWindow &window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen an 800x600 one is assumed. On 1920x1080 the window goes to 96,54 with size
    // 1728x972, leaving a 5 % margin on each side.
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    window.move(s.x() + static_cast<int>(std::lround(0.05 * s.width())),
                s.y() + static_cast<int>(std::lround(0.05 * s.height())));
    window.resize(static_cast<int>(std::lround(0.9 * s.width())),
                  static_cast<int>(std::lround(0.9 * s.height())));
}

} // namespace kel::bench
