// SPDX-License-Identifier: GPL-3.0-or-later
// The date-changing view's controls: six field labels in the order the
// window's language writes a date, the punctuation between them where the
// language has any, the adjust bar, the view's OK button and the OK button
// of the date-error box. The field logic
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

class QLabel;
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

    // The fonts of the labels and of the buttons: the controls take them now
    // if they are made, and when they are made otherwise. Called at start-up
    // and whenever the window's base font changes.
    void setFonts(const QFont &labelFont, const QFont &buttonFont) override;
    // Entering the view on these dates: the start date's first field, the
    // label captions, the controls shown.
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

    // How the window's language writes a date: month, day, year in English,
    // the locale's own order and punctuation in a translated language.
    static DateOrder fieldOrder();

    // Selects a field for the adjust bar, as a click on its label does.
    void selectField(DateField field);

    // The clock typed keys are timed by, in milliseconds (a steady clock
    // unless a test sets its own): keys less than a second apart form one
    // number.
    void setTypingClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

    // The field the adjust bar changes.
    DateField currentField() const { return currentField_; }
    // Whether the date-error box is up.
    bool dateErrorShown() const { return dateErrorShown_; }

signals:
    void datesConfirmed(const kel::DatePair &dates);
    void cancelled();

private:
    bool controlsMade() const { return adjustBar_ != nullptr; }
    void makeControls();
    void styleControls();
    void placeFields();
    void setFieldColour(DateField field, PaletteColour colour);
    void showFieldOnAdjustBar();
    void applyFieldValue(int value);
    void refreshLabel(DateField field);
    void refreshLabels(DateFieldSet fields);
    ClickLabel *label(DateField field) const { return fieldLabels_[indexOf(field)]; }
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
    DateOrder order_;
    DateField currentField_ = DateField::StartMonth;
    bool dateErrorShown_ = false;
    QFont labelFont_;
    QFont buttonFont_;

    AdjustBar *adjustBar_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *errorOkButton_ = nullptr;
    std::array<ClickLabel *, DateFieldCount> fieldLabels_ {};
    // The punctuation after the first and the second field of each date,
    // birth date's first; none where the language writes only a blank.
    std::array<QLabel *, 4> separatorLabels_ {};

    DateTyping typing_;
    std::function<std::int64_t()> clock_;
    QTimer *typingPause_ = nullptr;
};

} // namespace kel
