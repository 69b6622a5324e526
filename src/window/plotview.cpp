// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/plotview.h"

#include "drawing/triplesearch.h"
#include "drawing/viewlayouts.h"
#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/messages.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>

namespace kel {

namespace {

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

// The chart is a drawing on the client area; for a screen reader it is one
// object of its own, with the role of a chart.
const char *const ChartFaceName = "kel_chart";

// Sets a text for screen readers and tells them that it changed.
void tell(QWidget *w, QAccessible::Event what, const QString &text)
{
    if (what == QAccessible::NameChanged) {
        if (w->accessibleName() == text)
            return;
        w->setAccessibleName(text);
    } else {
        if (w->accessibleDescription() == text)
            return;
        w->setAccessibleDescription(text);
    }
    QAccessibleEvent e(w, what);
    QAccessible::updateAccessibility(&e);
}

QAccessibleInterface *chartFaceAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget") && object
        && object->objectName() == QLatin1String(ChartFaceName))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}

} // namespace

PlotView::PlotView(ClientArea *area)
    : QObject(area), chart(state, area->canvas(), *this), area_(area)
{
    static const char *const PanelNames[5] = {"Current weekday", "Current date",
                                              "Physical cycle state", "Emotional cycle state",
                                              "Intellectual cycle state"};
    for (int i = 0; i < 5; ++i) {
        dayPanel[i] = new QLabel(area);
        dayPanel[i]->setObjectName(QStringLiteral("dayPanel%1").arg(i));
        dayPanel[i]->setAlignment(Qt::AlignCenter);
        dayPanel[i]->setAutoFillBackground(true);
        QPalette p = dayPanel[i]->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::white);
        dayPanel[i]->setPalette(p);
        dayPanel[i]->setAccessibleName(QLatin1String(PanelNames[i]));
        dayPanel[i]->hide();
    }
    searchButton = new QPushButton(QStringLiteral("Triple &Search"), area);
    searchButton->setObjectName(QStringLiteral("searchButton"));
    stopSearchButton = new QPushButton(QStringLiteral("&Stop Search"), area);
    stopSearchButton->setObjectName(QStringLiteral("stopSearchButton"));
    dayScrollBar = new FocusBar(Qt::Horizontal, area);
    dayScrollBar->setObjectName(QStringLiteral("dayBar"));
    lifeScrollBar = new FocusBar(Qt::Horizontal, area);
    lifeScrollBar->setObjectName(QStringLiteral("lifeBar"));
    printButton = new QPushButton(QStringLiteral("&Print"), area);
    printButton->setObjectName(QStringLiteral("plotPrintButton"));
    okButton = new QPushButton(QStringLiteral("&OK"), area);
    okButton->setObjectName(QStringLiteral("plotOkButton"));
    dayScrollBar->setAccessibleName(QStringLiteral("Small change: the current day"));
    lifeScrollBar->setAccessibleName(QStringLiteral("Large change: through the life"));
    for (QScrollBar *b : {dayScrollBar, lifeScrollBar}) {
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
        const QSignalBlocker b1(dayScrollBar), b2(lifeScrollBar);
        dayScrollBar->setRange(-1, 52);
        dayScrollBar->setSingleStep(1);
        dayScrollBar->setPageStep(10);
        dayScrollBar->setValue(1);
        lifeScrollBar->setRange(0, 32767);
        lifeScrollBar->setSingleStep(50);
        lifeScrollBar->setPageStep(365);
        lifeScrollBar->setValue(0);
    }
    for (QWidget *w : std::initializer_list<QWidget *> {searchButton, stopSearchButton, dayScrollBar,
                                                        lifeScrollBar, printButton, okButton})
        w->hide();

    connect(dayScrollBar, &QScrollBar::valueChanged, this,
            [this](int v) { handle([&] { chart.dayBarChanged(v); }); });
    connect(lifeScrollBar, &QScrollBar::valueChanged, this,
            [this](int v) { handle([&] { chart.lifeBarChanged(v); }); });
    connect(searchButton, &QPushButton::clicked, this, &PlotView::tripleSearch);
    connect(stopSearchButton, &QPushButton::clicked, this, &PlotView::stopSearch);
    connect(printButton, &QPushButton::clicked, this, &PlotView::printRequested);
    connect(okButton, &QPushButton::clicked, this, &PlotView::leaveRequested);

    searchTimer_.setSingleShot(true);
    searchTimer_.setTimerType(Qt::PreciseTimer);
    connect(&searchTimer_, &QTimer::timeout, this, &PlotView::searchTick);

    // The chart as a picture. The keys work wherever the focus is in the
    // window, but only while the actions are enabled: in this view.
    copyChartAction = new QAction(QStringLiteral("&Copy chart"), area);
    copyChartAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    saveChartAction = new QAction(QStringLiteral("&Save chart as..."), area);
    saveChartAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    chartMenuKey = new QAction(area);
    chartMenuKey->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    for (QAction *a : {copyChartAction, saveChartAction, chartMenuKey}) {
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
        area->addAction(a);
    }
    connect(copyChartAction, &QAction::triggered, this, &PlotView::copyChart);
    connect(saveChartAction, &QAction::triggered, this, &PlotView::saveChartAs);
    connect(chartMenuKey, &QAction::triggered, this, [this] {
        // From the keyboard the menu opens on the current day's marker.
        const QPoint at = area_->toWidget(QRectF(state.markerX, 188, 1, 1)).topLeft();
        showChartMenu(area_->mapToGlobal(at));
    });
    chartMenu = new QMenu(area);
    chartMenu->addAction(copyChartAction);
    chartMenu->addAction(saveChartAction);
    area->installEventFilter(this);

    static const bool Factory = [] {
        QAccessible::installFactory(chartFaceAccessible);
        return true;
    }();
    (void)Factory;
    chartFace = new QWidget(area);
    chartFace->setObjectName(QLatin1String(ChartFaceName));
    // It draws nothing and takes no clicks: the chart under it is the area's.
    chartFace->setAttribute(Qt::WA_TransparentForMouseEvents);
    chartFace->setFocusPolicy(Qt::NoFocus);
    chartFace->setAccessibleName(QStringLiteral("Biorhythm chart"));
    chartFace->hide();
    // The search's result is told through this label: it shows nothing on
    // the panel, but its name changes when a search ends, and a screen
    // reader hears that change.
    searchStatus = new QLabel(area);
    searchStatus->setAccessibleName(QStringLiteral("Triple search"));
    searchStatus->hide();
    for (auto *b : {static_cast<FocusBar *>(dayScrollBar), static_cast<FocusBar *>(lifeScrollBar)})
        b->valueText = [this, b](int position) { return barDate(b, position); };
}

