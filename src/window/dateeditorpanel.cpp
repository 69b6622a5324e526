// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dateeditorpanel.h"

#include "drawing/viewlayouts.h"
#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/language.h"
#include "window/plaintext.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

namespace kel {

namespace {
// What a screen reader says of each field.
const char *const FieldRole[DateFieldCount] = {
        QT_TRANSLATE_NOOP("kel::DateEditorPanel", "Birth month"),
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
QString monthFieldText(const DatePair &dates, DateField field)
{
    const CalendarDate &d = isBirthField(field) ? dates.birth : dates.start;
    return monthAbbrevText(d.month);
}

// The month names a month field is typed by: the language's own, their
// accents dropped, since the bar takes only the letters a plain keyboard
// types ("marz", "fevrier", "aout").
MonthNames typedMonthNames()
{
    if (englishTexts())
        return englishMonthNames();
    MonthNames names;
    for (int m = 1; m <= 12; ++m) {
        QString plain;
        for (const QChar c : monthNameText(m).normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing)
                plain += c;
        names[m - 1] = plain.toStdString();
    }
    return names;
}

// Where the English fields stand: month, day, year from these lefts, each as
// wide as its widest text.
constexpr double EnglishLefts[3] = {272, 304, 328};
constexpr double BirthFieldsTop = 126;
constexpr double StartFieldsTop = 154;
constexpr double FieldHeight = 14;
// The least room between two fields in another language, one column.
constexpr double LeastFieldGap = 8;

// The punctuation drawn between two fields: the locale's text between the
// parts without its blanks ("." of "15. März"); empty for a blank alone.
QString drawnSeparator(const std::string &separator)
{
    return QString::fromStdString(separator).trimmed();
}

// A row of fields in another language than English: the three parts in the
// locale's order from the right edge of the English year field leftwards, so
// that the year keeps its place and a longer month name grows towards the
// panel's free left side, and the locale's punctuation in the gaps.
struct RowLayout
{
    std::array<QRectF, 3> fields;     // by DatePart
    std::array<QRectF, 2> separators; // after the first and the second field
};

RowLayout translatedRow(const DateOrder &order, const QFontMetricsF &fm, double perPixel, double top)
{
    const auto widest = [&fm, perPixel](const QStringList &samples) {
        double w = 0;
        for (const QString &s : samples)
            w = std::max(w, fm.horizontalAdvance(s));
        return w * perPixel;
    };
    const double widths[3] = {widest(DateEditorPanel::monthFieldSamples()),
                              widest({QStringLiteral("00")}), widest({QStringLiteral("0000")})};
    RowLayout row;
    double right = EnglishLefts[2] + widths[2];
    for (int k = 2; k >= 0; --k) {
        const int part = static_cast<int>(order.parts[k]);
        row.fields[part] = QRectF(right - widths[part], top, widths[part], FieldHeight);
        if (k == 0)
            break;
        const std::string &separator = order.separators[k - 1];
        const double gap = std::max(LeastFieldGap,
                                    (fm.horizontalAdvance(QString::fromStdString(separator))
                                     + fm.horizontalAdvance(QLatin1Char(' ')))
                                            * perPixel);
        right = row.fields[part].left() - gap;
        row.separators[k - 1] = QRectF(right, top, gap, FieldHeight);
    }
    return row;
}
} // namespace

DateOrder DateEditorPanel::fieldOrder()
{
    if (englishTexts())
        return {};
    return dateOrderOf(languageInUse().locale.dateFormat(QLocale::LongFormat).toStdString());
}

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
    // Another language's punctuation stands beside its fields, which move
    // with the words in use (see placeFields).
    if (!englishTexts())
        t.dayYearSeparator.clear();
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

DateEditorPanel::DateEditorPanel(ClientArea *area)
    : QObject(area), area_(area), order_(fieldOrder())
{
    typing_.setMonthNames(typedMonthNames());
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
    // Made in the order they stand, so that a screen reader going through
    // the view's controls meets them as the eye does.
    for (DateField field : fieldsInOrder(order_)) {
        const int i = indexOf(field);
        fieldLabels_[i] = new ClickLabel(area_);
        // Named from 1 in the order of the English screen, as they always were.
        fieldLabels_[i]->setObjectName(QStringLiteral("dateFieldLabel%1").arg(i + 1));
        fieldLabels_[i]->setAlignment(Qt::AlignCenter);
        fieldLabels_[i]->setAutoFillBackground(true);
        fieldLabels_[i]->hide();
        connect(fieldLabels_[i], &ClickLabel::clicked, this, [this, field] { selectField(field); });
    }
    if (!englishTexts()) {
        for (std::size_t i = 0; i < separatorLabels_.size(); ++i) {
            const QString text = drawnSeparator(order_.separators[i % 2]);
            if (text.isEmpty())
                continue;
            QLabel *l = makePlainLabel(area_, text);
            l->setObjectName(QStringLiteral("dateSeparator%1").arg(i + 1));
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            l->hide();
            separatorLabels_[i] = l;
        }
    }
    adjustBar_ = new AdjustBar(area_);
    adjustBar_->setObjectName(QStringLiteral("adjustBar"));
    adjustBar_->setAccessibleName(tr("Adjust the selected date field"));
    adjustBar_->hide();
    connect(adjustBar_, &QScrollBar::valueChanged, this, &DateEditorPanel::applyFieldValue);
    connect(adjustBar_, &AdjustBar::nextFieldKey, this,
            [this] { selectField(nextField(currentField_, order_)); });
    connect(adjustBar_, &AdjustBar::previousFieldKey, this,
            [this] { selectField(previousField(currentField_, order_)); });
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
    for (ClickLabel *l : fieldLabels_)
        l->setFont(labelFont_);
    placeFields();
    for (DateField field : AllDateFields)
        setFieldColour(field, PaletteColour::Blue);
    for (QLabel *l : separatorLabels_) {
        if (!l)
            continue;
        l->setFont(labelFont_);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(p);
    }
    area_->place(adjustBar_, QRectF(264, 192.5, 104, 14));
    okButton_->setFont(buttonFont_);
    area_->place(okButton_, QRectF(288, 213.5, 64, 21));
    errorOkButton_->setFont(buttonFont_);
    area_->place(errorOkButton_, QRectF(488, 196, 48, 21));
}

void DateEditorPanel::placeFields()
{
    if (!englishTexts()) {
        for (DateField field : AllDateFields) {
            const double top = isBirthField(field) ? BirthFieldsTop : StartFieldsTop;
            const int part = static_cast<int>(partOf(field));
            area_->place(label(field), [this, top, part, font = labelFont_] {
                return translatedRow(order_, QFontMetricsF(font), area_->logicalPerPixelX(), top)
                        .fields[part];
            });
        }
        for (std::size_t i = 0; i < separatorLabels_.size(); ++i) {
            if (!separatorLabels_[i])
                continue;
            const double top = i < 2 ? BirthFieldsTop : StartFieldsTop;
            area_->place(separatorLabels_[i], [this, top, i, font = labelFont_] {
                return translatedRow(order_, QFontMetricsF(font), area_->logicalPerPixelX(), top)
                        .separators[i % 2];
            });
        }
        return;
    }
    // In English each label is as wide as its widest text in the window's
    // font, from a fixed left; the font is fixed in points, so the width in
    // logical units follows the area's size.
    for (DateField field : AllDateFields) {
        const double left = EnglishLefts[static_cast<int>(partOf(field))];
        const double top = isBirthField(field) ? BirthFieldsTop : StartFieldsTop;
        const QString sample = partOf(field) == DatePart::Month ? monthFieldSamples().constFirst()
                : partOf(field) == DatePart::Day                ? QStringLiteral("00")
                                                                : QStringLiteral("0000");
        area_->place(label(field), [this, left, top, sample, font = labelFont_] {
            const double w =
                    QFontMetricsF(font).horizontalAdvance(sample) * area_->logicalPerPixelX();
            return QRectF(left, top, w, FieldHeight);
        });
    }
}

void DateEditorPanel::setFieldColour(DateField field, PaletteColour colour)
{
    ClickLabel *l = label(field);
    QPalette p = l->palette();
    const Rgb c = paletteColour(colour);
    p.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
}

void DateEditorPanel::refreshLabels(DateFieldSet fields)
{
    for (DateField f : AllDateFields)
        if (fields & fieldBit(f))
            refreshLabel(f);
}

void DateEditorPanel::refreshLabel(DateField field)
{
    // Digits on their way to a value stand in the label until they are one.
    const std::string pending = field == currentField_ ? typing_.pending() : std::string();
    const bool monthField = partOf(field) == DatePart::Month;
    const QString text = !pending.empty() ? QString::fromStdString(pending)
            : monthField                  ? monthFieldText(dates_, field)
                                          : QString::fromStdString(fieldText(dates_, field));
    label(field)->setText(text);
    label(field)->setAccessibleName(
            //: A date field for a screen reader: %1 its role, %2 its value
            tr("%1: %2").arg(tr(FieldRole[indexOf(field)]), text));
}

void DateEditorPanel::open(const DatePair &dates)
{
    if (!controlsMade())
        makeControls();
    dates_ = dates;
    openedWith_ = dates_;
    typing_.end();
    // The start date's first field as the language writes it.
    currentField_ = dateField(false, order_.parts[0]);
    for (DateField f : AllDateFields)
        refreshLabel(f);
    adjustBar_->show();
    okButton_->show();
    for (auto *l : fieldLabels_)
        l->show();
    for (auto *l : separatorLabels_)
        if (l)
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
    adjustBar_->setAccessibleDescription(label(currentField_)->accessibleName());
}

void DateEditorPanel::applyFieldValue(int value)
{
    // A value set with the bar ends whatever number was being typed.
    if (typing_.typing()) {
        typing_.end();
        refreshLabel(currentField_);
    }
    refreshLabels(kel::applyFieldValue(dates_, currentField_, value));
    adjustBar_->setAccessibleDescription(label(currentField_)->accessibleName());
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
        refreshLabels(kel::applyFieldValue(dates_, currentField_, *r.value));
    }
    refreshLabel(currentField_);
    adjustBar_->setAccessibleDescription(label(currentField_)->accessibleName());
    if (typing_.typing())
        typingPause_->start(static_cast<int>(DateTyping::PauseMs));
}

void DateEditorPanel::endTypingPause()
{
    const std::int64_t now = clock_();
    if (typing_.expire(now)) {
        refreshLabel(currentField_);
        adjustBar_->setAccessibleDescription(label(currentField_)->accessibleName());
    } else if (typing_.typing()) {
        // Not yet by the clock the keys were timed with.
        typingPause_->start(static_cast<int>(
                std::clamp<std::int64_t>(typing_.pauseEndsAt() - now, 1, DateTyping::PauseMs)));
    }
}

void DateEditorPanel::selectField(DateField field)
{
    // There is nothing to select before the view has opened.
    if (!controlsMade())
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
    for (auto *l : separatorLabels_)
        if (l)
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
