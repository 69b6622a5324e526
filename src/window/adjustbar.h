// SPDX-License-Identifier: GPL-3.0-or-later
// Small control classes of the main window: a scroll bar that shows when it
// has the keyboard focus and can tell a screen reader what its position
// stands for, one that also sees Tab, Shift+Tab and Enter before Qt's focus
// chain does, steps the way its arrows point and passes on what is typed,
// and a clickable label.
#pragma once

#include <QLabel>
#include <QScrollBar>
#include <functional>

namespace kel {

class FocusBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit FocusBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    // When set, a screen reader is given this text for the bar's value (a
    // date, say) instead of the bare number.
    void setValueText(std::function<QString(int position)> text) { valueText_ = std::move(text); }
    // The text for a position: the set text, or empty where none is set.
    QString valueText(int position) const { return valueText_ ? valueText_(position) : QString(); }
    bool hasValueText() const { return bool(valueText_); }

    // The colour of the focus mark, and its width in device-independent
    // pixels: it grows with the bar, which grows with the window.
    static QColor focusMarkColour();
    int focusMarkWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QString(int position)> valueText_;
};

class AdjustBar : public FocusBar
{
    Q_OBJECT
public:
    explicit AdjustBar(QWidget *parent = nullptr);

signals:
    void nextFieldKey();
    void previousFieldKey();
    // A digit or letter typed while the bar has the focus, and Backspace:
    // the date field it stands for takes them.
    void typedKey(QChar key);
    void backspaceKey();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace kel
