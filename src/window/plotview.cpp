#include "window/plotview.h"

#include "plot/viewlayouts.h"
#include "plot/triplesearch.h"
#include "window/clientarea.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace kel {

PlotView::PlotView(ClientArea* area) : QObject(area), chart(state, area->canvas(), *this), area_(area)
{
    static const char* const panelNames[5] = {"Current weekday", "Current date", "Physical cycle state",
                                              "Emotional cycle state", "Intellectual cycle state"};
    for (int i = 0; i < 5; ++i) {
        plabel[i] = new QLabel(area);
        plabel[i]->setAlignment(Qt::AlignCenter);
        plabel[i]->setAutoFillBackground(true);
        QPalette p = plabel[i]->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::white);
        plabel[i]->setPalette(p);
        plabel[i]->setAccessibleName(QLatin1String(panelNames[i]));
        plabel[i]->hide();
    }
    search = new QPushButton(QStringLiteral("Triple &Search"), area);
    search_stop = new QPushButton(QStringLiteral("&Stop Search"), area);
    day_scroll = new QScrollBar(Qt::Horizontal, area);
    year_scroll = new QScrollBar(Qt::Horizontal, area);
    plot_done[0] = new QPushButton(QStringLiteral("&Print"), area);
    plot_done[1] = new QPushButton(QStringLiteral("&OK"), area);
    day_scroll->setAccessibleName(QStringLiteral("Small change: the current day"));
    year_scroll->setAccessibleName(QStringLiteral("Large change: through the life"));
    for (QScrollBar* b : {day_scroll, year_scroll}) {
        // A drag of the thumb is one change, made where it is let go: with
        // tracking, every mouse move would step the day bar out of the window
        // again (50 days per wiggle at its end) and redraw the chart for each
        // move of the life bar. Arrows, pages, held arrows and keys still
        // change the position at once.
        b->setTracking(false);
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(this);
    }
    {
        const QSignalBlocker b1(day_scroll), b2(year_scroll);
        day_scroll->setRange(-1, 52);
        day_scroll->setSingleStep(1);
        day_scroll->setPageStep(10);
        day_scroll->setValue(1);
        year_scroll->setRange(0, 32767);
        year_scroll->setSingleStep(50);
        year_scroll->setPageStep(365);
        year_scroll->setValue(0);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{search, search_stop, day_scroll, year_scroll, plot_done[0],
                                                      plot_done[1]})
        w->hide();

    connect(day_scroll, &QScrollBar::valueChanged, this, [this](int v) { Handle([&] { chart.DayBarChanged(v); }); });
    connect(year_scroll, &QScrollBar::valueChanged, this,
            [this](int v) { Handle([&] { chart.LifeBarChanged(v); }); });
    connect(search, &QPushButton::clicked, this, &PlotView::TripleSearch);
    connect(search_stop, &QPushButton::clicked, this, &PlotView::StopSearch);
    connect(plot_done[0], &QPushButton::clicked, this, &PlotView::printRequested);
    connect(plot_done[1], &QPushButton::clicked, this, &PlotView::leaveRequested);

    searchTimer_.setSingleShot(true);
    searchTimer_.setTimerType(Qt::PreciseTimer);
    connect(&searchTimer_, &QTimer::timeout, this, &PlotView::SearchTick);
}

template <class F> void PlotView::Handle(F&& f)
{
    ++depth_;
    f();
    if (--depth_ == 0) area_->showDrawing();
}

void PlotView::Setup(const QFont& labelFont, const QFont& buttonFont)
{
    static const double tops[5] = {84, 98, 126, 154, 182};
    for (int i = 0; i < 5; ++i) {
        plabel[i]->setFont(labelFont);
        area_->place(plabel[i], QRectF(480, tops[i], 144, 14));
    }
    for (QPushButton* b : {search, search_stop, plot_done[0], plot_done[1]}) b->setFont(buttonFont);
    area_->place(search, QRectF(488, 210, 128, 21));
    area_->place(search_stop, QRectF(488, 210, 128, 21));
    area_->place(day_scroll, QRectF(528, 259, 96, 14));
    area_->place(year_scroll, QRectF(528, 280, 96, 14));
    area_->place(plot_done[0], QRectF(558, 312, 64, 21));
    area_->place(plot_done[1], QRectF(484, 312, 64, 21));
}

