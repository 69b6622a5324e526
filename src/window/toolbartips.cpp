// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolbartips.h"

#include <QLabel>

namespace kel {

ToolbarTips::ToolbarTips(QLabel *tipLabel, std::function<QPoint(int)> placeTip, QObject *parent)
    : QObject(parent), tipLabel_(tipLabel), placeTip_(std::move(placeTip))
{
    tipTimer.setInterval(1000);
    connect(&tipTimer, &QTimer::timeout, this, &ToolbarTips::tick);
}

QString ToolbarTips::tipText(int button)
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

// While the timer runs, only the candidate changes: moving from button 0 to button 2 after 0.4 s
// gives button 2's tip 0.6 s later. An index outside 0 to 3 has no text and is ignored.
void ToolbarTips::buttonMove(int button)
{
    if (button == tipButton || tipText(button).isEmpty())
        return;
    tipLabel_->hide();
    // Enabling a running timer again does not restart its second.
    if (!tipTimer.isActive())
        tipTimer.start();
    tipCandidate = button;
}

void ToolbarTips::awayMove()
{
    // Forgetting the button lets a later move onto the same one start the timer again.
    tipButton = -1;
    tipTimer.stop();
    tipLabel_->hide();
}

void ToolbarTips::viewOpened()
{
    // tipButton keeps its value, so moves over that same button bring no tip until awayMove resets
    // it.
    tipLabel_->hide();
    tipTimer.stop();
}

void ToolbarTips::tick()
{
    // Both start at -1, so a tick before any button move shows nothing.
    if (tipCandidate == tipButton)
        return;
    tipTimer.stop();
    tipButton = tipCandidate;
    tipLabel_->setText(tipText(tipCandidate));
    tipLabel_->adjustSize();
    if (placeTip_)
        tipLabel_->move(placeTip_(tipCandidate));
    tipLabel_->show();
    tipLabel_->raise();
}

} // namespace kel
