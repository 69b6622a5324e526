// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window icon as hicolor theme icons, one PNG per size, so that the
// desktop's menus and docks show the picture the window itself carries. Each
// size is drawn anew by the artwork code, never scaled from another one.
//
//   kel_make_icons OUTPUT_DIR NAME SIZE... [scalable]
// writes OUTPUT_DIR/SIZExSIZE/apps/NAME.png for each SIZE, and for
// "scalable" OUTPUT_DIR/scalable/apps/NAME.svg: the same drawing as the
// 64 pixel icon, as a vector drawing, for the desktop's larger sizes.

#include "window/artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

// The drawing of the 64 pixel icon, whose measures (plate, shadow, pen) suit
// the sizes a desktop shows a scalable icon at.
constexpr int ScalableDrawnAt = 64;

bool writeScalable(const QDir &out, const QString &name)
{
    const QString dir = out.filePath(QStringLiteral("scalable/apps"));
    const QString file = QDir(dir).filePath(name + QStringLiteral(".svg"));
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "kel_make_icons: %s could not be made\n", qPrintable(dir));
        return false;
    }
    QSvgGenerator svg;
    svg.setFileName(file);
    svg.setSize(QSize(ScalableDrawnAt, ScalableDrawnAt));
    svg.setViewBox(QRect(0, 0, ScalableDrawnAt, ScalableDrawnAt));
    svg.setTitle(QStringLiteral("Kelvane"));
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "kel_make_icons: %s could not be written\n", qPrintable(file));
        return false;
    }
    kel::paintWindowIcon(p, ScalableDrawnAt);
    return p.end();
}

} // namespace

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
        if (args[i] == QLatin1String("scalable")) {
            if (!writeScalable(out, name))
                return 1;
            continue;
        }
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