void PlotView::Enter(DayNumber birthDay, DayNumber startDay)
{
    SearchState = 0;
    chart.Enter(birthDay, startDay);
    {
        // The bars still stand where the last visit left them. Until the
        // first paint draws the chart they must already stand on the start
        // day, or a move that comes first is measured from a stale position.
        const QSignalBlocker b1(day_scroll), b2(year_scroll);
        year_scroll->setRange(0, chart.LifeBarMaximum());
        day_scroll->setValue(state.CurrentDay - state.WindowStart + 1);
        year_scroll->setValue(state.CurrentDay - state.BirthDayNumber + 1);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{search, day_scroll, year_scroll, plot_done[1], plot_done[0]})
        w->show();
    for (QLabel* l : plabel) l->show();
    plot_done[0]->setEnabled(true);
    plot_done[1]->setEnabled(true);
    day_scroll->setFocus();
}

void PlotView::Paint(const CalendarDate& birth, double baseFontSize)
{
    ++depth_;
    PaintPlotFrame(area_->canvas(), birth, baseFontSize);
    state.DaysPerUnit = 52.0f / 430.0f;
    chart.DrawChart();
    --depth_;
}

void PlotView::Leave()
{
    for (QWidget* w : std::initializer_list<QWidget*>{plot_done[0], plot_done[1], search, search_stop, day_scroll,
                                                      year_scroll})
        w->hide();
    for (QLabel* l : plabel) l->hide();
}

bool PlotView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == day_scroll || watched == year_scroll)) {
        // Qt inverts a scroll bar's keys so that PageUp pages back, and with
        // them the arrows: Right would step towards the birth. The days run
        // left to right on both bars, so the arrows step that way.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Right || key == Qt::Key_Left) {
            static_cast<QScrollBar*>(watched)->triggerAction(key == Qt::Key_Right
                                                                 ? QAbstractSlider::SliderSingleStepAdd
                                                                 : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PlotView::setDayBar(int position) { day_scroll->setValue(position); }
int PlotView::dayBar() const { return day_scroll->value(); }
void PlotView::setLifeBar(int position) { year_scroll->setValue(position); }
void PlotView::setDayPanel(int item, const std::string& text)
{
    static const char* const roles[5] = {"Current weekday", "Current date", "Physical cycle state",
                                         "Emotional cycle state", "Intellectual cycle state"};
    const QString shown = QString::fromStdString(text);
    plabel[item]->setText(shown);
    // A screen reader hears what the panel says, not just what it is for.
    plabel[item]->setAccessibleName(QStringLiteral("%1: %2").arg(QLatin1String(roles[item]), shown));
}

void PlotView::TripleSearch()
{
    if (SearchState == 1) return;
    SearchState = 1;
    search->hide();
    search_stop->show();
    search_stop->setFocus();
    plot_done[0]->setEnabled(false);
    plot_done[1]->setEnabled(false);
    if (setPaintEnabled) setPaintEnabled(false);
    passClock_.start();
    searchTimer_.start(searchPauseMs_);
}

void PlotView::SearchTick()
{
    // The pause is measured on a steady clock; a timer that fires early is
    // simply armed again for the rest.
    const qint64 left = searchPauseMs_ - passClock_.elapsed();
    if (searchPauseMs_ > 0 && left > 0) {
        searchTimer_.start(static_cast<int>(left));
        return;
    }
    if (SearchState != 1) {
        FinishSearch();
        return;
    }
    bool goOn = true;
    Handle([&] { goOn = TripleSearchStep(state, *this); });
    if (!goOn || SearchState != 1) {
        FinishSearch();
        return;
    }
    passClock_.start();
    searchTimer_.start(searchPauseMs_);
}

void PlotView::FinishSearch()
{
    searchTimer_.stop();
    SearchState = -1;
    search_stop->hide();
    search->show();
    search->setFocus();
    plot_done[0]->setEnabled(true);
    plot_done[1]->setEnabled(true);
    emit searchFinished();
}

}  // namespace kel
