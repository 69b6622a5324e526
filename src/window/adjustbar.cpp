#include "window/adjustbar.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace kel {

AdjustBar::AdjustBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) { setFocusPolicy(Qt::StrongFocus); }

bool AdjustBar::event(QEvent* e)
{
    // QWidget::event turns Tab into a focus move before keyPressEvent runs,
    // so the field keys are taken here.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
        auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool next = (enter || k->key() == Qt::Key_Tab) && mods == Qt::NoModifier;
        const bool previous = (k->key() == Qt::Key_Backtab || k->key() == Qt::Key_Tab) && mods == Qt::ShiftModifier;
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
    return QScrollBar::event(e);
}

void AdjustBar::keyPressEvent(QKeyEvent* e)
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
    case Qt::Key_Left: action = mirrored ? SliderSingleStepAdd : SliderSingleStepSub; break;
    case Qt::Key_Right: action = mirrored ? SliderSingleStepSub : SliderSingleStepAdd; break;
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    case Qt::Key_Home: action = SliderToMinimum; break;
    case Qt::Key_End: action = SliderToMaximum; break;
    default: QScrollBar::keyPressEvent(e); return;
    }
    triggerAction(action);
    e->accept();
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace kel
