// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's controls and its triple search. A key or a bar move becomes
// an operation of the chart window (model/chartwindow.h); the chart
// (drawing/chart.h) draws what it changed, and the bars and the day panel are
// then set from the model.
#pragma once

#include "drawing/chart.h"
#include "window/chartpicture.h"
#include "window/clientview.h"

#include <QElapsedTimer>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <array>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace kel {

class ClientArea;
class LargeTextLabel;

// Where the triple search is.
enum class Search {
    Idle,     // no search since the view was entered, or the last one is over
    Running,  // its steps follow one another
    Stopping, // Stop Search was pressed: the step that is due ends it
    Finished, // it has ended, and the paint request that turns painting back
              // on has not come yet
};

class PlotView : public QObject, public ClientView
{
    Q_OBJECT
public:
    // The handlers answer the save dialog and its questions; they must
    // outlive the view.
    PlotView(ClientArea *area, const Handlers &handlers);

    void setFonts(const QFont &labelFont, const QFont &buttonFont) override;
    // Entering the view: the chart's background, the controls shown, the
    // window on the start day.
    void open(const DatePair &dates) override;
    // The frame and the chart, for the birth date as the window has it.
    void paint(Canvas &canvas, const DatePair &dates, double baseFontSize) override;
    // The controls hidden, the background white again.
    void close() override;
    // Esc in the view: a running search is stopped, as by Stop Search; else
    // the view is left, as by OK, once OK can be pressed again.
    void escape() override;
    // Ctrl+P: the Print button, while it is shown and no search runs.
    bool pressPrint() override;

    // What the chart shows: the window, the current day, the cycle table.
    const PlotState &state() const { return window_.state(); }

    // The triple search.
    void tripleSearch();
    void stopSearch();
    Search searchState() const;
    // Pause between the steps of a search, in milliseconds (more than 50
    // for the user; tests may shorten it).
    void setSearchPause(int ms) { searchPauseMs_ = ms; }
    // Whether a pass of the search is still to come (the timer is armed).
    bool searchPending() const { return searchTimer_.isActive(); }

    // The chart as a picture: its context menu (right click on the chart,
    // the Menu key or Shift+F10) with Copy chart (Ctrl+C) and Save chart
    // as... (Ctrl+S). Enabled while the view is up and no search runs.
    void copyChart();
    void saveChartAs();
    void showChartMenu(const QPoint &globalPos);
    // What a picture of the chart is drawn from, as the screen shows it now.
    ChartPictureSource pictureSource() const;

    // How the last triple search ended, as a screen reader is told.
    QString lastSearchResult() const { return lastSearchResult_; }

signals:
    void leaveRequested();
    void printRequested();
    void searchFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The steps of making the view: its controls, all hidden until it opens.
    void makeDayPanel();
    void makeButtonsAndBars();
    // Tool tips and what a screen reader calls the bars.
    void describeControls();
    // Ranges, steps and keys of the day and life bars.
    void setUpBars();
    void hideButtonsAndBars();
    void connectControls();
    void setUpSearchTimer();
    // Copy chart, Save chart as... and the chart's menu.
    void makePictureActions();
    // The chart as one object, and the triple search's status.
    void makeScreenReaderObjects();

    enum class SearchEnd { Stopped, Found, Limit };
    void searchTick();
    void finishSearch(SearchEnd why = SearchEnd::Stopped);
    void setPictureActions(bool on);
    bool inChart(const QPoint &areaPos) const;
    // The texts a screen reader is given for the chart and the two bars.
    void refreshAccessibleTexts();
    QString barDate(const QScrollBar *bar, int position) const;
    // Draws what an operation changed, shows it, and sets the controls from
    // the model.
    void apply(const Change &change);
    // The bars and the day panel as the model has them, with the bars'
    // signals blocked: setting them is no move.
    void showControls();
    // The row's font: the labels' font, smaller where a word it can show
    // would not fit the row at the area's size.
    void fitDayPanelRow(int i);

    ClientArea *area_;
    const Handlers &handlers_;
    ChartWindow window_;
    Chart chart_;
    // Idle, Running or Stopping; Finished is read from the paint gate.
    Search searchState_ = Search::Idle;

    std::array<LargeTextLabel *, DayPanelItems> dayPanel_ {};
    QFont dayPanelFont_;
    // Every word each row can show in the window's language.
    std::array<QStringList, DayPanelItems> dayPanelSamples_ {};
    QPushButton *searchButton_ = nullptr;
    QPushButton *stopSearchButton_ = nullptr;
    QScrollBar *dayScrollBar_ = nullptr;
    QScrollBar *lifeScrollBar_ = nullptr;
    QPushButton *printButton_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QAction *copyChartAction_ = nullptr;
    QAction *saveChartAction_ = nullptr;
    QAction *chartMenuKey_ = nullptr;
    QMenu *chartMenu_ = nullptr;
    // For screen readers: the chart as one object with a name and a
    // description of what it shows, and a status that tells how the last
    // triple search ended.
    QWidget *accessibleChart_ = nullptr;
    QLabel *searchStatus_ = nullptr;

    QTimer searchTimer_;
    QElapsedTimer stepPauseClock_;
    int searchPauseMs_ = 51;
    CalendarDate birth_;
    double baseFontSize_ = 9;
    QString saveFolder_;
    QString lastSearchResult_;
};

} // namespace kel