QString PlotView::barDate(const QScrollBar *bar, int position) const
{
    const DayNumber day = bar == dayScrollBar ? state.windowStart + position - 1
                                              : state.birthDayNumber + position - 1;
    return text(dateText(dayNumberToDate(std::clamp(day, DayNumber {0}, LastDayNumber))));
}

void PlotView::refreshAccessibleTexts()
{
    if (chartFace->isHidden())
        return;
    tell(dayScrollBar, QAccessible::DescriptionChanged,
         QStringLiteral("Current day: %1").arg(barDate(dayScrollBar, dayScrollBar->value())));
    tell(lifeScrollBar, QAccessible::DescriptionChanged,
         QStringLiteral("Place in life: %1").arg(barDate(lifeScrollBar, lifeScrollBar->value())));
    const QString description =
            QStringLiteral("Born %1. Chart from %2 (Start) to %3 (End). Current day %4, %5: "
                           "physical cycle %6, "
                           "emotional cycle %7, intellectual cycle %8.")
                    .arg(text(dateText(dayNumberToDate(state.birthDayNumber))),
                         text(dateText(dayNumberToDate(state.windowStart))),
                         text(dateText(dayNumberToDate(state.windowEnd))), dayPanel[0]->text(),
                         dayPanel[1]->text(), dayPanel[2]->text(), dayPanel[3]->text(),
                         dayPanel[4]->text());
    tell(chartFace, QAccessible::DescriptionChanged, description);
}

