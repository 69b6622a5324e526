// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the date-changing view and of the information view, found
// by their object names. They are made when their view first opens: a test
// opens the view before it asks for one, and a missing one ends the test
// with its name.
#pragma once

#include "window/adjustbar.h"
#include "window/dateeditorpanel.h"

#include <QList>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace kel::test {

template<class T> T *viewControl(const QObject &window, const QString &name)
{
    T *c = window.findChild<T *>(name);
    if (!c)
        qFatal("no control \"%s\": its view has not been opened", qPrintable(name));
    return c;
}

// Whether the named control has been made and is visible.
inline bool isShown(const QObject &window, const QString &name)
{
    const QWidget *c = window.findChild<QWidget *>(name);
    return c && c->isVisible();
}

// The date editor (the field selection and the error box's state).
inline DateEditorPanel *dateEditor(const QObject &w)
{
    return viewControl<DateEditorPanel>(w, QStringLiteral("dateEditor"));
}
inline AdjustBar *adjustBar(const QObject &w)
{
    return viewControl<AdjustBar>(w, QStringLiteral("adjustBar"));
}
inline QPushButton *datesOkButton(const QObject &w)
{
    return viewControl<QPushButton>(w, QStringLiteral("datesOkButton"));
}
inline QPushButton *dateErrorOkButton(const QObject &w)
{
    return viewControl<QPushButton>(w, QStringLiteral("dateErrorOkButton"));
}
// The tests name the date fields by the number of their label, 1..6 (birth
// month, day, year, start month, day, year), as the labels' object names do.
constexpr DateField fieldNumbered(int n)
{
    return static_cast<DateField>(n - 1);
}
// The label of field 1..6 (birth month, day, year, start month, day, year).
inline ClickLabel *fieldLabel(const QObject &w, int field)
{
    return viewControl<ClickLabel>(w, QStringLiteral("dateFieldLabel%1").arg(field));
}
inline ClickLabel *fieldLabel(const QObject &w, DateField field)
{
    return fieldLabel(w, indexOf(field) + 1);
}
inline QList<ClickLabel *> fieldLabels(const QObject &w)
{
    QList<ClickLabel *> all;
    for (int field = 1; field <= 6; ++field)
        all << fieldLabel(w, field);
    return all;
}

inline QPlainTextEdit *informationText(const QObject &w)
{
    return viewControl<QPlainTextEdit>(w, QStringLiteral("informationText"));
}
inline QPushButton *informationOkButton(const QObject &w)
{
    return viewControl<QPushButton>(w, QStringLiteral("informationOkButton"));
}
inline QPushButton *informationPrintButton(const QObject &w)
{
    return viewControl<QPushButton>(w, QStringLiteral("informationPrintButton"));
}

} // namespace kel::test
