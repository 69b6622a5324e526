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

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit clicked();
    QLabel::mousePressEvent(event);
}

}  // namespace kel
