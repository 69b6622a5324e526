// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's controls, found in a window by their object names.
#pragma once

#include "model/chartwindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtGlobal>
#include <array>

namespace kel::test {

struct PlotWidgets
{
    QScrollBar *dayScrollBar = nullptr;
    QScrollBar *lifeScrollBar = nullptr;
    QPushButton *searchButton = nullptr;
    QPushButton *stopSearchButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *okButton = nullptr;
    // Weekday, date and the three cycles' states of the current day.
    std::array<QLabel *, DayPanelItems> dayPanel {};
    // The invisible widget a screen reader is told about the chart through, and
    // the label that announces the search's end.
    QWidget *accessibleChart = nullptr;
    QLabel *searchStatus = nullptr;
    // The chart's context menu and its actions.
    QMenu *chartMenu = nullptr;
    QAction *copyChartAction = nullptr;
    QAction *saveChartAction = nullptr;
};

template<class T> T *namedChild(const QObject &root, const QString &name)
{
    T *found = root.findChild<T *>(name);
    if (!found)
        qFatal("no %s named \"%s\"", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// The controls under root: the main window or its client area.
inline PlotWidgets plotWidgets(const QObject &root)
{
    PlotWidgets c;
    c.dayScrollBar = namedChild<QScrollBar>(root, QStringLiteral("dayBar"));
    c.lifeScrollBar = namedChild<QScrollBar>(root, QStringLiteral("lifeBar"));
    c.searchButton = namedChild<QPushButton>(root, QStringLiteral("searchButton"));
    c.stopSearchButton = namedChild<QPushButton>(root, QStringLiteral("stopSearchButton"));
    c.printButton = namedChild<QPushButton>(root, QStringLiteral("plotPrintButton"));
    c.okButton = namedChild<QPushButton>(root, QStringLiteral("plotOkButton"));
    for (int i = 0; i < DayPanelItems; ++i)
        c.dayPanel[i] = namedChild<QLabel>(root, QStringLiteral("dayPanel%1").arg(i));
    c.accessibleChart = namedChild<QWidget>(root, QStringLiteral("kel_chart"));
    c.searchStatus = namedChild<QLabel>(root, QStringLiteral("searchStatus"));
    c.chartMenu = namedChild<QMenu>(root, QStringLiteral("chartMenu"));
    c.copyChartAction = namedChild<QAction>(root, QStringLiteral("copyChartAction"));
    c.saveChartAction = namedChild<QAction>(root, QStringLiteral("saveChartAction"));
    return c;
}

} // namespace kel::test