ChartPictureSource PlotView::pictureSource() const
{
    ChartPictureSource s;
    s.birth = birth_;
    s.state = state;
    s.baseFontSize = baseFontSize_;
    const QScreen *screen = area_->screen();
    // The Y resolution, as the window's own canvas takes it.
    s.logicalDpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    s.screenSize = area_->size();
    s.pixelRatio = area_->devicePixelRatioF();
    return s;
}

void PlotView::copyChart()
{
    if (!copyChartAction->isEnabled())
        return;
    const ChartPictureSource source = pictureSource();
    QImage image = chartImage(source, source.pixelRatio);
    // The clipboard takes pixels as they are; a ratio would shrink the
    // picture in programs that honour it.
    image.setDevicePixelRatio(1.0);
    QGuiApplication::clipboard()->setImage(image);
}

void PlotView::saveChartAs()
{
    if (!saveChartAction->isEnabled())
        return;
    // Taken now, before the dialog: the chart is saved as it was asked for.
    const ChartPictureSource source = pictureSource();
    if (saveFolder_.isEmpty() || !QDir(saveFolder_).exists()) {
        saveFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (saveFolder_.isEmpty() || !QDir(saveFolder_).exists())
            saveFolder_ = QDir::homePath();
    }
    const QString proposed =
            QDir(saveFolder_).filePath(proposedChartFileName(birth_, state.windowStartDate));
    QWidget *owner = area_->window();
    QString filter;
    QString path = askSaveFileName(
            owner, QStringLiteral("Save Chart As"), proposed,
            QStringLiteral("PNG picture (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"),
            &filter);
    if (path.isEmpty())
        return;
    PictureFormat format = PictureFormat::Png;
    if (!pictureFormatOf(path, &format)) {
        // A name without one of the three endings gets the one of the type
        // chosen in the dialog (PNG unless another was chosen).
        path += filter.contains(QLatin1String("*.svg"))   ? QStringLiteral(".svg")
                : filter.contains(QLatin1String("*.pdf")) ? QStringLiteral(".pdf")
                                                          : QStringLiteral(".png");
    }
    saveFolder_ = QFileInfo(path).absolutePath();
    QString error;
    if (!saveChartPicture(source, path, &error)) {
        const bool existed = QFileInfo::exists(path);
        showMessage(owner,
                    {QStringLiteral("Save Chart As"),
                     QStringLiteral("The chart could not be saved as \"%1\".\n\n%2\n\n%3")
                             .arg(QDir::toNativeSeparators(path), error,
                                  existed ? QStringLiteral("The file that was there is unchanged.")
                                          : QStringLiteral("Nothing was written.")),
                     MessageIcon::Critical, MessageButtons::Ok});
    }
}

void PlotView::showChartMenu(const QPoint &globalPos)
{
    if (!copyChartAction->isEnabled())
        return;
    chartMenu->popup(globalPos);
}

bool PlotView::inChart(const QPoint &areaPos) const
{
    const double x = areaPos.x() * area_->logicalPerPixelX();
    const double y = areaPos.y() * area_->logicalPerPixelY();
    return !(x >= ControlsSectionLeft && y > ControlsSectionTop);
}

void PlotView::setPictureActions(bool on)
{
    for (QAction *a : {copyChartAction, saveChartAction, chartMenuKey})
        a->setEnabled(on);
}

template<class F> void PlotView::handle(F &&f)
{
    ++depth_;
    f();
    if (--depth_ == 0) {
        area_->showDrawing();
        refreshAccessibleTexts();
    }
}

