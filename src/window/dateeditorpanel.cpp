// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dateeditorpanel.h"

#include "drawing/viewlayouts.h"
#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/language.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

namespace kel {

namespace {
// What a screen reader says of each field.
const char *const FieldRole[6] = {QT_TRANSLATE_NOOP("kel::DateEditorPanel", "Birth month"),
                                  QT_TRANSLATE_NOOP("kel::DateEditorPanel", "Birth day"),
                                  QT_TRANSLATE_NOOP("kel::DateEditorPanel", "Birth year"),
                                  QT_TRANSLATE_NOOP("kel::DateEditorPanel", "Start month"),
                                  QT_TRANSLATE_NOOP("kel::DateEditorPanel", "Start day"),
                                  QT_TRANSLATE_NOOP("kel::DateEditorPanel", "Start year")};

std::string utf8(const QString &s)
{
    return s.toStdString();
}

// The month field's label text: the calendar's own in English.
QString monthFieldText(const DatePair &dates, int field)
{
    const CalendarDate &d = field == 1 ? dates.birth : dates.start;
    return monthAbbrevText(d.month);
}
} // namespace

DateViewTexts DateEditorPanel::viewTexts()
{
    DateViewTexts t;
    //: The heading of the view that changes the dates, in capitals
    t.heading = utf8(tr("CHANGE DATES"));
    //: Caption above the birth date's fields
    t.birth = utf8(tr("Birth:"));
    //: Caption above the start date's fields (the chart's first day)
    t.start = utf8(tr("Start:"));
    //: Caption above the bar that changes the selected field
    t.change = utf8(tr("Change:"));
    //: Drawn between the day field and the year field, which stand in the
    //: order month, day, year; a blank where the language writes no comma there
    t.dayYearSeparator = utf8(tr(","));
    return t;
}

DateErrorTexts DateEditorPanel::errorTexts()
{
    DateErrorTexts t;
    //: First of three lines of a message in a narrow box (about 16 characters a line)
    t.message[0] = utf8(tr("Start date is"));
    //: Second of three lines of a message in a narrow box
    t.message[1] = utf8(tr("before birth "));
    //: Third of three lines of a message in a narrow box
    t.message[2] = utf8(tr("date."));
    //: Below the message: the user is to change a date (about 16 characters)
    t.request = utf8(tr("Please adjust. "));
    return t;
}

QStringList DateEditorPanel::monthFieldSamples()
{
    if (englishTexts())
        return {QStringLiteral("May")};
    QStringList samples;
    for (int m = 1; m <= 12; ++m)
        samples << monthAbbrevText(m);
    return samples;
}

DateEditorPanel::DateEditorPanel(ClientArea *area) : QObject(area), area_(area)
{
    setObjectName(QStringLiteral("dateEditor"));
    clock_ = [] {
        static QElapsedTimer started;
        if (!started.isValid())
            started.start();
        return static_cast<std::int64_t>(started.elapsed());
    };
}

void DateEditorPanel::makeControls()
{
    for (int i = 0; i < 6; ++i) {
        const int field = i + 1;
        fieldLabels_[i] = new ClickLabel(area_);
        fieldLabels_[i]->setObjectName(QStringLiteral("dateFieldLabel%1").arg(field));
        fieldLabels_[i]->setAlignment(Qt::AlignCenter);
        fieldLabels_[i]->setAutoFillBackground(true);
        fieldLabels_[i]->hide();
        connect(fieldLabels_[i], &ClickLabel::clicked, this, [this, field] { selectField(field); });
    }
    adjustBar_ = new AdjustBar(area_);
    adjustBar_->setObjectName(QStringLiteral("adjustBar"));
    adjustBar_->setAccessibleName(tr("Adjust the selected date field"));
    adjustBar_->hide();
    connect(adjustBar_, &QScrollBar::valueChanged, this, &DateEditorPanel::applyFieldValue);
    connect(adjustBar_, &AdjustBar::nextFieldKey, this,
            [this] { selectField(nextField(currentField_)); });
    connect(adjustBar_, &AdjustBar::previousFieldKey, this,
            [this] { selectField(previousField(currentField_)); });
    connect(adjustBar_, &AdjustBar::typedKey, this, &DateEditorPanel::typeKey);
    connect(adjustBar_, &AdjustBar::backspaceKey, this, &DateEditorPanel::typeBackspace);
    typingPause_ = new QTimer(this);
    typingPause_->setSingleShot(true);
    typingPause_->setTimerType(Qt::PreciseTimer);
    connect(typingPause_, &QTimer::timeout, this, &DateEditorPanel::endTypingPause);

    okButton_ = new QPushButton(tr("&OK"), area_);
    okButton_->setObjectName(QStringLiteral("datesOkButton"));
    okButton_->hide();
    connect(okButton_, &QPushButton::clicked, this, &DateEditorPanel::confirm);
    errorOkButton_ = new QPushButton(tr("&OK"), area_);
    errorOkButton_->setObjectName(QStringLiteral("dateErrorOkButton"));
    errorOkButton_->setAccessibleName(tr("OK, close the date error"));
    // The box takes the focus when it comes up; Enter closes it as it would a
    // message box, not only Space.
    errorOkButton_->setAutoDefault(true);
    errorOkButton_->hide();
    connect(errorOkButton_, &QPushButton::clicked, this, &DateEditorPanel::closeErrorBox);
    styleControls();
}

void DateEditorPanel::setFonts(const QFont &labelFont, const QFont &buttonFont)
{
    labelFont_ = labelFont;
    buttonFont_ = buttonFont;
    if (controlsMade())
        styleControls();
}

void DateEditorPanel::styleControls()
{
    // Each label is as wide as its widest text in the window's font; the font
    // is fixed in points, so the width in logical units follows the area's size.
    // A month field wider than the English one ("May") keeps its right edge
    // where the English one has it and grows to the left, away from the day.
    const double lefts[3] = {272, 304, 328};
    const QStringList samples[3] = {
            monthFieldSamples(), {QStringLiteral("00")}, {QStringLiteral("0000")}};
    for (int i = 0; i < 6; ++i) {
        fieldLabels_[i]->setFont(labelFont_);
        const double left = lefts[i % 3];
        const double top = i < 3 ? 126 : 154;
        const QStringList sample = samples[i % 3];
        const bool month = i % 3 == 0;
        area_->place(fieldLabels_[i], [this, left, top, sample, month, font = labelFont_] {
            const QFontMetricsF fm(font);
            double widest = 0;
            for (const QString &s : sample)
                widest = std::max(widest, fm.horizontalAdvance(s));
            const double w = widest * area_->logicalPerPixelX();
            if (!month || englishTexts())
                return QRectF(left, top, w, 14);
            const double english =
                    fm.horizontalAdvance(QStringLiteral("May")) * area_->logicalPerPixelX();
            const double grow = std::max(0.0, w - english);
            return QRectF(left - grow, top, w, 14);
        });
        setFieldColour(i + 1, PaletteColour::Blue);
    }
    area_->place(adjustBar_, QRectF(264, 192.5, 104, 14));
    okButton_->setFont(buttonFont_);
    area_->place(okButton_, QRectF(288, 213.5, 64, 21));
    errorOkButton_->setFont(buttonFont_);
    area_->place(errorOkButton_, QRectF(488, 196, 48, 21));
}

void DateEditorPanel::setFieldColour(int field, PaletteColour colour)
{
    ClickLabel *l = fieldLabels_[field - 1];
    QPalette p = l->palette();
    const Rgb c = paletteColour(colour);
    p.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
}

void DateEditorPanel::refreshLabel(int field)
{
    // Digits on their way to a value stand in the label until they are one.
    const std::string pending = field == currentField_ ? typing_.pending() : std::string();
    const bool monthField = field == 1 || field == 4;
    const QString text = !pending.empty() ? QString::fromStdString(pending)
            : monthField                  ? monthFieldText(dates_, field)
                                          : QString::fromStdString(fieldText(dates_, field));
    fieldLabels_[field - 1]->setText(text);
    fieldLabels_[field - 1]->setAccessibleName(
            //: A date field for a screen reader: %1 its role, %2 its value
            tr("%1: %2").arg(tr(FieldRole[field - 1]), text));
}

void DateEditorPanel::open(const DatePair &dates)
{
    if (!controlsMade())
        makeControls();
    dates_ = dates;
    openedWith_ = dates_;
    typing_.end();
    currentField_ = 4;
    for (int f = 1; f <= 6; ++f)
        refreshLabel(f);
    adjustBar_->show();
    okButton_->show();
    for (auto *l : fieldLabels_)
        l->show();
    showFieldOnAdjustBar();
    setFieldColour(currentField_, PaletteColour::Red);
    adjustBar_->setFocus();
}

void DateEditorPanel::showFieldOnAdjustBar()
{
    const AdjustBarRange f = kel::adjustBarRangeFor(dates_, currentField_);
    {
        // The bar is made to show the field; nothing it passes through on the
        // way is the user's. Narrowing the range may force the old value into
        // it, and a February 29 kept in a common year lies beyond the day
        // bar's 28, which the bar then shows: neither may reach the dates.
        const QSignalBlocker block(adjustBar_);
        adjustBar_->setRange(f.minimum, f.maximum);
        adjustBar_->setSingleStep(f.smallStep);
        adjustBar_->setPageStep(f.largeStep);
        adjustBar_->setValue(f.value);
    }
    adjustBar_->setAccessibleDescription(fieldLabels_[currentField_ - 1]->accessibleName());
}

void DateEditorPanel::applyFieldValue(int value)
{
    // A value set with the bar ends whatever number was being typed.
    if (typing_.typing()) {
        typing_.end();
        refreshLabel(currentField_);
    }
    const unsigned changed = kel::applyFieldValue(dates_, currentField_, value);
    for (int f = 1; f <= 6; ++f)
        if (changed & (1u << f))
            refreshLabel(f);
    adjustBar_->setAccessibleDescription(fieldLabels_[currentField_ - 1]->accessibleName());
}

void DateEditorPanel::typeKey(QChar key)
{
    applyTyped(typing_.type(dates_, currentField_, key.toLatin1(), clock_()));
}

void DateEditorPanel::typeBackspace()
{
    applyTyped(typing_.backspace(dates_, currentField_, clock_()));
}

void DateEditorPanel::applyTyped(const DateTyping::Result &r)
{
    if (r.value) {
        // The typed value goes the bar's way into the date: the same
        // clamping of the day, the same labels, the same check at OK. The
        // bar is only moved to show it, since its own notice would end the
        // number being typed.
        {
            const QSignalBlocker block(adjustBar_);
            adjustBar_->setValue(*r.value);
        }
        const unsigned changed = kel::applyFieldValue(dates_, currentField_, *r.value);
        for (int f = 1; f <= 6; ++f)
            if (changed & (1u << f))
                refreshLabel(f);
    }
    refreshLabel(currentField_);
    adjustBar_->setAccessibleDescription(fieldLabels_[currentField_ - 1]->accessibleName());
    if (typing_.typing())
        typingPause_->start(static_cast<int>(DateTyping::PauseMs));
}

void DateEditorPanel::endTypingPause()
{
    const std::int64_t now = clock_();
    if (typing_.expire(now)) {
        refreshLabel(currentField_);
        adjustBar_->setAccessibleDescription(fieldLabels_[currentField_ - 1]->accessibleName());
    } else if (typing_.typing()) {
        // Not yet by the clock the keys were timed with.
        typingPause_->start(static_cast<int>(
                std::clamp<std::int64_t>(typing_.pauseEndsAt() - now, 1, DateTyping::PauseMs)));
    }
}

void DateEditorPanel::selectField(int field)
{
    // There is nothing to select before the view has opened.
    if (!controlsMade() || field < 1 || field > 6)
        return;
    // A number being typed ends with its field; digits that were no value
    // yet leave the field as it was.
    typing_.end();
    refreshLabel(currentField_);
    setFieldColour(currentField_, PaletteColour::Blue);
    // The bar has written each of its moves into the field already, so this
    // commit finds the field holding the bar's value and changes nothing. A
    // Feb 29 left in a common year lies beyond the day bar's range, and the
    // bar's clamped 28 is no value the user chose.
    const int held = fieldValue(dates_, currentField_);
    if (held >= adjustBar_->minimum() && held <= adjustBar_->maximum())
        applyFieldValue(adjustBar_->value());
    currentField_ = field;
    showFieldOnAdjustBar();
    setFieldColour(currentField_, PaletteColour::LightRed);
}

void DateEditorPanel::paint(Canvas &canvas, const DatePair &, double)
{
    paintDateView(canvas, viewTexts());
    refreshControls();
}

void DateEditorPanel::escape()
{
    if (dateErrorShown_) {
        closeErrorBox();
        return;
    }
    cancel();
    emit cancelled();
}

void DateEditorPanel::refreshControls()
{
    if (!controlsMade())
        return;
    showFieldOnAdjustBar();
    setFieldColour(currentField_, PaletteColour::LightRed);
    if (dateErrorShown_)
        validateDates(dates_);
}

bool DateEditorPanel::confirm()
{
    if (!validateDates(dates_))
        return false;
    emit datesConfirmed(dates_);
    return true;
}

bool DateEditorPanel::validateDates(const DatePair &dates)
{
    if (datesInOrder(dates))
        return true;
    if (!controlsMade())
        makeControls();
    drawDateErrorBox(area_->canvas(), errorTexts());
    adjustBar_->setEnabled(false);
    okButton_->setEnabled(false);
    errorOkButton_->show();
    errorOkButton_->setFocus();
    dateErrorShown_ = true;
    area_->showDrawing();
    return false;
}

void DateEditorPanel::close()
{
    if (!controlsMade())
        return;
    typing_.end();
    typingPause_->stop();
    refreshLabel(currentField_);
    setFieldColour(currentField_, PaletteColour::Blue);
    for (auto *l : fieldLabels_)
        l->hide();
    adjustBar_->hide();
    okButton_->hide();
}

void DateEditorPanel::cancel()
{
    dates_ = openedWith_;
    close();
}

void DateEditorPanel::closeErrorBox()
{
    if (!controlsMade())
        return;
    errorOkButton_->hide();
    adjustBar_->setEnabled(true);
    okButton_->setEnabled(true);
    eraseDateErrorBox(area_->canvas());
    dateErrorShown_ = false;
    area_->showDrawing();
    adjustBar_->setFocus();
}

} // namespace kel
