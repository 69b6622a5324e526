// SPDX-License-Identifier: GPL-3.0-or-later
// The date-changing view's controls: six field labels, the adjust bar, the
// view's OK button and the OK button of the date-error box. The field logic
// itself is in calendar/dateeditor.h; this class ties it to the controls.
#pragma once

#include "calendar/dateeditor.h"

#include <QObject>
#include <array>

class QPushButton;

namespace kel {

class AdjustBar;
class ClickLabel;
class ClientArea;

class DateEditorPanel : public QObject
{
    Q_OBJECT
public:
    DateEditorPanel(ClientArea *area, DatePair &dates);

    // Styles and places the controls (start-up).
    void setup(const QFont &labelFont, const QFont &buttonFont);
    // Entering the view: field 4, the label captions, the controls shown.
    void open();
    // The view's part of a repaint: the bar for the current field, its label
    // light red, and the date-error box again while it is up.
    void repaint();
    // True when the start date is not before the birth date; otherwise draws
    // the date-error box and disables the bar and the view's OK.
    bool validateDates();
    // After a successful confirmation: the label back to blue, controls hidden.
    void close();
    // The box's OK button.
    void closeErrorBox();
    // Leaving without confirming (Esc): the dates go back to what they were
    // when the view opened, and the controls are hidden.
    void cancel();

    void selectField(int k); // k = 0..5: selects field k + 1
    void setFieldColour(int field, int colour);

    int currentField = 4;
    bool dateErrorShown = false;

    AdjustBar *adjustBar = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *errorOkButton = nullptr;
    std::array<ClickLabel *, 6> fieldLabels {};

signals:
    void confirmRequested();

private:
    void setupFieldScroll();
    void applyFieldValue(int value);
    void refreshLabel(int field);

    ClientArea *area_;
    DatePair &dates_;
    DatePair openedWith_;
};

} // namespace kel
