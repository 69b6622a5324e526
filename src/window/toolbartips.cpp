// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolbartips.h"

#include <QLabel>

namespace kel {

ToolbarTips::ToolbarTips(QLabel *tipLabel, std::function<QPoint(int)> placeTip, QObject *parent)
    : QObject(parent), tipLabel_(tipLabel), placeTip_(std::move(placeTip))
{
    tipTimer.setInterval(1000);
    connect(&tipTimer, &QTimer::timeout, this, &ToolbarTips::Tick);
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
    tipLabel_->hide();
    // Enabling a running timer again does not restart its second.
    if (!tipTimer.isActive())
        tipTimer.start();
    TipCandidate = button;
}

void ToolbarTips::AwayMove()
{
    TipButton = -1;
    tipTimer.stop();
    tipLabel_->hide();
}

void ToolbarTips::ViewOpened()
{
    tipLabel_->hide();
    tipTimer.stop();
}

void ToolbarTips::Tick()
{
    if (TipCandidate == TipButton)
        return;
    tipTimer.stop();
    TipButton = TipCandidate;
    tipLabel_->setText(TipText(TipCandidate));
    tipLabel_->adjustSize();
    if (placeTip_)
        tipLabel_->move(placeTip_(TipCandidate));
    tipLabel_->show();
    tipLabel_->raise();
}

} // namespace kel
