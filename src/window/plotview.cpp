// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/plotview.h"

#include "drawing/logicalspace.h"
#include "drawing/viewlayouts.h"
#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/language.h"
#include "window/largetextlabel.h"
#include "window/messages.h"
#include "window/plaintext.h"
#include "window/plottexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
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

// The chart is a drawing on the client area; for a screen reader it is one
// object of its own, with the role of a chart.
const char *const AccessibleChartName = "kel_chart";

// Sets a text for screen readers. Setting it tells them of the change
// itself, once; an event of our own on top would have it read twice.
void setAccessibleText(QWidget *w, QAccessible::Event what, const QString &text)
{
    if (what == QAccessible::NameChanged) {
        if (w->accessibleName() != text)
            w->setAccessibleName(text);
    } else if (w->accessibleDescription() != text) {
        w->setAccessibleDescription(text);
    }
}

// A name told again although it did not change (a second search that ends
// as the first did is news too): once, as a change of the name.
void repeatAccessibleName(QWidget *w, const QString &text)
{
    if (w->accessibleName() != text) {
        w->setAccessibleName(text);
        return;
    }
    QAccessibleEvent e(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

// What each row of the day panel is, as a screen reader names it.
const char *const DayPanelRoles[DayPanelItems] = {
        QT_TRANSLATE_NOOP("kel::PlotView", "Current weekday"),
        QT_TRANSLATE_NOOP("kel::PlotView", "Current date"),
        QT_TRANSLATE_NOOP("kel::PlotView", "Physical cycle state"),
        QT_TRANSLATE_NOOP("kel::PlotView", "Emotional cycle state"),
        QT_TRANSLATE_NOOP("kel::PlotView", "Intellectual cycle state")};

QString dayPanelRole(int item)
{
    return QCoreApplication::translate("kel::PlotView", DayPanelRoles[item]);
}

// The font, made smaller where needed, in which every sample fits width pixels.
QFont fontToFit(const QFont &font, const QStringList &samples, double width)
{
    double widest = 0;
    for (const QString &s : samples)
        widest = std::max(widest, QFontMetricsF(font).horizontalAdvance(s));
    if (widest <= width || widest <= 0)
        return font;
    QFont smaller = font;
    smaller.setPointSizeF(font.pointSizeF() * width / widest);
    for (int i = 0; i < 8; ++i) {
        double w = 0;
        for (const QString &s : samples)
            w = std::max(w, QFontMetricsF(smaller).horizontalAdvance(s));
        if (w <= width)
            break;
        smaller.setPointSizeF(smaller.pointSizeF() * 0.97);
    }
    return smaller;
}

QAccessibleInterface *accessibleChartFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QWidget") && object
        && object->objectName() == QLatin1String(AccessibleChartName))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Chart);
    return nullptr;
}

} // namespace

PlotView::PlotView(ClientArea *area, const Handlers &handlers)
    : QObject(area), area_(area), handlers_(handlers), chart_(area->canvas())
{
    makeDayPanel();
    makeButtonsAndBars();
    describeControls();
    setUpBars();
    hideButtonsAndBars();
    connectControls();
    setUpSearchTimer();
    makePictureActions();
    makeScreenReaderObjects();
}

void PlotView::makeDayPanel()
{
    for (int i = 0; i < DayPanelItems; ++i) {
        dayPanel_[i] = new LargeTextLabel(area_);
        dayPanel_[i]->setObjectName(QStringLiteral("dayPanel%1").arg(i));
        dayPanel_[i]->setAlignment(Qt::AlignCenter);
        dayPanel_[i]->setAutoFillBackground(true);
        QPalette p = dayPanel_[i]->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::white);
        dayPanel_[i]->setPalette(p);
        dayPanel_[i]->setAccessibleName(dayPanelRole(i));
        dayPanel_[i]->hide();
    }
}

