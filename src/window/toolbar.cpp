// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/toolbar.h"

#include "drawing/logicalspace.h"
#include "window/artwork.h"
#include "window/clientarea.h"
#include "window/plaintext.h"
#include "window/qtcanvas.h"

#include <QEvent>
#include <QLabel>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace kel {

namespace {

constexpr std::size_t buttonIndex(ToolbarButton b)
{
    return static_cast<std::size_t>(b);
}

// The tip's state counts buttons by place, -1 for none.
constexpr ToolbarButton buttonAt(int place)
{
    return static_cast<ToolbarButton>(place);
}

// The bar's geometry in twips, relative to the client area.
constexpr double ToolbarHeightTwips = 735;
constexpr double ButtonSizeTwips = 495;
constexpr double ButtonTopTwips = 120;
constexpr std::array<double, Toolbar::ButtonCount> ButtonLeftTwips = {120, 600, 1080, 2040};

// What each button does, for assistive tools.
constexpr std::array<const char *, Toolbar::ButtonCount> ButtonDescription = {
        QT_TRANSLATE_NOOP("kel::Toolbar",
                          "Opens the view to change the birth date and the start date"),
        QT_TRANSLATE_NOOP("kel::Toolbar", "Opens the chart of the three cycles from the start date"),
        QT_TRANSLATE_NOOP("kel::Toolbar", "Opens the information text about biorhythms"),
        QT_TRANSLATE_NOOP("kel::Toolbar", "Opens the help window"),
};

// A toolbar button that shows the keyboard focus by a frame of its own: the
// style's focus ring is drawn in the highlight colour, a thin line that is
// lost on the yellow bar and on the dark pictures. A black line outside and
// a white one inside stand out against whatever the frame runs over.
class ToolButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;
        p.drawComplexControl(QStyle::CC_ToolButton, option);
        if (!hasFocus())
            return;
        const int line = std::max(2, static_cast<int>(std::lround(height() / 16.0)));
        const auto ring = [&p](const QRect &r, int width, const QColor &colour) {
            p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
            p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
            p.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
            p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
        };
        ring(rect(), line, Qt::black);
        ring(rect().adjusted(line, line, -line, -line), line, Qt::white);
    }
};

// The bar's own look: raised, yellow, its text in bold.
void styleBar(QFrame *bar)
{
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bar->setAutoFillBackground(true);
    QPalette tp = bar->palette();
    tp.setColor(QPalette::Window, QColor(255, 255, 0));
    // The yellow stays under a dark desktop theme, so its text colour must too.
    tp.setColor(QPalette::WindowText, QColor(0, 0, 0));
    bar->setPalette(tp);
    QFont tf = layoutFont(QStringLiteral("Arial"));
    tf.setPointSizeF(9);
    tf.setBold(true);
    bar->setFont(tf);
}

// The button at place i; filter sees its moves, for the tip.
QToolButton *makeButton(QWidget *bar, QObject *filter, int i)
{
    auto *b = new ToolButton(bar);
    b->setObjectName(QStringLiteral("toolButton%1").arg(i));
    // The picture is drawn when the button first shows it, at the size
    // and pixel ratio it shows at.
    b->setIcon(toolButtonIcon(i));
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::TabFocus);
    b->setMouseTracking(true);
    // A move over a button is the button's alone: passed on, it would
    // reach the panel and the client area, which hide the tip.
    b->setAttribute(Qt::WA_NoMousePropagation);
    b->installEventFilter(filter);
    b->setAccessibleName(Toolbar::tipText(buttonAt(i)));
    b->setAccessibleDescription(Toolbar::tr(ButtonDescription[static_cast<std::size_t>(i)]));
    return b;
}

// The tip belongs to the area, not to the bar: it hangs below it.
QLabel *makeTip(QWidget *area)
{
    QLabel *tip = makePlainLabel(area);
    tip->setObjectName(QStringLiteral("tipLabel"));
    tip->setFrameStyle(QFrame::Box | QFrame::Plain);
    tip->setLineWidth(1);
    tip->setAutoFillBackground(true);
    QPalette lp = tip->palette();
    lp.setColor(QPalette::Window, QColor(255, 255, 192));
    // Its own text colour too: a dark desktop theme's light text would not
    // be read on the pale yellow.
    lp.setColor(QPalette::WindowText, QColor(0, 0, 0));
    tip->setPalette(lp);
    QFont tipFont = layoutFont(QStringLiteral("MS Sans Serif"));
    tipFont.setPointSizeF(9.75);
    tip->setFont(tipFont);
    tip->setMargin(1);
    tip->hide();
    return tip;
}

} // namespace