void PlotView::setup(const QFont &labelFont, const QFont &buttonFont)
{
    static const double Tops[5] = {84, 98, 126, 154, 182};
    for (int i = 0; i < 5; ++i) {
        dayPanel[i]->setFont(labelFont);
        area_->place(dayPanel[i], QRectF(480, Tops[i], 144, 14));
    }
    for (QPushButton *b : {searchButton, stopSearchButton, printButton, okButton})
        b->setFont(buttonFont);
    area_->place(searchButton, QRectF(488, 210, 128, 21));
    area_->place(stopSearchButton, QRectF(488, 210, 128, 21));
    area_->place(dayScrollBar, QRectF(528, 259, 96, 14));
    area_->place(lifeScrollBar, QRectF(528, 280, 96, 14));
    area_->place(printButton, QRectF(558, 312, 64, 21));
    area_->place(okButton, QRectF(484, 312, 64, 21));
    area_->place(chartFace, QRectF(0, 0, ControlsSectionLeft, 349));
    area_->place(searchStatus, QRectF(488, 232, 1, 1));
}

void PlotView::enter(DayNumber birthDay, DayNumber startDay)
{
    searchState = Search::Idle;
    chart.enter(birthDay, startDay);
    {
        // The bars still stand where the last visit left them. Until the
        // first paint draws the chart they must already stand on the start
        // day, or a move that comes first is measured from a stale position.
        const QSignalBlocker b1(dayScrollBar), b2(lifeScrollBar);
        lifeScrollBar->setRange(0, chart.lifeBarMaximum());
        dayScrollBar->setValue(state.currentDay - state.windowStart + 1);
        lifeScrollBar->setValue(state.currentDay - state.birthDayNumber + 1);
    }
    for (QWidget *w : std::initializer_list<QWidget *> {searchButton, dayScrollBar, lifeScrollBar,
                                                        okButton, printButton})
        w->show();
    for (QLabel *l : dayPanel)
        l->show();
    printButton->setEnabled(true);
    okButton->setEnabled(true);
    dayScrollBar->setFocus();
    chartFace->show();
    searchStatus->show();
    setPictureActions(true);
}

void PlotView::paint(const CalendarDate &birth, double baseFontSize)
{
    ++depth_;
    paintPlotFrame(area_->canvas(), birth, baseFontSize);
    state.daysPerUnit = 52.0f / 430.0f;
    chart.drawChart();
    --depth_;
    birth_ = birth;
    baseFontSize_ = baseFontSize;
    refreshAccessibleTexts();
}

void PlotView::leave()
{
    for (QWidget *w :
         std::initializer_list<QWidget *> {printButton, okButton, searchButton, stopSearchButton,
                                           dayScrollBar, lifeScrollBar})
        w->hide();
    for (QLabel *l : dayPanel)
        l->hide();
    chartFace->hide();
    searchStatus->hide();
    setPictureActions(false);
    chartMenu->hide();
}