void PlotView::makeButtonsAndBars()
{
    searchButton_ = new QPushButton(tr("Triple &Search"), area_);
    searchButton_->setObjectName(QStringLiteral("searchButton"));
    stopSearchButton_ = new QPushButton(tr("&Stop Search"), area_);
    stopSearchButton_->setObjectName(QStringLiteral("stopSearchButton"));
    dayScrollBar_ = new FocusBar(Qt::Horizontal, area_);
    dayScrollBar_->setObjectName(QStringLiteral("dayBar"));
    lifeScrollBar_ = new FocusBar(Qt::Horizontal, area_);
    lifeScrollBar_->setObjectName(QStringLiteral("lifeBar"));
    printButton_ = new QPushButton(tr("&Print"), area_);
    printButton_->setObjectName(QStringLiteral("plotPrintButton"));
    okButton_ = new QPushButton(tr("&OK"), area_);
    okButton_->setObjectName(QStringLiteral("plotOkButton"));
}

void PlotView::describeControls()
{
    searchButton_->setToolTip(tr("Walks the current day on until all three cycles "
                                 "are high, low or critical together (Alt+S)"));
    stopSearchButton_->setToolTip(
            tr("Stops the triple search at the day it has reached (Alt+S, Esc)"));
    dayScrollBar_->setToolTip(tr("Moves the current day through the chart (Left, "
                                 "Right: a day; Page Up, Page Down: ten days)"));
    lifeScrollBar_->setToolTip(tr("Moves the chart through the life (Left, Right: "
                                  "50 days; Page Up, Page Down: 365 days)"));
    okButton_->setToolTip(tr("Closes the chart (Alt+O, Esc)"));
    printButton_->setToolTip(tr("Prints the days of the chart (Alt+P, Ctrl+P)"));
    //: What a screen reader calls the bar that moves the current day
    dayScrollBar_->setAccessibleName(tr("Small change: the current day"));
    //: What a screen reader calls the bar that moves the chart through the life
    lifeScrollBar_->setAccessibleName(tr("Large change: through the life"));
}

void PlotView::setUpBars()
{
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
        dayScrollBar_->setSingleStep(DayBarArrow);
        dayScrollBar_->setPageStep(DayBarPage);
        dayScrollBar_->setValue(window_.dayBarPosition());
        lifeScrollBar_->setRange(LifeBarMinimum, LifeBarLayoutMaximum);
        lifeScrollBar_->setSingleStep(LifeBarArrow);
        lifeScrollBar_->setPageStep(LifeBarPage);
        lifeScrollBar_->setValue(window_.lifeBarPosition());
    }
}

void PlotView::hideButtonsAndBars()
{
    for (QWidget *w :
         std::initializer_list<QWidget *> {searchButton_, stopSearchButton_, dayScrollBar_,
                                           lifeScrollBar_, printButton_, okButton_})
        w->hide();
}

void PlotView::connectControls()
{
    connect(dayScrollBar_, &QScrollBar::valueChanged, this,
            [this](int v) { apply(window_.moveDayBar(v)); });
    connect(lifeScrollBar_, &QScrollBar::valueChanged, this,
            [this](int v) { apply(window_.moveLifeBar(v)); });
    connect(searchButton_, &QPushButton::clicked, this, &PlotView::tripleSearch);
    connect(stopSearchButton_, &QPushButton::clicked, this, &PlotView::stopSearch);
    connect(printButton_, &QPushButton::clicked, this, &PlotView::printRequested);
    connect(okButton_, &QPushButton::clicked, this, &PlotView::leaveRequested);
}

void PlotView::setUpSearchTimer()
{
    searchTimer_.setSingleShot(true);
    searchTimer_.setTimerType(Qt::PreciseTimer);
    connect(&searchTimer_, &QTimer::timeout, this, &PlotView::searchTick);
}

