// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window icon as hicolor theme icons, one PNG per size, so that the
// desktop's menus and docks show the picture the window itself carries. Each
// size is drawn anew by the artwork code, never scaled from another one.
//
//   kel_make_icons OUTPUT_DIR NAME SIZE...
// writes OUTPUT_DIR/SIZExSIZE/apps/NAME.png for each SIZE.

#include "window/artwork.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // A build tool: it must run on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: kel_make_icons OUTPUT_DIR NAME SIZE...\n");
        return 2;
    }
    const QDir out(args[1]);
    const QString name = args[2];
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        const QImage icon = ok ? kel::windowIconImage(size) : QImage();
        if (icon.isNull()) {
            std::fprintf(stderr, "kel_make_icons: no icon at size '%s'\n", qPrintable(args[i]));
            return 1;
        }
        const QString dir = out.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString file = QDir(dir).filePath(name + QStringLiteral(".png"));
        if (!QDir().mkpath(dir) || !icon.save(file, "PNG")) {
            std::fprintf(stderr, "kel_make_icons: %s could not be written\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
