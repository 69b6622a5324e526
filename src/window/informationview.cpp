// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/informationview.h"

#include "drawing/viewlayouts.h"
#include "files/datafile.h"
#include "window/clientarea.h"
#include "window/qtcanvas.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace kel {

namespace {
// The view's OK and Print buttons: Arial 9 pt bold, unlike the buttons of the
// date editor and the plot view (mainwindow.cpp's editorAndPlotButtonFont()).
QFont informationButtonFont()
{
    QFont f = layoutFont(QStringLiteral("Arial"));
    f.setPointSizeF(9);
    f.setBold(true);
    return f;
}
} // namespace

InformationView::InformationView(ClientArea *area, std::function<QString()> textFile)
    : QObject(area), area_(area), textFile_(std::move(textFile))
{
    setObjectName(QStringLiteral("informationView"));
}

void InformationView::makeControls()
{
    text_ = new QPlainTextEdit(area_);
    text_->setObjectName(QStringLiteral("informationText"));
    text_->setReadOnly(true);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setAccessibleName(tr("Biorhythm information"));
    QPalette ip = text_->palette();
    ip.setColor(QPalette::Base, Qt::white);
    ip.setColor(QPalette::Text, Qt::black);
    text_->setPalette(ip);
    text_->setFont(textFont_);
    text_->hide();
    okButton_ = new QPushButton(tr("&OK"), area_);
    okButton_->setObjectName(QStringLiteral("informationOkButton"));
    printButton_ = new QPushButton(tr("&Print"), area_);
    printButton_->setObjectName(QStringLiteral("informationPrintButton"));
    okButton_->setFont(informationButtonFont());
    printButton_->setFont(informationButtonFont());
    okButton_->hide();
    printButton_->hide();
    connect(okButton_, &QPushButton::clicked, this, &InformationView::leaveRequested);
    connect(printButton_, &QPushButton::clicked, this, &InformationView::printRequested);

    // Placed by logical rectangles, again on every resize.
    area_->place(text_, QRectF(88, 49, 464, 238));
    area_->place(okButton_, QRectF(248, 294, 64, 21));
    area_->place(printButton_, QRectF(336, 294, 64, 21));
}

void InformationView::setFonts(const QFont &labelFont, const QFont &)
{
    textFont_ = labelFont;
    if (controlsMade())
        text_->setFont(textFont_);
}

void InformationView::loadText(const QString &textFile)
{
    // Read when the view first opens, not at start-up: the window shows
    // without waiting for it. A text that could not be read is tried again.
    if (textLoaded_)
        return;
    const DataFileText read = readDataFile(textFile, InformationText);
    textLoaded_ = read.result.ok();
    if (textLoaded_) {
        text_->setPlainText(read.text);
    } else {
        text_->setPlainText(
                //: %1 says why the information text could not be read
                tr("%1\n\nReinstall Kelvane to get it back; the rest of the program "
                   "works without it.")
                        .arg(read.result.error()));
    }
}

void InformationView::open(const DatePair &)
{
    if (!controlsMade())
        makeControls();
    loadText(textFile_());
    text_->show();
    okButton_->show();
    printButton_->show();
    text_->setFocus();
}

void InformationView::close()
{
    // Before the first open the pointers are still null.
    if (!controlsMade())
        return;
    text_->hide();
    okButton_->hide();
    printButton_->hide();
}

void InformationView::paint(Canvas &canvas, const DatePair &, double)
{
    paintInformationView(canvas);
}

void InformationView::escape()
{
    emit leaveRequested();
}

bool InformationView::pressPrint()
{
    // A closed view's button is not visible, so false lets the main window try the plot's Print
    // button.
    if (!controlsMade() || !printButton_->isVisible() || !printButton_->isEnabled())
        return false;
    printButton_->click();
    return true;
}

} // namespace kel
