// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/plotview.h"

#include "drawing/logicalspace.h"
#include "drawing/triplesearch.h"
#include "drawing/viewlayouts.h"
#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/messages.h"
#include "window/plaintext.h"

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
    : QObject(area), area_(area), chart_(state_, area->canvas(), *this)
{
    static const char *const PanelNames[5] = {"Current weekday", "Current date",
                                              "Physical cycle state", "Emotional cycle state",
                                              "Intellectual cycle state"};
    for (int i = 0; i < 5; ++i) {
        dayPanel_[i] = makePlainLabel(area);
        dayPanel_[i]->setObjectName(QStringLiteral("dayPanel%1").arg(i));
        dayPanel_[i]->setAlignment(Qt::AlignCenter);
        dayPanel_[i]->setAutoFillBackground(true);
        QPalette p = dayPanel_[i]->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::white);
        dayPanel_[i]->setPalette(p);
        dayPanel_[i]->setAccessibleName(QLatin1String(PanelNames[i]));
        dayPanel_[i]->hide();
    }
    searchButton_ = new QPushButton(QStringLiteral("Triple &Search"), area);
    searchButton_->setObjectName(QStringLiteral("searchButton"));
    stopSearchButton_ = new QPushButton(QStringLiteral("&Stop Search"), area);
    stopSearchButton_->setObjectName(QStringLiteral("stopSearchButton"));
    dayScrollBar_ = new FocusBar(Qt::Horizontal, area);
    dayScrollBar_->setObjectName(QStringLiteral("dayBar"));
    lifeScrollBar_ = new FocusBar(Qt::Horizontal, area);
    lifeScrollBar_->setObjectName(QStringLiteral("lifeBar"));
    printButton_ = new QPushButton(QStringLiteral("&Print"), area);
    printButton_->setObjectName(QStringLiteral("plotPrintButton"));
    okButton_ = new QPushButton(QStringLiteral("&OK"), area);
    okButton_->setObjectName(QStringLiteral("plotOkButton"));
    dayScrollBar_->setAccessibleName(QStringLiteral("Small change: the current day"));
    lifeScrollBar_->setAccessibleName(QStringLiteral("Large change: through the life"));
    for (QScrollBar *b : {dayScrollBar_, lifeScrollBar_}) {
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
        const QSignalBlocker b1(dayScrollBar_), b2(lifeScrollBar_);
        dayScrollBar_->setRange(DayBarMinimum, DayBarMaximum);
        dayScrollBar_->setSingleStep(1);
        dayScrollBar_->setPageStep(10);
        dayScrollBar_->setValue(1);
        lifeScrollBar_->setRange(0, 32767);
        lifeScrollBar_->setSingleStep(50);
        lifeScrollBar_->setPageStep(365);
        lifeScrollBar_->setValue(0);
    }
    for (QWidget *w :
         std::initializer_list<QWidget *> {searchButton_, stopSearchButton_, dayScrollBar_,
                                           lifeScrollBar_, printButton_, okButton_})
        w->hide();

    connect(dayScrollBar_, &QScrollBar::valueChanged, this,
            [this](int v) { handle([&] { chart_.dayBarChanged(v); }); });
    connect(lifeScrollBar_, &QScrollBar::valueChanged, this,
            [this](int v) { handle([&] { chart_.lifeBarChanged(v); }); });
    connect(searchButton_, &QPushButton::clicked, this, &PlotView::tripleSearch);
    connect(stopSearchButton_, &QPushButton::clicked, this, &PlotView::stopSearch);
    connect(printButton_, &QPushButton::clicked, this, &PlotView::printRequested);
    connect(okButton_, &QPushButton::clicked, this, &PlotView::leaveRequested);

    searchTimer_.setSingleShot(true);
    searchTimer_.setTimerType(Qt::PreciseTimer);
    connect(&searchTimer_, &QTimer::timeout, this, &PlotView::searchTick);

    // The chart as a picture. The keys work wherever the focus is in the
    // window, but only while the actions are enabled: in this view.
    copyChartAction_ = new QAction(QStringLiteral("&Copy chart"), area);
    copyChartAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    saveChartAction_ = new QAction(QStringLiteral("&Save chart as..."), area);
    saveChartAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    chartMenuKey_ = new QAction(area);
    copyChartAction_->setObjectName(QStringLiteral("copyChartAction"));
    saveChartAction_->setObjectName(QStringLiteral("saveChartAction"));
    chartMenuKey_->setObjectName(QStringLiteral("chartMenuKey"));
    chartMenuKey_->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    for (QAction *a : {copyChartAction_, saveChartAction_, chartMenuKey_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
        area->addAction(a);
    }
    connect(copyChartAction_, &QAction::triggered, this, &PlotView::copyChart);
    connect(saveChartAction_, &QAction::triggered, this, &PlotView::saveChartAs);
    connect(chartMenuKey_, &QAction::triggered, this, [this] {
        // From the keyboard the menu opens on the current day's marker.
        const QPoint at = area_->toWidget(QRectF(state_.markerX, 188, 1, 1)).topLeft();
        showChartMenu(area_->mapToGlobal(at));
    });
    chartMenu_ = new QMenu(area);
    chartMenu_->setObjectName(QStringLiteral("chartMenu"));
    chartMenu_->addAction(copyChartAction_);
    chartMenu_->addAction(saveChartAction_);
    area->installEventFilter(this);

    static const bool Factory = [] {
        QAccessible::installFactory(chartFaceAccessible);
        return true;
    }();
    (void)Factory;
    chartFace_ = new QWidget(area);
    chartFace_->setObjectName(QLatin1String(ChartFaceName));
    // It draws nothing and takes no clicks: the chart under it is the area's.
    chartFace_->setAttribute(Qt::WA_TransparentForMouseEvents);
    chartFace_->setFocusPolicy(Qt::NoFocus);
    chartFace_->setAccessibleName(QStringLiteral("Biorhythm chart"));
    chartFace_->hide();
    // The search's result is told through this label: it shows nothing on
    // the panel, but its name changes when a search ends, and a screen
    // reader hears that change.
    searchStatus_ = makePlainLabel(area);
    searchStatus_->setObjectName(QStringLiteral("searchStatus"));
    searchStatus_->setAccessibleName(QStringLiteral("Triple search"));
    searchStatus_->hide();
    for (auto *b : {static_cast<FocusBar *>(dayScrollBar_), static_cast<FocusBar *>(lifeScrollBar_)})
        b->setValueText([this, b](int position) { return barDate(b, position); });
}

