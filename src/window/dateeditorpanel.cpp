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
        connect(fieldLabels[i], &ClickLabel::clicked, this, [this, i] { selectField(i); });
    }
    adjustBar = new AdjustBar(area);
    adjustBar->setObjectName(QStringLiteral("adjustBar"));
    adjustBar->setAccessibleName(QStringLiteral("Adjust the selected date field"));
    adjustBar->hide();
    connect(adjustBar, &QScrollBar::valueChanged, this, &DateEditorPanel::applyFieldValue);
    connect(adjustBar, &AdjustBar::nextFieldKey, this,
            [this] { selectField(currentField == 6 ? 0 : currentField); });
    connect(adjustBar, &AdjustBar::previousFieldKey, this,
            [this] { selectField(currentField == 1 ? 5 : currentField - 2); });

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
    connect(errorOkButton, &QPushButton::clicked, this, &DateEditorPanel::closeErrorBox);
}

void DateEditorPanel::setup(const QFont &labelFont, const QFont &buttonFont)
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
        setFieldColour(i + 1, 1);
    }
    area_->place(adjustBar, QRectF(264, 192.5, 104, 14));
    okButton->setFont(buttonFont);
    area_->place(okButton, QRectF(288, 213.5, 64, 21));
    errorOkButton->setFont(buttonFont);
    area_->place(errorOkButton, QRectF(488, 196, 48, 21));
}

void DateEditorPanel::setFieldColour(int field, int colour)
{
    ClickLabel *l = fieldLabels[field - 1];
    QPalette p = l->palette();
    const Rgb c = paletteColour(colour);
    p.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
}

void DateEditorPanel::refreshLabel(int field)
{
    const QString text = QString::fromStdString(fieldText(dates_, field));
    fieldLabels[field - 1]->setText(text);
    fieldLabels[field - 1]->setAccessibleName(
            QStringLiteral("%1: %2").arg(QLatin1String(FieldRole[field - 1]), text));
}

void DateEditorPanel::open()
{
    openedWith_ = dates_;
    currentField = 4;
    for (int f = 1; f <= 6; ++f)
        refreshLabel(f);
    adjustBar->show();
    okButton->show();
    for (auto *l : fieldLabels)
        l->show();
    setupFieldScroll();
    setFieldColour(currentField, 4);
    adjustBar->setFocus();
}

void DateEditorPanel::setupFieldScroll()
{
    const FieldScroll f = kel::setupFieldScroll(dates_, currentField);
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
    adjustBar->setAccessibleDescription(fieldLabels[currentField - 1]->accessibleName());
}

void DateEditorPanel::applyFieldValue(int value)
{
    const unsigned changed = kel::applyFieldValue(dates_, currentField, value);
    for (int f = 1; f <= 6; ++f)
        if (changed & (1u << f))
            refreshLabel(f);
    adjustBar->setAccessibleDescription(fieldLabels[currentField - 1]->accessibleName());
}

void DateEditorPanel::selectField(int k)
{
    setFieldColour(currentField, 1);
    // The bar has written each of its moves into the field already, so this
    // commit finds the field holding the bar's value and changes nothing. A
    // Feb 29 left in a common year lies beyond the day bar's range, and the
    // bar's clamped 28 is no value the user chose.
    const int held = fieldValue(dates_, currentField);
    if (held >= adjustBar->minimum() && held <= adjustBar->maximum())
        applyFieldValue(adjustBar->value());
    currentField = k + 1;
    setupFieldScroll();
    setFieldColour(currentField, 12);
}

void DateEditorPanel::repaint()
{
    setupFieldScroll();
    setFieldColour(currentField, 12);
    if (dateErrorShown)
        validateDates();
}

bool DateEditorPanel::validateDates()
{
    if (datesInOrder(dates_))
        return true;
    drawDateErrorBox(area_->canvas());
    adjustBar->setEnabled(false);
    okButton->setEnabled(false);
    errorOkButton->show();
    errorOkButton->setFocus();
    area_->showDrawing();
    return false;
}

void DateEditorPanel::close()
{
    setFieldColour(currentField, 1);
    for (auto *l : fieldLabels)
        l->hide();
    adjustBar->hide();
    okButton->hide();
}

void DateEditorPanel::cancel()
{
    dates_ = openedWith_;
    close();
}

void DateEditorPanel::closeErrorBox()
{
    errorOkButton->hide();
    adjustBar->setEnabled(true);
    okButton->setEnabled(true);
    eraseDateErrorBox(area_->canvas());
    dateErrorShown = false;
    area_->showDrawing();
    adjustBar->setFocus();
}

} // namespace kel
