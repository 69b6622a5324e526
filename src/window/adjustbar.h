// Small control classes of the main window: a scroll bar that sees Tab,
// Shift+Tab and Enter before Qt's focus chain does and steps the way its
// arrows point, and a clickable label.
#pragma once

#include <QLabel>
#include <QScrollBar>

namespace kel {

class AdjustBar : public QScrollBar {
    Q_OBJECT
public:
    explicit AdjustBar(QWidget* parent = nullptr);

signals:
    void nextFieldKey();
    void previousFieldKey();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace kel