void PlotView::makePictureActions()
{
    // The chart as a picture. The keys work wherever the focus is in the
    // window, but only while the actions are enabled: in this view.
    copyChartAction_ = new QAction(tr("&Copy chart"), area_);
    copyChartAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    saveChartAction_ = new QAction(tr("&Save chart as..."), area_);
    saveChartAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    chartMenuKey_ = new QAction(area_);
    copyChartAction_->setObjectName(QStringLiteral("copyChartAction"));
    saveChartAction_->setObjectName(QStringLiteral("saveChartAction"));
    chartMenuKey_->setObjectName(QStringLiteral("chartMenuKey"));
    chartMenuKey_->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    for (QAction *a : {copyChartAction_, saveChartAction_, chartMenuKey_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        a->setEnabled(false);
        area_->addAction(a);
    }
    connect(copyChartAction_, &QAction::triggered, this, &PlotView::copyChart);
    connect(saveChartAction_, &QAction::triggered, this, &PlotView::saveChartAs);
    connect(chartMenuKey_, &QAction::triggered, this, [this] {
        // From the keyboard the menu opens on the current day's marker.
        const QPoint at = area_->toWidget(QRectF(markerX(state()), 188, 1, 1)).topLeft();
        showChartMenu(area_->mapToGlobal(at));
    });
    chartMenu_ = new QMenu(area_);
    chartMenu_->setObjectName(QStringLiteral("chartMenu"));
    chartMenu_->addAction(copyChartAction_);
    chartMenu_->addAction(saveChartAction_);
    area_->installEventFilter(this);
}

void PlotView::makeScreenReaderObjects()
{
    static const bool Factory = [] {
        QAccessible::installFactory(accessibleChartFactory);
        return true;
    }();
    (void)Factory;
    accessibleChart_ = new QWidget(area_);
    accessibleChart_->setObjectName(QLatin1String(AccessibleChartName));
    // It draws nothing and takes no clicks: the chart under it is the area's.
    accessibleChart_->setAttribute(Qt::WA_TransparentForMouseEvents);
    accessibleChart_->setFocusPolicy(Qt::NoFocus);
    //: What a screen reader calls the chart
    accessibleChart_->setAccessibleName(tr("Biorhythm chart"));
    accessibleChart_->hide();
    // The search's result is told through this label: it shows nothing on
    // the panel, but its name changes when a search ends, and a screen
    // reader hears that change.
    searchStatus_ = makePlainLabel(area_);
    searchStatus_->setObjectName(QStringLiteral("searchStatus"));
    //: What a screen reader calls the status that tells how a search ended
    searchStatus_->setAccessibleName(tr("Triple search"));
    searchStatus_->hide();
    for (auto *b : {static_cast<FocusBar *>(dayScrollBar_), static_cast<FocusBar *>(lifeScrollBar_)})
        b->setValueText([this, b](int position) { return barDate(b, position); });
}

QString PlotView::barDate(const QScrollBar *bar, int position) const
{
    const PlotState &s = state();
    const DayNumber day =
            bar == dayScrollBar_ ? s.windowStart + position - 1 : s.birthDayNumber + position - 1;
    return localDateText(dayNumberToDate(std::clamp(day, DayNumber {0}, LastDayNumber)));
}

void PlotView::refreshAccessibleTexts()
{
    if (accessibleChart_->isHidden())
        return;
    const PlotState &s = state();
    //: The day bar's description for a screen reader; %1 a date
    setAccessibleText(dayScrollBar_, QAccessible::DescriptionChanged,
                      tr("Current day: %1").arg(barDate(dayScrollBar_, dayScrollBar_->value())));
    //: The life bar's description for a screen reader; %1 a date
    setAccessibleText(lifeScrollBar_, QAccessible::DescriptionChanged,
                      tr("Place in life: %1").arg(barDate(lifeScrollBar_, lifeScrollBar_->value())));
    //: The chart as a screen reader describes it: %1 the birth date, %2 and %3
    //: the chart's first and last day, %4 and %5 the current day's weekday and
    //: date, %6 to %8 the cycles' states as the day panel shows them
    const QString description =
            tr("Born %1. Chart from %2 (Start) to %3 (End). Current day %4, %5: "
               "physical cycle %6, "
               "emotional cycle %7, intellectual cycle %8.")
                    // The birth date as kept, as the caption and the printout
                    // name it: a February 29 kept in a common year has a day
                    // number that reads back as March 1.
                    .arg(localDateText(birth_), localDateText(s.windowStartDate),
                         localDateText(dayNumberToDate(s.windowEnd)), dayPanel_[0]->text(),
                         dayPanel_[1]->text(), dayPanel_[2]->text(), dayPanel_[3]->text(),
                         dayPanel_[4]->text());
    setAccessibleText(accessibleChart_, QAccessible::DescriptionChanged, description);
}

ChartPictureSource PlotView::pictureSource() const
{
    ChartPictureSource s;
    s.birth = birth_;
    s.state = state();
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
    kel::saveChartAs(area_->window(), handlers_, pictureSource(), &saveFolder_);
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

void PlotView::apply(const Change &change)
{
    chart_.draw(state(), change);
    area_->showDrawing();
    showControls();
}

void PlotView::showControls()
{
    {
        const QSignalBlocker b1(dayScrollBar_), b2(lifeScrollBar_);
        lifeScrollBar_->setRange(LifeBarMinimum, window_.lifeBarMaximum());
        dayScrollBar_->setValue(window_.dayBarPosition());
        lifeScrollBar_->setValue(window_.lifeBarPosition());
    }
    const auto texts = localDayPanelTexts(state());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QString &shown = texts[i];
        dayPanel_[i]->setShownText(shown);
        // A screen reader hears what the panel says, not just what it is
        // for, and only when it says something new.
        //: A row of the day panel for a screen reader: %1 what the row is,
        //: %2 what it shows
        setAccessibleText(dayPanel_[i], QAccessible::NameChanged,
                          tr("%1: %2").arg(dayPanelRole(static_cast<int>(i)), shown));
    }
    refreshAccessibleTexts();
}

void PlotView::setFonts(const QFont &labelFont, const QFont &buttonFont)
{
    dayPanelFont_ = labelFont;
    for (int i = 0; i < DayPanelItems; ++i) {
        dayPanel_[i]->setFont(labelFont);
        dayPanelSamples_[static_cast<std::size_t>(i)] = dayPanelSamples(i);
        const QRectF box(DayPanelLeft, DayPanelRowTops[i], DayPanelWidth, 14);
        // Fitted again on every resize while the row shows: the font keeps
        // its points while the area's units change. A hidden row is fitted
        // when the view opens; every size tried loads one more font, which
        // a start that shows the idle view has no use for.
        area_->place(dayPanel_[i], [this, i, box] {
            if (!dayPanel_[i]->isHidden())
                fitDayPanelRow(i);
            return box;
        });
    }
    for (QPushButton *b : {searchButton_, stopSearchButton_, printButton_, okButton_})
        b->setFont(buttonFont);
    area_->place(searchButton_, QRectF(488, 210, 128, 21));
    area_->place(stopSearchButton_, QRectF(488, 210, 128, 21));
    area_->place(dayScrollBar_, QRectF(528, 259, 96, 14));
    area_->place(lifeScrollBar_, QRectF(528, 280, 96, 14));
    area_->place(printButton_, QRectF(558, 312, 64, 21));
    area_->place(okButton_, QRectF(484, 312, 64, 21));
    area_->place(accessibleChart_, QRectF(0, 0, ControlsSectionLeft, LogicalBottom));
    area_->place(searchStatus_, QRectF(488, 232, 1, 1));
}

void PlotView::fitDayPanelRow(int i)
{
    // A row whose longest word in the window's language is wider than the
    // row shows all its words a little smaller (in English a two-digit day
    // of September is).
    dayPanel_[i]->setFont(fontToFit(dayPanelFont_, dayPanelSamples_[static_cast<std::size_t>(i)],
                                    DayPanelWidth / area_->logicalPerPixelX()));
}

void PlotView::open(const DatePair &dates)
{
    chart_.setTexts(localChartTexts());
    area_->canvas().setBackground(ChartBackground);
    const CalendarDate &birth = dates.birth;
    const DayNumber startDay = dateToDayNumber(dates.start);
    searchState_ = Search::Idle;
    // Kept as the date, not its day number: a February 29 kept in a common
    // year is named as the caption names it.
    birth_ = birth;
    // Drawn by the paint request that follows; the bars stand on the start
    // day at once, so that a move that comes first is measured from it.
    window_.enter(dateToDayNumber(birth), startDay);
    for (QWidget *w : std::initializer_list<QWidget *> {searchButton_, dayScrollBar_,
                                                        lifeScrollBar_, okButton_, printButton_})
        w->show();
    for (int i = 0; i < DayPanelItems; ++i) {
        fitDayPanelRow(i);
        dayPanel_[i]->show();
    }
    printButton_->setEnabled(true);
    okButton_->setEnabled(true);
    dayScrollBar_->setFocus();
    accessibleChart_->show();
    searchStatus_->show();
    setPictureActions(true);
    showControls();
}

void PlotView::paint(Canvas &canvas, const DatePair &dates, double baseFontSize)
{
    const CalendarDate &birth = dates.birth;
    paintPlotFrame(canvas, baseFontSize, localPlotFrameTexts(birth));
    chart_.drawChart(state());
    birth_ = birth;
    baseFontSize_ = baseFontSize;
    if (window_.lifeBarLags()) {
        // A full redraw puts the life bar back on the current day; the bar
        // is a widget, set after the paint, not from within it.
        QMetaObject::invokeMethod(
                this,
                [this] {
                    window_.catchUpLifeBar();
                    showControls();
                },
                Qt::QueuedConnection);
    }
}

void PlotView::close()
{
    for (QWidget *w :
         std::initializer_list<QWidget *> {printButton_, okButton_, searchButton_,
                                           stopSearchButton_, dayScrollBar_, lifeScrollBar_})
        w->hide();
    for (LargeTextLabel *l : dayPanel_)
        l->hide();
    accessibleChart_->hide();
    searchStatus_->hide();
    setPictureActions(false);
    chartMenu_->hide();
    area_->canvas().setBackground(paletteColour(PaletteColour::White));
    area_->canvas().clear();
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

void PlotView::escape()
{
    if (searchState_ == Search::Running)
        stopSearchButton_->click();
    else if (okButton_->isEnabled())
        okButton_->click();
}

bool PlotView::pressPrint()
{
    if (!printButton_->isVisible() || !printButton_->isEnabled())
        return false;
    printButton_->click();
    return true;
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
    stepPauseClock_.start();
    searchTimer_.start(searchPauseMs_);
}

void PlotView::searchTick()
{
    // The pause is measured on a steady clock; a timer that fires early is
    // simply armed again for the rest.
    const qint64 left = searchPauseMs_ - stepPauseClock_.elapsed();
    if (searchPauseMs_ > 0 && left > 0) {
        searchTimer_.start(static_cast<int>(left));
        return;
    }
    if (searchState_ != Search::Running) {
        finishSearch(SearchEnd::Stopped);
        return;
    }
    // The step goes through the day bar, as a click on it would: its
    // change runs the same move, and whoever watches the bar sees the step.
    dayScrollBar_->setValue(window_.searchStepPosition());
    if (!window_.searchGoesOn() || searchState_ != Search::Running) {
        const bool found = window_.currentTriple() != TripleKind::None;
        finishSearch(searchState_ != Search::Running ? SearchEnd::Stopped
                             : found                 ? SearchEnd::Found
                                                     : SearchEnd::Limit);
        return;
    }
    stepPauseClock_.start();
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
    const PlotState &s = state();
    QString reason;
    switch (why) {
    case SearchEnd::Stopped:
        //: Why a triple search ended: the user stopped it
        reason = tr("Stop Search was pressed");
        break;
    case SearchEnd::Found:
        switch (window_.currentTriple()) {
        case TripleKind::High:
            //: Why a triple search ended: it found such a day
            reason = tr("all three cycles are high");
            break;
        case TripleKind::Low:
            //: Why a triple search ended: it found such a day
            reason = tr("all three cycles are low");
            break;
        case TripleKind::Critical:
            //: Why a triple search ended: it found such a day
            reason = tr("all three cycles are critical");
            break;
        case TripleKind::None:
            break;
        }
        break;
    case SearchEnd::Limit:
        //: Why a triple search ended: it went back as far as it can
        reason = s.currentDay <= s.birthDayNumber ? tr("the birth date is reached")
                                                  //: Why a triple search ended: it went
                                                  //: as far on as it can
                                                  : tr("the last day of the calendar is reached");
        break;
    }
    const CalendarDate day = dayNumberToDate(s.currentDay);
    //: A screen reader is told how a search ended: %1 the weekday and %2 the
    //: date of the day it ended on, %3 why it ended
    lastSearchResult_ = (why == SearchEnd::Found ? tr("Triple search found on %1, %2: %3.")
                                                 //: As above, for a search that found nothing
                                                 : tr("Triple search stopped on %1, %2: %3."))
                                .arg(weekdayNameText(weekdayOf(day)), localDateText(day), reason);
    setAccessibleText(searchButton_, QAccessible::DescriptionChanged, lastSearchResult_);
    // Told even when two searches in a row end alike.
    repeatAccessibleName(searchStatus_, lastSearchResult_);
    searchButton_->setFocus();
    emit searchFinished();
}

} // namespace kel
