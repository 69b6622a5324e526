// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's controls and its triple search. The chart itself is drawn
// by plot/chart.h; this class gives it the real scroll bars and labels.
#pragma once

#include "drawing/chart.h"
#include "window/chartpicture.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QScrollBar;

namespace kel {

class ClientArea;

// Where the triple search is.
enum class Search { Finished = -1, Idle = 0, Running = 1 };

class PlotView : public QObject, public PlotControls
{
    Q_OBJECT
public:
    explicit PlotView(ClientArea *area);

    void setup(const QFont &labelFont, const QFont &buttonFont);
    // Entering the view: the controls shown, the window on the start day.
    void enter(DayNumber birthDay, DayNumber startDay);
    // The view's drawing on a paint request.
    void paint(const CalendarDate &birth, double baseFontSize);
    void leave();

    // The triple search.
    void tripleSearch();
    void stopSearch() { searchState = Search::Idle; }
    // Pause between the steps of a search, in milliseconds (more than 50
    // for the user; tests may shorten it).
    void setSearchPause(int ms) { searchPauseMs_ = ms; }
    // Whether a pass of the search is still to come (the timer is armed).
    bool searchPending() const { return searchTimer_.isActive(); }

    // PlotControls
    void setDayBar(int position) override;
    int dayBar() const override;
    void setLifeBar(int position) override;
    void setDayPanel(int item, const std::string &text) override;

    PlotState state;
    Chart chart;
    // Idle also once a stop is asked; Finished until the first repaint after
    // a search, which only turns painting back on.
    Search searchState = Search::Idle;
    // Called with false when a search starts (painting off).
    std::function<void(bool)> setPaintEnabled;

    std::array<QLabel *, 5> dayPanel {};
    QPushButton *searchButton = nullptr;
    QPushButton *stopSearchButton = nullptr;
    QScrollBar *dayScrollBar = nullptr;
    QScrollBar *lifeScrollBar = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *okButton = nullptr;

    // The chart as a picture: its context menu (right click on the chart,
    // the Menu key or Shift+F10) with Copy chart (Ctrl+C) and Save chart
    // as... (Ctrl+S). Enabled while the view is up and no search runs.
    void copyChart();
    void saveChartAs();
    void showChartMenu(const QPoint &globalPos);
    // What a picture of the chart is drawn from, as the screen shows it now.
    ChartPictureSource pictureSource() const;
    QAction *copyChartAction = nullptr;
    QAction *saveChartAction = nullptr;
    QAction *chartMenuKey = nullptr;
    QMenu *chartMenu = nullptr;

    // For screen readers: the chart as one object with a name and a
    // description of what it shows, and a status that tells how the last
    // triple search ended.
    QWidget *chartFace = nullptr;
    QLabel *searchStatus = nullptr;
    QString lastSearchResult() const { return lastSearchResult_; }

signals:
    void leaveRequested();
    void printRequested();
    void searchFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class SearchEnd { Stopped, Found, Limit };
    void searchTick();
    void finishSearch(SearchEnd why = SearchEnd::Stopped);
    void setPictureActions(bool on);
    bool inChart(const QPoint &areaPos) const;
    // The texts a screen reader is given for the chart and the two bars.
    void refreshAccessibleTexts();
    QString barDate(const QScrollBar *bar, int position) const;
    // Shows what a handler drew, once it is done (handlers nest inside drawChart).
    template<class F> void handle(F &&f);

    ClientArea *area_;
    QTimer searchTimer_;
    QElapsedTimer passClock_;
    int searchPauseMs_ = 51;
    int depth_ = 0;
    CalendarDate birth_;
    double baseFontSize_ = 9;
    QString saveFolder_;
    QString lastSearchResult_;
};

} // namespace kel