Toolbar::Toolbar(ClientArea *area) : QFrame(area), area_(area)
{
    styleBar(this);
    setMouseTracking(true);
    installEventFilter(this);
    setAccessibleName(tr("Toolbar"));

    for (int i = 0; i < ButtonCount; ++i)
        buttons_[static_cast<std::size_t>(i)] = makeButton(this, this, i);
    connect(buttons_[buttonIndex(ToolbarButton::ChangeDates)], &QToolButton::clicked, this,
            &Toolbar::changeDatesClicked);
    connect(buttons_[buttonIndex(ToolbarButton::Plot)], &QToolButton::clicked, this,
            &Toolbar::plotClicked);
    connect(buttons_[buttonIndex(ToolbarButton::Information)], &QToolButton::clicked, this,
            &Toolbar::informationClicked);
    connect(buttons_[buttonIndex(ToolbarButton::Help)], &QToolButton::clicked, this,
            &Toolbar::helpClicked);

    tip_ = makeTip(area);

    tipTimer_.setObjectName(QStringLiteral("tipTimer"));
    tipTimer_.setInterval(1000);
    connect(&tipTimer_, &QTimer::timeout, this, &Toolbar::showPendingTip);
    // A move over the client area, off the bar, hides the tip, and so does
    // the pointer leaving the window: from a button straight out of the
    // window it crosses neither the bar nor the area, and the tip would stay
    // up over a window the pointer is no longer on.
    area_->installEventFilter(this);
    window_ = area_->window();
    window_->installEventFilter(this);
}

QString Toolbar::tipText(ToolbarButton button)
{
    switch (button) {
    case ToolbarButton::ChangeDates:
        //: Tip of the toolbar button that opens the date view
        return tr("Change Dates");
    case ToolbarButton::Plot:
        //: Tip of the toolbar button that opens the chart
        return tr("Plot Bio-Rhythms");
    case ToolbarButton::Information:
        //: Tip of the toolbar button that opens the information text
        return tr("Bio-Rhythm Information");
    case ToolbarButton::Help:
        //: Tip of the toolbar button that opens the help
        return tr("Help!");
    default:
        return {};
    }
}

double Toolbar::buttonsWidthTwips()
{
    return ButtonLeftTwips[ButtonCount - 1] + ButtonSizeTwips + ButtonTopTwips;
}

int Toolbar::twipsToPixels(double twips) const
{
    return kel::twipsToPixels(twips, logicalDpi_);
}

void Toolbar::place(double logicalDpi)
{
    logicalDpi_ = logicalDpi;
    setGeometry(0, 0, area_->width(), twipsToPixels(ToolbarHeightTwips));
    const int size = twipsToPixels(ButtonSizeTwips);
    for (int i = 0; i < ButtonCount; ++i) {
        QToolButton *b = buttons_[static_cast<std::size_t>(i)];
        b->setGeometry(twipsToPixels(ButtonLeftTwips[static_cast<std::size_t>(i)]),
                       twipsToPixels(ButtonTopTwips), size, size);
        // Each picture is asked for at its own size, or the button's where
        // that is smaller. The button's bevel leaves a little less room than
        // that (about 29 of 33 pixels at 96 DPI), and Qt shrinks a picture
        // that does not fit, smoothing it on the way.
        b->setIconSize(toolPictureSize(i).boundedTo(QSize(size, size)));
    }
}

QPoint Toolbar::tipPlace(int button) const
{
    // The button's left edge in twips scaled by the window's outer width, as
    // the tip has always been placed: a little left of the button, one
    // logical unit under the bar. The scale is the number of units across,
    // not the span from edge to edge.
    const double outerTwips = pixelsToTwips(window()->frameGeometry().width(), logicalDpi_);
    const double left =
            ButtonLeftTwips[static_cast<std::size_t>(button)] * LogicalWidth / outerTwips;
    const double top = height() * area_->logicalPerPixelY() + 1;
    return area_->toWidget(QRectF(left, top, 1, 1)).topLeft();
}

void Toolbar::buttonMove(int button)
{
    if (button == tipButton_ || tipText(buttonAt(button)).isEmpty())
        return;
    tip_->hide();
    // Enabling a running timer again does not restart its second.
    if (!tipTimer_.isActive())
        tipTimer_.start();
    tipCandidate_ = button;
}

void Toolbar::awayMove()
{
    tipButton_ = -1;
    tipTimer_.stop();
    tip_->hide();
}

void Toolbar::hideTip()
{
    tip_->hide();
    tipTimer_.stop();
}

void Toolbar::showPendingTip()
{
    if (tipCandidate_ == tipButton_)
        return;
    tipTimer_.stop();
    tipButton_ = tipCandidate_;
    tip_->setText(tipText(buttonAt(tipCandidate_)));
    tip_->adjustSize();
    tip_->move(tipPlace(tipCandidate_));
    tip_->show();
    tip_->raise();
}

bool Toolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        for (int i = 0; i < ButtonCount; ++i)
            if (watched == buttons_[static_cast<std::size_t>(i)]) {
                buttonMove(i);
                return false;
            }
        if (watched == this || watched == area_)
            awayMove();
    } else if (event->type() == QEvent::Leave && watched == window_) {
        awayMove();
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace kel
