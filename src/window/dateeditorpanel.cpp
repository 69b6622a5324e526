// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dateeditorpanel.h"

#include "drawing/viewlayouts.h"
#include "window/adjustbar.h"
#include "window/clientarea.h"

#include <QFontMetricsF>
#include <QPushButton>
#include <QSignalBlocker>

namespace kel {

namespace {
const char *const FieldRole[6] = {"Birth month", "Birth day", "Birth year",
                                  "Start month", "Start day", "Start year"};
}

DateEditorPanel::DateEditorPanel(ClientArea *area, DatePair &dates)
    : QObject(area), area_(area), dates_(dates)
{
    for (int i = 0; i < 6; ++i) {
        fieldLabels[i] = new ClickLabel(area);
        fieldLabels[i]->setObjectName(QStringLiteral("dateFieldLabel%1").arg(i));
        fieldLabels[i]->setAlignment(Qt::AlignCenter);
        fieldLabels[i]->setAutoFillBackground(true);
        fieldLabels[i]->hide();
        connect(fieldLabels[i], &ClickLabel::clicked, this, [this, i] { SelectField(i); });
    }
    adjustBar = new AdjustBar(area);
    adjustBar->setObjectName(QStringLiteral("adjustBar"));
    adjustBar->setAccessibleName(QStringLiteral("Adjust the selected date field"));
    adjustBar->hide();
    connect(adjustBar, &QScrollBar::valueChanged, this, &DateEditorPanel::ApplyFieldValue);
    connect(adjustBar, &AdjustBar::nextFieldKey, this,
            [this] { SelectField(CurrentField == 6 ? 0 : CurrentField); });
    connect(adjustBar, &AdjustBar::previousFieldKey, this,
            [this] { SelectField(CurrentField == 1 ? 5 : CurrentField - 2); });

    okButton = new QPushButton(QStringLiteral("&OK"), area);
    okButton->setObjectName(QStringLiteral("datesOkButton"));
    okButton->hide();
    connect(okButton, &QPushButton::clicked, this, &DateEditorPanel::confirmRequested);
    errorOkButton = new QPushButton(QStringLiteral("&OK"), area);
    errorOkButton->setObjectName(QStringLiteral("dateErrorOkButton"));
    errorOkButton->setAccessibleName(QStringLiteral("OK, close the date error"));
    // The box takes the focus when it comes up; Enter closes it as it would a
    // message box, not only Space.
    errorOkButton->setAutoDefault(true);
    errorOkButton->hide();
    connect(errorOkButton, &QPushButton::clicked, this, &DateEditorPanel::CloseErrorBox);
}

void DateEditorPanel::Setup(const QFont &labelFont, const QFont &buttonFont)
{
    // Each label is as wide as its widest text in the window's font; the font
    // is fixed in points, so the width in logical units follows the area's size.
    const double lefts[3] = {272, 304, 328};
    const QString samples[3] = {QStringLiteral("May"), QStringLiteral("00"), QStringLiteral("0000")};
    for (int i = 0; i < 6; ++i) {
        fieldLabels[i]->setFont(labelFont);
        const double left = lefts[i % 3];
        const double top = i < 3 ? 126 : 154;
        const QString sample = samples[i % 3];
        area_->place(fieldLabels[i], [this, left, top, sample, labelFont] {
            const double w =
                    QFontMetricsF(labelFont).horizontalAdvance(sample) * area_->logicalPerPixelX();
            return QRectF(left, top, w, 14);
        });
        SetFieldColour(i + 1, 1);
    }
    area_->place(adjustBar, QRectF(264, 192.5, 104, 14));
    okButton->setFont(buttonFont);
    area_->place(okButton, QRectF(288, 213.5, 64, 21));
    errorOkButton->setFont(buttonFont);
    area_->place(errorOkButton, QRectF(488, 196, 48, 21));
}

void DateEditorPanel::SetFieldColour(int field, int colour)
{
    ClickLabel *l = fieldLabels[field - 1];
    QPalette p = l->palette();
    const Rgb c = PaletteColour(colour);
    p.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
}

void DateEditorPanel::RefreshLabel(int field)
{
    const QString text = QString::fromStdString(FieldText(dates_, field));
    fieldLabels[field - 1]->setText(text);
    fieldLabels[field - 1]->setAccessibleName(
            QStringLiteral("%1: %2").arg(QLatin1String(FieldRole[field - 1]), text));
}

void DateEditorPanel::Open()
{
    openedWith_ = dates_;
    CurrentField = 4;
    for (int f = 1; f <= 6; ++f)
        RefreshLabel(f);
    adjustBar->show();
    okButton->show();
    for (auto *l : fieldLabels)
        l->show();
    SetupFieldScroll();
    SetFieldColour(CurrentField, 4);
    adjustBar->setFocus();
}

void DateEditorPanel::SetupFieldScroll()
{
    const FieldScroll f = kel::SetupFieldScroll(dates_, CurrentField);
    {
        // The bar is made to show the field; nothing it passes through on the
        // way is the user's. Narrowing the range may force the old value into
        // it, and a February 29 kept in a common year lies beyond the day
        // bar's 28, which the bar then shows: neither may reach the dates.
        const QSignalBlocker block(adjustBar);
        adjustBar->setRange(f.minimum, f.maximum);
        adjustBar->setSingleStep(f.smallStep);
        adjustBar->setPageStep(f.largeStep);
        adjustBar->setValue(f.value);
    }
    adjustBar->setAccessibleDescription(fieldLabels[CurrentField - 1]->accessibleName());
}

void DateEditorPanel::ApplyFieldValue(int value)
{
    const unsigned changed = kel::ApplyFieldValue(dates_, CurrentField, value);
    for (int f = 1; f <= 6; ++f)
        if (changed & (1u << f))
            RefreshLabel(f);
    adjustBar->setAccessibleDescription(fieldLabels[CurrentField - 1]->accessibleName());
}

void DateEditorPanel::SelectField(int k)
{
    SetFieldColour(CurrentField, 1);
    // The bar has written each of its moves into the field already, so this
    // commit finds the field holding the bar's value and changes nothing. A
    // Feb 29 left in a common year lies beyond the day bar's range, and the
    // bar's clamped 28 is no value the user chose.
    const int held = FieldValue(dates_, CurrentField);
    if (held >= adjustBar->minimum() && held <= adjustBar->maximum())
        ApplyFieldValue(adjustBar->value());
    CurrentField = k + 1;
    SetupFieldScroll();
    SetFieldColour(CurrentField, 12);
}

void DateEditorPanel::Repaint()
{
    SetupFieldScroll();
    SetFieldColour(CurrentField, 12);
    if (DateErrorShown)
        ValidateDates();
}

bool DateEditorPanel::ValidateDates()
{
    if (DatesInOrder(dates_))
        return true;
    DrawDateErrorBox(area_->canvas());
    adjustBar->setEnabled(false);
    okButton->setEnabled(false);
    errorOkButton->show();
    errorOkButton->setFocus();
    area_->showDrawing();
    return false;
}

void DateEditorPanel::Close()
{
    SetFieldColour(CurrentField, 1);
    for (auto *l : fieldLabels)
        l->hide();
    adjustBar->hide();
    okButton->hide();
}

void DateEditorPanel::Cancel()
{
    dates_ = openedWith_;
    Close();
}

void DateEditorPanel::CloseErrorBox()
{
    errorOkButton->hide();
    adjustBar->setEnabled(true);
    okButton->setEnabled(true);
    EraseDateErrorBox(area_->canvas());
    DateErrorShown = false;
    area_->showDrawing();
    adjustBar->setFocus();
}

} // namespace kel
