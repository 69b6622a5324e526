// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's own tips: a label under the toolbar that names the button the
// mouse rests on, a second after it came onto the buttons. Not Qt's tooltips:
// the tip follows the mouse from button to button and goes only when the
// mouse leaves the buttons or a view opens.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <functional>

class QLabel;

namespace kel {

class ToolbarTips : public QObject
{
    Q_OBJECT
public:
    // placeTip gives the tip's top-left corner for a button, in the label's
    // parent's pixels.
    ToolbarTips(QLabel *tipLabel, std::function<QPoint(int button)> placeTip,
                QObject *parent = nullptr);

    static QString tipText(int button);

    void buttonMove(int button); // the mouse moved over toolButtons(button)
    void awayMove();             // over the toolbar panel or the client area
    void viewOpened();           // a view hides the tip and stops the timer
    void tick();                 // tipTimer

    int tipButton = -1;
    int tipCandidate = -1;
    QTimer tipTimer;

private:
    QLabel *tipLabel_;
    std::function<QPoint(int)> placeTip_;
};

} // namespace kel