QString PlotView::barDate(const QScrollBar *bar, int position) const
{
    const DayNumber day = bar == dayScrollBar_ ? state_.windowStart + position - 1
                                               : state_.birthDayNumber + position - 1;
    return text(dateText(dayNumberToDate(std::clamp(day, DayNumber {0}, LastDayNumber))));
}

void PlotView::refreshAccessibleTexts()
{
    if (chartFace_->isHidden())
        return;
    tell(dayScrollBar_, QAccessible::DescriptionChanged,
         QStringLiteral("Current day: %1").arg(barDate(dayScrollBar_, dayScrollBar_->value())));
    tell(lifeScrollBar_, QAccessible::DescriptionChanged,
         QStringLiteral("Place in life: %1").arg(barDate(lifeScrollBar_, lifeScrollBar_->value())));
    const QString description =
            QStringLiteral("Born %1. Chart from %2 (Start) to %3 (End). Current day %4, %5: "
                           "physical cycle %6, "
                           "emotional cycle %7, intellectual cycle %8.")
                    .arg(text(dateText(dayNumberToDate(state_.birthDayNumber))),
                         text(dateText(dayNumberToDate(state_.windowStart))),
                         text(dateText(dayNumberToDate(state_.windowEnd))), dayPanel_[0]->text(),
                         dayPanel_[1]->text(), dayPanel_[2]->text(), dayPanel_[3]->text(),
                         dayPanel_[4]->text());
    tell(chartFace_, QAccessible::DescriptionChanged, description);
}

ChartPictureSource PlotView::pictureSource() const
{
    ChartPictureSource s;
    s.birth = birth_;
    s.state = state_;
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
    if (!copyChartAction_->isEnabled())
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
    if (!saveChartAction_->isEnabled())
        return;
    // Taken now, before the dialog: the chart is saved as it was asked for.
    const ChartPictureSource source = pictureSource();
    if (saveFolder_.isEmpty() || !QDir(saveFolder_).exists()) {
        saveFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (saveFolder_.isEmpty() || !QDir(saveFolder_).exists())
            saveFolder_ = QDir::homePath();
    }
    const QString proposed =
            QDir(saveFolder_).filePath(proposedChartFileName(birth_, state_.windowStartDate));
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
    if (!copyChartAction_->isEnabled())
        return;
    chartMenu_->popup(globalPos);
}

