// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolbartips.h"

#include <QLabel>

namespace kel {

ToolbarTips::ToolbarTips(QLabel *lblTip, std::function<QPoint(int)> placeTip, QObject *parent)
    : QObject(parent), lblTip_(lblTip), placeTip_(std::move(placeTip))
{
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &ToolbarTips::Tick);
}

QString ToolbarTips::TipText(int button)
{
    switch (button) {
    case 0:
        return QStringLiteral("Change Dates");
    case 1:
        return QStringLiteral("Plot Bio-Rhythms");
    case 2:
        return QStringLiteral("Bio-Rhythm Information");
    case 3:
        return QStringLiteral("Help!");
    default:
        return {};
    }
}

void ToolbarTips::ButtonMove(int button)
{
    if (button == TipButton || TipText(button).isEmpty())
        return;
    lblTip_->hide();
    // Enabling a running timer again does not restart its second.
    if (!Timer1.isActive())
        Timer1.start();
    TipCandidate = button;
}

void ToolbarTips::AwayMove()
{
    TipButton = -1;
    Timer1.stop();
    lblTip_->hide();
}

void ToolbarTips::ViewOpened()
{
    lblTip_->hide();
    Timer1.stop();
}

void ToolbarTips::Tick()
{
    if (TipCandidate == TipButton)
        return;
    Timer1.stop();
    TipButton = TipCandidate;
    lblTip_->setText(TipText(TipCandidate));
    lblTip_->adjustSize();
    if (placeTip_)
        lblTip_->move(placeTip_(TipCandidate));
    lblTip_->show();
    lblTip_->raise();
}

} // namespace kel