bool PlotView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == area_ && event->type() == QEvent::ContextMenu) {
        // A right click on the chart, or on the day panel's labels, which
        // pass it on; the bars and buttons have menus or none of their own.
        auto *e = static_cast<QContextMenuEvent *>(event);
        if (copyChartAction->isEnabled() && e->reason() != QContextMenuEvent::Keyboard
            && inChart(e->pos())) {
            showChartMenu(e->globalPos());
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && (watched == dayScrollBar || watched == lifeScrollBar)) {
        // Qt inverts a scroll bar's keys so that PageUp pages back, and with
        // them the arrows: Right would step towards the birth. The days run
        // left to right on both bars, so the arrows step that way.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Right || key == Qt::Key_Left) {
            static_cast<QScrollBar *>(watched)->triggerAction(
                    key == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                         : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void PlotView::setDayBar(int position)
{
    dayScrollBar->setValue(position);
}
int PlotView::dayBar() const
{
    return dayScrollBar->value();
}
void PlotView::setLifeBar(int position)
{
    lifeScrollBar->setValue(position);
}
void PlotView::setDayPanel(int item, const std::string &text)
{
    static const char *const Roles[5] = {"Current weekday", "Current date", "Physical cycle state",
                                         "Emotional cycle state", "Intellectual cycle state"};
    const QString shown = QString::fromStdString(text);
    dayPanel[item]->setText(shown);
    // A screen reader hears what the panel says, not just what it is for.
    dayPanel[item]->setAccessibleName(
            QStringLiteral("%1: %2").arg(QLatin1String(Roles[item]), shown));
}

void PlotView::tripleSearch()
{
    if (searchState == Search::Running)
        return;
    searchState = Search::Running;
    searchButton->hide();
    stopSearchButton->show();
    stopSearchButton->setFocus();
    printButton->setEnabled(false);
    okButton->setEnabled(false);
    setPictureActions(false);
    if (setPaintEnabled)
        setPaintEnabled(false);
    passClock_.start();
    searchTimer_.start(searchPauseMs_);
}

void PlotView::searchTick()
{
    // The pause is measured on a steady clock; a timer that fires early is
    // simply armed again for the rest.
    const qint64 left = searchPauseMs_ - passClock_.elapsed();
    if (searchPauseMs_ > 0 && left > 0) {
        searchTimer_.start(static_cast<int>(left));
        return;
    }
    if (searchState != Search::Running) {
        finishSearch(SearchEnd::Stopped);
        return;
    }
    bool goOn = true;
    handle([&] { goOn = tripleSearchStep(state, *this); });
    if (!goOn || searchState != Search::Running) {
        const int row = state.currentDay - state.windowStart + 1;
        const bool found =
                row >= 0 && row < CycleTableRows && tripleDay(state.table, row) != TripleKind::None;
        finishSearch(searchState != Search::Running ? SearchEnd::Stopped
                             : found                ? SearchEnd::Found
                                                    : SearchEnd::Limit);
        return;
    }
    passClock_.start();
    searchTimer_.start(searchPauseMs_);
}

void PlotView::finishSearch(SearchEnd why)
{
    searchTimer_.stop();
    searchState = Search::Finished;
    stopSearchButton->hide();
    searchButton->show();
    printButton->setEnabled(true);
    okButton->setEnabled(true);
    setPictureActions(true);

    // Where the search stopped and why, for a screen reader: the status
    // label's new name is announced, and the search button, which takes the
    // focus now, carries the same words.
    const int row = state.currentDay - state.windowStart + 1;
    QString reason;
    switch (why) {
    case SearchEnd::Stopped:
        reason = QStringLiteral("Stop Search was pressed");
        break;
    case SearchEnd::Found:
        switch (tripleDay(state.table, row)) {
        case TripleKind::High:
            reason = QStringLiteral("all three cycles are high");
            break;
        case TripleKind::Low:
            reason = QStringLiteral("all three cycles are low");
            break;
        case TripleKind::Critical:
            reason = QStringLiteral("all three cycles are critical");
            break;
        case TripleKind::None:
            break;
        }
        break;
    case SearchEnd::Limit:
        reason = state.currentDay <= state.birthDayNumber
                ? QStringLiteral("the birth date is reached")
                : QStringLiteral("the last day of the calendar is reached");
        break;
    }
    const CalendarDate day = dayNumberToDate(state.currentDay);
    lastSearchResult_ =
            QStringLiteral("Triple search %1 on %2, %3: %4.")
                    .arg(why == SearchEnd::Found ? QStringLiteral("found")
                                                 : QStringLiteral("stopped"),
                         text(WeekdayName[weekdayOf(day)]), text(dateText(day)), reason);
    tell(searchButton, QAccessible::DescriptionChanged, lastSearchResult_);
    // Told even when two searches in a row end alike.
    searchStatus->setAccessibleName(QString());
    tell(searchStatus, QAccessible::NameChanged, lastSearchResult_);
    searchButton->setFocus();
    emit searchFinished();
}

} // namespace kel