bool PlotView::inChart(const QPoint &areaPos) const
{
    const double x = areaPos.x() * area_->logicalPerPixelX();
    const double y = areaPos.y() * area_->logicalPerPixelY();
    return !(x >= ControlsSectionLeft && y > ControlsSectionTop);
}

void PlotView::setPictureActions(bool on)
{
    for (QAction *a : {copyChartAction_, saveChartAction_, chartMenuKey_})
        a->setEnabled(on);
}

template<class F> void PlotView::handle(F &&f)
{
    ++handlerDepth_;
    f();
    if (--handlerDepth_ == 0) {
        area_->showDrawing();
        refreshAccessibleTexts();
    }
}

void PlotView::setup(const QFont &labelFont, const QFont &buttonFont)
{
    static const double Tops[5] = {84, 98, 126, 154, 182};
    for (int i = 0; i < 5; ++i) {
        dayPanel_[i]->setFont(labelFont);
        area_->place(dayPanel_[i], QRectF(480, Tops[i], 144, 14));
    }
    for (QPushButton *b : {searchButton_, stopSearchButton_, printButton_, okButton_})
        b->setFont(buttonFont);
    area_->place(searchButton_, QRectF(488, 210, 128, 21));
    area_->place(stopSearchButton_, QRectF(488, 210, 128, 21));
    area_->place(dayScrollBar_, QRectF(528, 259, 96, 14));
    area_->place(lifeScrollBar_, QRectF(528, 280, 96, 14));
    area_->place(printButton_, QRectF(558, 312, 64, 21));
    area_->place(okButton_, QRectF(484, 312, 64, 21));
    area_->place(chartFace_, QRectF(0, 0, ControlsSectionLeft, LogicalBottom));
    area_->place(searchStatus_, QRectF(488, 232, 1, 1));
}

void PlotView::enter(DayNumber birthDay, DayNumber startDay)
{
    searchState_ = Search::Idle;
    chart_.enter(birthDay, startDay);
    {
        // The bars still stand where the last visit left them. Until the
        // first paint draws the chart they must already stand on the start
        // day, or a move that comes first is measured from a stale position.
        const QSignalBlocker b1(dayScrollBar_), b2(lifeScrollBar_);
        lifeScrollBar_->setRange(0, chart_.lifeBarMaximum());
        dayScrollBar_->setValue(state_.currentDay - state_.windowStart + 1);
        lifeScrollBar_->setValue(state_.currentDay - state_.birthDayNumber + 1);
    }
    for (QWidget *w : std::initializer_list<QWidget *> {searchButton_, dayScrollBar_,
                                                        lifeScrollBar_, okButton_, printButton_})
        w->show();
    for (QLabel *l : dayPanel_)
        l->show();
    printButton_->setEnabled(true);
    okButton_->setEnabled(true);
    dayScrollBar_->setFocus();
    chartFace_->show();
    searchStatus_->show();
    setPictureActions(true);
}

void PlotView::paint(const CalendarDate &birth, double baseFontSize)
{
    ++handlerDepth_;
    paintPlotFrame(area_->canvas(), birth, baseFontSize);
    chart_.drawChart();
    --handlerDepth_;
    birth_ = birth;
    baseFontSize_ = baseFontSize;
    refreshAccessibleTexts();
}

void PlotView::leave()
{
    for (QWidget *w :
         std::initializer_list<QWidget *> {printButton_, okButton_, searchButton_,
                                           stopSearchButton_, dayScrollBar_, lifeScrollBar_})
        w->hide();
    for (QLabel *l : dayPanel_)
        l->hide();
    chartFace_->hide();
    searchStatus_->hide();
    setPictureActions(false);
    chartMenu_->hide();
}

