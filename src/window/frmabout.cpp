/*
 * The first ShowModal works out the middle of the primary screen from the frame's size; later
 * calls keep the position, and each blocks until the box closes.
 */
#include "window/frmabout.h"

#include <QGuiApplication>
#include <QScreen>

namespace kel {

FrmAbout::FrmAbout(QWidget* owner) : QDialog(owner) { setWindowTitle(QStringLiteral("About Kelvane")); }

void FrmAbout::ShowModal()
{
    if (!centred_) {
        centred_ = true;
        const QRect s = QGuiApplication::primaryScreen()->geometry();
        move(s.x() + (s.width() - frameGeometry().width()) / 2, s.y() + (s.height() - frameGeometry().height()) / 2);
    }
    exec();
}

}  // namespace kel
