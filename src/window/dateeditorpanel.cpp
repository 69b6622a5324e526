// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/dateeditorpanel.h"

#include "plot/viewlayouts.h"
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
        nlabel[i] = new ClickLabel(area);
        nlabel[i]->setAlignment(Qt::AlignCenter);
        nlabel[i]->setAutoFillBackground(true);
        nlabel[i]->hide();
        connect(nlabel[i], &ClickLabel::clicked, this, [this, i] { SelectField(i); });
    }
    nscroll = new AdjustBar(area);
    nscroll->setAccessibleName(QStringLiteral("Adjust the selected date field"));
    nscroll->hide();
    connect(nscroll, &QScrollBar::valueChanged, this, &DateEditorPanel::ApplyFieldValue);
    connect(nscroll, &AdjustBar::nextFieldKey, this,
            [this] { SelectField(CurrentField == 6 ? 0 : CurrentField); });
    connect(nscroll, &AdjustBar::previousFieldKey, this,
            [this] { SelectField(CurrentField == 1 ? 5 : CurrentField - 2); });

    new_done = new QPushButton(QStringLiteral("&OK"), area);
    new_done->hide();
    connect(new_done, &QPushButton::clicked, this, &DateEditorPanel::confirmRequested);
    cdate_ok = new QPushButton(QStringLiteral("&OK"), area);
    cdate_ok->setAccessibleName(QStringLiteral("OK, close the date error"));
    // The box takes the focus when it comes up; Enter closes it as it would a
    // message box, not only Space.
    cdate_ok->setAutoDefault(true);
    cdate_ok->hide();
    connect(cdate_ok, &QPushButton::clicked, this, &DateEditorPanel::CloseErrorBox);
}

void DateEditorPanel::Setup(const QFont &labelFont, const QFont &buttonFont)
{
    // Each label is as wide as its widest text in the window's font; the font
    // is fixed in points, so the width in logical units follows the area's size.
    const double lefts[3] = {272, 304, 328};
    const QString samples[3] = {QStringLiteral("May"), QStringLiteral("00"), QStringLiteral("0000")};
    for (int i = 0; i < 6; ++i) {
        nlabel[i]->setFont(labelFont);
        const double left = lefts[i % 3];
        const double top = i < 3 ? 126 : 154;
        const QString sample = samples[i % 3];
        area_->place(nlabel[i], [this, left, top, sample, labelFont] {
            const double w =
                    QFontMetricsF(labelFont).horizontalAdvance(sample) * area_->logicalPerPixelX();
            return QRectF(left, top, w, 14);
        });
        SetFieldColour(i + 1, 1);
    }
    area_->place(nscroll, QRectF(264, 192.5, 104, 14));
    new_done->setFont(buttonFont);
    area_->place(new_done, QRectF(288, 213.5, 64, 21));
    cdate_ok->setFont(buttonFont);
    area_->place(cdate_ok, QRectF(488, 196, 48, 21));
}

void DateEditorPanel::SetFieldColour(int field, int colour)
{
    ClickLabel *l = nlabel[field - 1];
    QPalette p = l->palette();
    const Rgb c = PaletteColour(colour);
    p.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
}

void DateEditorPanel::RefreshLabel(int field)
{
    const QString text = QString::fromStdString(FieldText(dates_, field));
    nlabel[field - 1]->setText(text);
    nlabel[field - 1]->setAccessibleName(
            QStringLiteral("%1: %2").arg(QLatin1String(FieldRole[field - 1]), text));
}

void DateEditorPanel::Open()
{
    openedWith_ = dates_;
    CurrentField = 4;
    for (int f = 1; f <= 6; ++f)
        RefreshLabel(f);
    nscroll->show();
    new_done->show();
    for (auto *l : nlabel)
        l->show();
    SetupFieldScroll();
    SetFieldColour(CurrentField, 4);
    nscroll->setFocus();
}

void DateEditorPanel::SetupFieldScroll()
{
    const FieldScroll f = kel::SetupFieldScroll(dates_, CurrentField);
    {
        // The bar is made to show the field; nothing it passes through on the
        // way is the user's. Narrowing the range may force the old value into
        // it, and a February 29 kept in a common year lies beyond the day
        // bar's 28, which the bar then shows: neither may reach the dates.
        const QSignalBlocker block(nscroll);
        nscroll->setRange(f.minimum, f.maximum);
        nscroll->setSingleStep(f.smallStep);
        nscroll->setPageStep(f.largeStep);
        nscroll->setValue(f.value);
    }
    nscroll->setAccessibleDescription(nlabel[CurrentField - 1]->accessibleName());
}

void DateEditorPanel::ApplyFieldValue(int value)
{
    const unsigned changed = kel::ApplyFieldValue(dates_, CurrentField, value);
    for (int f = 1; f <= 6; ++f)
        if (changed & (1u << f))
            RefreshLabel(f);
    nscroll->setAccessibleDescription(nlabel[CurrentField - 1]->accessibleName());
}

void DateEditorPanel::SelectField(int k)
{
    SetFieldColour(CurrentField, 1);
    // The bar has written each of its moves into the field already, so this
    // commit finds the field holding the bar's value and changes nothing. A
    // Feb 29 left in a common year lies beyond the day bar's range, and the
    // bar's clamped 28 is no value the user chose.
    const int held = FieldValue(dates_, CurrentField);
    if (held >= nscroll->minimum() && held <= nscroll->maximum())
        ApplyFieldValue(nscroll->value());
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
    nscroll->setEnabled(false);
    new_done->setEnabled(false);
    cdate_ok->show();
    cdate_ok->setFocus();
    area_->showDrawing();
    return false;
}

void DateEditorPanel::Close()
{
    SetFieldColour(CurrentField, 1);
    for (auto *l : nlabel)
        l->hide();
    nscroll->hide();
    new_done->hide();
}

void DateEditorPanel::Cancel()
{
    dates_ = openedWith_;
    Close();
}

void DateEditorPanel::CloseErrorBox()
{
    cdate_ok->hide();
    nscroll->setEnabled(true);
    new_done->setEnabled(true);
    EraseDateErrorBox(area_->canvas());
    DateErrorShown = false;
    area_->showDrawing();
    nscroll->setFocus();
}

} // namespace kel
