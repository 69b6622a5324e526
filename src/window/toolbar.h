// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar of the idle view: a yellow panel across the top of the client
// area with four picture buttons (change dates, plot, information, help) at
// fixed places in twips, and its own tips: a label under the toolbar that
// names the button the mouse rests on, a second after it came onto the
// buttons. Not Qt's tooltips: the tip follows the mouse from button to
// button and goes only when the mouse leaves the buttons or the window, or a
// view opens.
#pragma once

#include <QFrame>
#include <QTimer>
#include <array>

class QLabel;
class QToolButton;

namespace kel {

class ClientArea;

// The toolbar's buttons from the left; a button's value is its place, the
// number in its object name ("toolButton0" .. "toolButton3").
enum class ToolbarButton { ChangeDates, Plot, Information, Help };
// Every button from the left, for a range-for.
constexpr std::array<ToolbarButton, 4> ToolbarButtons = {
        ToolbarButton::ChangeDates, ToolbarButton::Plot, ToolbarButton::Information,
        ToolbarButton::Help};

class Toolbar : public QFrame
{
    Q_OBJECT
public:
    // The buttons from the left: change dates, plot, information, help.
    static constexpr int ButtonCount = static_cast<int>(ToolbarButtons.size());

    // The bar, its buttons and the tip label are children of the area.
    explicit Toolbar(ClientArea *area);

    // The name of a button, shown in its tip and given to assistive tools.
    static QString tipText(ToolbarButton button);
    // How wide the buttons reach, in twips, with the margin after the last.
    static double buttonsWidthTwips();

    // Spans the area's width; the buttons stand at their places in twips,
    // at the screen's logical DPI.
    void place(double logicalDpi);

    // A view opens: the tip goes and the tip timer stops.
    void hideTip();
    // What the tip timer does when its second is up: the tip of the button
    // under the mouse comes.
    void showPendingTip();

    // For tests and assistive checks.
    QToolButton *button(ToolbarButton button) const
    {
        return buttons_[static_cast<std::size_t>(button)];
    }
    // The button whose tip is (or was last) up, or -1.
    int tipButton() const { return tipButton_; }
    // The button the mouse is on while the tip timer runs, or -1.
    int tipCandidate() const { return tipCandidate_; }
    const QTimer &tipTimer() const { return tipTimer_; }

signals:
    void changeDatesClicked();
    void plotClicked();
    void informationClicked();
    void helpClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buttonMove(int button);
    void awayMove();
    QPoint tipPlace(int button) const;
    int twipsToPixels(double twips) const;

    ClientArea *area_;
    QWidget *window_ = nullptr;
    std::array<QToolButton *, ButtonCount> buttons_ {};
    QLabel *tip_ = nullptr;
    QTimer tipTimer_;
    int tipButton_ = -1;
    int tipCandidate_ = -1;
    double logicalDpi_ = 96;
};

} // namespace kel
