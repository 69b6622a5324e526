// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/adjustbar.h"

#include "window/plaintext.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kel {

namespace {

// A bar whose position stands for something else, for a screen reader: its
// value is read as the bar's text for it, its number stays the value's
// number for those that move it.
class ValueTextBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ValueTextBarAccessible(FocusBar *bar) : QAccessibleWidget(bar, QAccessible::ScrollBar)
    { }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && bar()->hasValueText())
            return bar()->valueText(bar()->value());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant &value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    FocusBar *bar() const { return static_cast<FocusBar *>(widget()); }
};

QAccessibleInterface *focusBarAccessible(const QString &className, QObject *object)
{
    // Made once per bar and kept, perhaps while the bar is still being
    // built, so the text is looked up when asked for; a bar without one
    // reads its number.
    if (className != QLatin1String("kel::FocusBar"))
        return nullptr;
    auto *bar = qobject_cast<FocusBar *>(object);
    return bar ? new ValueTextBarAccessible(bar) : nullptr;
}

} // namespace

FocusBar::FocusBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    static const bool Factory = [] {
        QAccessible::installFactory(focusBarAccessible);
        return true;
    }();
    (void)Factory;
    setFocusPolicy(Qt::StrongFocus);
}

QColor FocusBar::focusMarkColour()
{
    // Dark enough against the bar's light grey, bright enough against the
    // black and the blue panels the bars stand on.
    return QColor(0, 120, 215);
}

void FocusBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // The style draws no focus frame on a scroll bar; without this mark a
    // keyboard user cannot tell which bar the arrow keys move.
    QPainter p(this);
    const int w = focusMarkWidth();
    const QColor c = focusMarkColour();
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), w), c);
    p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), c);
    p.fillRect(QRect(r.left(), r.top(), w, r.height()), c);
    p.fillRect(QRect(r.right() - w + 1, r.top(), w, r.height()), c);
}

int FocusBar::focusMarkWidth() const
{
    const int side = orientation() == Qt::Horizontal ? height() : width();
    return std::max(2, side / 12);
}

AdjustBar::AdjustBar(QWidget *parent) : FocusBar(Qt::Horizontal, parent) { }

bool AdjustBar::event(QEvent *e)
{
    // QWidget::event turns Tab into a focus move before keyPressEvent runs,
    // so the field keys are taken here.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
        auto *k = static_cast<QKeyEvent *>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool next = (enter || k->key() == Qt::Key_Tab) && mods == Qt::NoModifier;
        const bool previous = (k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Tab)
                && mods == Qt::ShiftModifier;
        if (next || previous) {
            if (e->type() == QEvent::ShortcutOverride) {
                e->accept();
                return true;
            }
            if (next)
                emit nextFieldKey();
            else
                emit previousFieldKey();
            return true;
        }
    }
    return FocusBar::event(e);
}

void AdjustBar::keyPressEvent(QKeyEvent *e)
{
    // QScrollBar inverts its key controls to suit the vertical bars of scroll
    // areas, which on a horizontal bar turns Left and Home into increases.
    // This bar stands alone: left, up and page up lower the value, as its
    // arrows and its trough do under the mouse.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        e->ignore();
        return;
    }
    const bool mirrored = isRightToLeft();
    SliderAction action = SliderNoAction;
    switch (e->key()) {
    case Qt::Key_Left:
        action = mirrored ? SliderSingleStepAdd : SliderSingleStepSub;
        break;
    case Qt::Key_Right:
        action = mirrored ? SliderSingleStepSub : SliderSingleStepAdd;
        break;
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    case Qt::Key_Backspace:
        emit backspaceKey();
        e->accept();
        return;
    default:
        if (e->text().size() == 1 && e->text()[0].isLetterOrNumber()
            && e->text()[0].unicode() < 128) {
            emit typedKey(e->text()[0]);
            e->accept();
            return;
        }
        QScrollBar::keyPressEvent(e);
        return;
    }
    triggerAction(action);
    e->accept();
}

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent)
{
    makePlain(this);
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mousePressEvent(event);
}

} // namespace kel
