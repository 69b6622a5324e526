// SPDX-License-Identifier: GPL-3.0-or-later
// The first floor of the start-up comparison: the least Qt main window, empty,
// at the program's size, quitting after its first paint.
#include "firstpaint.h"
#include "menubar.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    kel::bench::PlaceAsProgram(window);
    kel::bench::QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