bool PlotView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == area_ && event->type() == QEvent::ContextMenu) {
        // A right click on the chart, or on the day panel's labels, which
        // pass it on; the bars and buttons have menus or none of their own.
        auto *e = static_cast<QContextMenuEvent *>(event);
        if (copyChartAction_->isEnabled() && e->reason() != QContextMenuEvent::Keyboard
            && inChart(e->pos())) {
            showChartMenu(e->globalPos());
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress
        && (watched == dayScrollBar_ || watched == lifeScrollBar_)) {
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
    dayScrollBar_->setValue(position);
}
int PlotView::dayBar() const
{
    return dayScrollBar_->value();
}
void PlotView::setLifeBar(int position)
{
    lifeScrollBar_->setValue(position);
}
void PlotView::setDayPanel(int item, const std::string &text)
{
    static const char *const Roles[5] = {"Current weekday", "Current date", "Physical cycle state",
                                         "Emotional cycle state", "Intellectual cycle state"};
    const QString shown = QString::fromStdString(text);
    dayPanel_[item]->setText(shown);
    // A screen reader hears what the panel says, not just what it is for.
    dayPanel_[item]->setAccessibleName(
            QStringLiteral("%1: %2").arg(QLatin1String(Roles[item]), shown));
}

void PlotView::escape()
{
    if (searchState_ == Search::Running)
        stopSearchButton_->click();
    else if (okButton_->isEnabled())
        okButton_->click();
}

void PlotView::stopSearch()
{
    if (searchState_ == Search::Running)
        searchState_ = Search::Stopping;
}

Search PlotView::searchState() const
{
    if (searchState_ == Search::Idle && area_->paintGate().swallowsNextPaint())
        return Search::Finished;
    return searchState_;
}

void PlotView::tripleSearch()
{
    if (searchState_ == Search::Running)
        return;
    searchState_ = Search::Running;
    searchButton_->hide();
    stopSearchButton_->show();
    stopSearchButton_->setFocus();
    printButton_->setEnabled(false);
    okButton_->setEnabled(false);
    setPictureActions(false);
    area_->paintGate().holdForSearch();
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
    if (searchState_ != Search::Running) {
        finishSearch(SearchEnd::Stopped);
        return;
    }
    bool goOn = true;
    handle([&] { goOn = tripleSearchStep(state_, *this); });
    if (!goOn || searchState_ != Search::Running) {
        const int row = state_.currentDay - state_.windowStart + 1;
        const bool found = row >= 0 && row < CycleTableRows
                && tripleDay(state_.table, row) != TripleKind::None;
        finishSearch(searchState_ != Search::Running ? SearchEnd::Stopped
                             : found                 ? SearchEnd::Found
                                                     : SearchEnd::Limit);
        return;
    }
    passClock_.start();
    searchTimer_.start(searchPauseMs_);
}

void PlotView::finishSearch(SearchEnd why)
{
    searchTimer_.stop();
    searchState_ = Search::Idle;
    area_->paintGate().swallowNextPaint();
    stopSearchButton_->hide();
    searchButton_->show();
    printButton_->setEnabled(true);
    okButton_->setEnabled(true);
    setPictureActions(true);

    // Where the search stopped and why, for a screen reader: the status
    // label's new name is announced, and the search button, which takes the
    // focus now, carries the same words.
    const int row = state_.currentDay - state_.windowStart + 1;
    QString reason;
    switch (why) {
    case SearchEnd::Stopped:
        reason = QStringLiteral("Stop Search was pressed");
        break;
    case SearchEnd::Found:
        switch (tripleDay(state_.table, row)) {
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
        reason = state_.currentDay <= state_.birthDayNumber
                ? QStringLiteral("the birth date is reached")
                : QStringLiteral("the last day of the calendar is reached");
        break;
    }
    const CalendarDate day = dayNumberToDate(state_.currentDay);
    lastSearchResult_ =
            QStringLiteral("Triple search %1 on %2, %3: %4.")
                    .arg(why == SearchEnd::Found ? QStringLiteral("found")
                                                 : QStringLiteral("stopped"),
                         text(WeekdayName[weekdayOf(day)]), text(dateText(day)), reason);
    tell(searchButton_, QAccessible::DescriptionChanged, lastSearchResult_);
    // Told even when two searches in a row end alike.
    searchStatus_->setAccessibleName(QString());
    tell(searchStatus_, QAccessible::NameChanged, lastSearchResult_);
    searchButton_->setFocus();
    emit searchFinished();
}

} // namespace kel
