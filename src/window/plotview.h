// The plot view's controls and its triple search. The chart itself is drawn
// by plot/chart.h; this class gives it the real scroll bars and labels.
#pragma once

#include "plot/chart.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace kel {

class ClientArea;

class PlotView : public QObject, public PlotControls {
    Q_OBJECT
public:
    explicit PlotView(ClientArea* area);

    void Setup(const QFont& labelFont, const QFont& buttonFont);
    // Entering the view: the controls shown, the window on the start day.
    void Enter(DayNumber birthDay, DayNumber startDay);
    // The view's drawing on a paint request.
    void Paint(const CalendarDate& birth, double baseFontSize);
    void Leave();

    // The triple search.
    void TripleSearch();
    void StopSearch() { SearchState = 0; }
    // Pause between the steps of a search, in milliseconds (more than 50
    // for the user; tests may shorten it).
    void setSearchPause(int ms) { searchPauseMs_ = ms; }
    // Whether a pass of the search is still to come (the timer is armed).
    bool searchPending() const { return searchTimer_.isActive(); }

    // PlotControls
    void setDayBar(int position) override;
    int dayBar() const override;
    void setLifeBar(int position) override;
    void setDayPanel(int item, const std::string& text) override;

    PlotState state;
    Chart chart;
    int SearchState = 0;  // 0 idle or stop asked, 1 running, -1 just finished
    // Called with false when a search starts (painting off).
    std::function<void(bool)> setPaintEnabled;

    std::array<QLabel*, 5> plabel{};
    QPushButton* search = nullptr;
    QPushButton* search_stop = nullptr;
    QScrollBar* day_scroll = nullptr;
    QScrollBar* year_scroll = nullptr;
    std::array<QPushButton*, 2> plot_done{};  // 0 Print, 1 OK

signals:
    void leaveRequested();
    void printRequested();
    void searchFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SearchTick();
    void FinishSearch();
    // Shows what a handler drew, once it is done (handlers nest inside DrawChart).
    template <class F> void Handle(F&& f);

    ClientArea* area_;
    QTimer searchTimer_;
    QElapsedTimer passClock_;
    int searchPauseMs_ = 51;
    int depth_ = 0;
};

}  // namespace kel
