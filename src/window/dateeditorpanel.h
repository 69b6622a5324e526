// SPDX-License-Identifier: GPL-3.0-or-later
// The date-changing view's controls: six field labels, the adjust bar, the
// view's OK button and the OK button of the date-error box. The field logic
// itself is in calendar/dateeditor.h; this class ties it to the controls.
// The controls are made when the view first opens, not with the window.
#pragma once

#include "calendar/dateeditor.h"
#include "calendar/datetyping.h"
#include "drawing/palette.h"
#include "drawing/viewlayouts.h"
#include "window/clientview.h"

#include <QFont>
#include <QObject>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class QPushButton;
class QTimer;

namespace kel {

class AdjustBar;
class ClickLabel;
class ClientArea;

// The dates are the panel's own while the view is up; OK hands them on with
// datesConfirmed, Esc drops them.
class DateEditorPanel : public QObject, public ClientView
{
    Q_OBJECT
public:
    explicit DateEditorPanel(ClientArea *area);

    void setFonts(const QFont &labelFont, const QFont &buttonFont) override;
    // Entering the view on these dates: field 4, the label captions, the
    // controls shown.
    void open(const DatePair &dates) override;
    // The view's heading and captions, then refreshControls().
    void paint(Canvas &canvas, const DatePair &dates, double baseFontSize) override;
    // The date-error box is closed first, as by its OK; then Esc leaves the
    // view without the changed dates (cancel(), then cancelled).
    void escape() override;
    bool pressPrint() override { return false; }
    // The view's part of a repaint: the bar for the current field, its label
    // light red, and the date-error box again while it is up.
    void refreshControls();
    // True when the start date is not before the birth date; otherwise draws
    // the date-error box and disables the bar and the view's OK.
    bool validateDates(const DatePair &dates);
    // The view's OK: when the dates are in order, datesConfirmed with them;
    // otherwise the date-error box. True when they were confirmed.
    bool confirm();
    // The label back to blue, controls hidden.
    void close() override;
    // The box's OK button.
    void closeErrorBox();
    // Leaving without confirming: the dates go back to what they were when
    // the view opened, and the controls are hidden.
    void cancel();

    // The dates in the fields. setDates puts others in their place without
    // redrawing the labels: the window's own dates, checked by its OK outside
    // the view.
    const DatePair &dates() const { return dates_; }
    void setDates(const DatePair &dates) { dates_ = dates; }

    // The view's drawn heading and captions, and the date-error box's
    // message, in the window's language.
    static DateViewTexts viewTexts();
    static DateErrorTexts errorTexts();
    // The texts the month fields are measured on: "May" in English, every
    // month's name in a language whose names are longer.
    static QStringList monthFieldSamples();

    // Selects field 1..6 for the adjust bar, as a click on its label does.
    void selectField(int field);

    // The clock typed keys are timed by, in milliseconds (a steady clock
    // unless a test sets its own): keys less than a second apart form one
    // number.
    void setTypingClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    // The field the adjust bar changes (1..6).
    int currentField() const { return currentField_; }
    // Whether the date-error box is up.
    bool dateErrorShown() const { return dateErrorShown_; }

signals:
    void datesConfirmed(const kel::DatePair &dates);
    void cancelled();

private:
    bool controlsMade() const { return adjustBar_ != nullptr; }
    void makeControls();
    void styleControls();
    void setFieldColour(int field, PaletteColour colour);
    void showFieldOnAdjustBar();
    void applyFieldValue(int value);
    void refreshLabel(int field);
    // A key typed into the current field, or Backspace, and the value it
    // gives written as a value of the bar would be.
    void typeKey(QChar key);
    void typeBackspace();
    void applyTyped(const DateTyping::Result &r);
    // Ends a number typed whose pause has passed.
    void endTypingPause();

    ClientArea *area_;
    DatePair dates_;
    DatePair openedWith_;
    int currentField_ = 4;
    bool dateErrorShown_ = false;
    QFont labelFont_;
    QFont buttonFont_;

    AdjustBar *adjustBar_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *errorOkButton_ = nullptr;
    std::array<ClickLabel *, 6> fieldLabels_ {};

    DateTyping typing_;
    std::function<std::int64_t()> clock_;
    QTimer *typingPause_ = nullptr;
};

} // namespace kel
