// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/mainwindow.h"

#include "drawing/chart.h"
#include "drawing/logicalspace.h"
#include "drawing/viewlayouts.h"
#include "files/datafile.h"
#include "print/chartprintout.h"
#include "print/infoprint.h"
#include "startup/datafolder.h"
#include "window/aboutbox.h"
#include "window/adjustbar.h"
#include "window/artwork.h"
#include "window/clientarea.h"
#include "window/dateeditorpanel.h"
#include "window/helpwindow.h"
#include "window/idleview.h"
#include "window/informationview.h"
#include "window/language.h"
#include "window/messages.h"
#include "window/plotview.h"
#include "window/printflow.h"
#include "window/screenplace.h"
#include "window/toolbar.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <cstdio>

namespace kel {

namespace {

// The buttons of the date editor and the plot view; the information view's
// two have a font of their own (informationview.cpp).
QFont editorAndPlotButtonFont()
{
    QFont f = layoutFont(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

// The captions of fixed points whose buttons follow the area, with their
// buttons' logical widths. Measured in English and in the window's language,
// whichever is wider: the plot view's buttons may still show the English texts.
struct ButtonCaption
{
    const char *context;
    const char *text;
    double logicalWidth;
};
constexpr ButtonCaption ButtonCaptions[] = {
        {"kel::PlotView", QT_TRANSLATE_NOOP("kel::PlotView", "Triple &Search"), 128},
        {"kel::PlotView", QT_TRANSLATE_NOOP("kel::PlotView", "&Stop Search"), 128},
        {"kel::InformationView", "&Print", 64},
        {"kel::DateEditorPanel", "&OK", 48}};
// Room for a button's bevel and margins on both sides.
constexpr double ButtonPadding = 14;

// The folder of the data files unless a test names another.
QString programFolder(const StartupOptions &o)
{
    return o.programDir.isEmpty() ? findDataFolder().path : o.programDir;
}

} // namespace

MainWindow::MainWindow(StartupOptions options)
    : options_(std::move(options)),
      handlers_(options_.handlers ? *options_.handlers : Handlers::real()),
      settings_(programFolder(options_),
                options_.userConfigDir.isEmpty() ? SettingsFile::defaultUserFolder()
                                                 : options_.userConfigDir)
{
    if (options_.programDirWritable)
        settings_.setProgramDirWritableForTest(options_.programDirWritable);
    // Asked at each save: a test may set the fault once the window is up.
    settings_.setSaveFault([this](SettingsFile::SaveStep step, const QString &path) {
        return handlers_.settingsSaveFault ? handlers_.settingsSaveFault(step, path) : 0;
    });
    keepEveryMessageBoxPlain();
    // The drawn icon until the window has first painted: looking the theme's
    // up reads its index, which would delay the first paint.
    setWindowIcon(kel::windowIcon());
    createMenus();
    createControls();
    createShortcuts();
    load();
}

MainWindow::~MainWindow() = default;

void MainWindow::createMenus()
{
    viewMenu_ = menuBar()->addMenu(tr("&View"));
    viewMenu_->setObjectName(QStringLiteral("viewMenu"));
    changeDatesAction_ = viewMenu_->addAction(tr("&Change Dates"), this, [this] { openDates(); });
    changeDatesAction_->setObjectName(QStringLiteral("changeDatesAction"));
    plotAction_ = viewMenu_->addAction(tr("&Plot Bio-Rhythms"), this, [this] { openPlot(); });
    plotAction_->setObjectName(QStringLiteral("plotAction"));
    informationAction_ = viewMenu_->addAction(tr("&Bio-Rhythms Information"), this,
                                              [this] { openInformation(); });
    informationAction_->setObjectName(QStringLiteral("informationAction"));
    recentSeparator_ = viewMenu_->addSeparator();
    recentSeparator_->setObjectName(QStringLiteral("recentSeparator"));
    recentSeparator_->setVisible(false);
    for (int i = 0; i < RecentList::Size; ++i) {
        recentDateActions_[i] =
                viewMenu_->addAction(QString(), this, [this, i] { applyRecentBirthDate(i); });
        recentDateActions_[i]->setObjectName(QStringLiteral("recentDateAction%1").arg(i));
        recentDateActions_[i]->setVisible(false);
    }
    exitSeparator_ = viewMenu_->addSeparator();
    exitSeparator_->setObjectName(QStringLiteral("exitSeparator"));
    exitAction_ = viewMenu_->addAction(tr("E&xit"), this, [this] { exitProgram(); });
    exitAction_->setObjectName(QStringLiteral("exitAction"));

    helpMenu_ = menuBar()->addMenu(tr("&Help"));
    helpMenu_->setObjectName(QStringLiteral("helpMenu"));
    helpContentsAction_ =
            helpMenu_->addAction(tr("&Contents"), this, [this] { showHelpContents(); });
    helpContentsAction_->setObjectName(QStringLiteral("helpContentsAction"));
    helpContentsAction_->setShortcut(QKeySequence(Qt::Key_F1));
    helpContentsAction_->setShortcutContext(Qt::WindowShortcut);
    aboutSeparator_ = helpMenu_->addSeparator();
    aboutSeparator_->setObjectName(QStringLiteral("aboutSeparator"));
    aboutAction_ = helpMenu_->addAction(tr("&About Kelvane"), this, [this] { showAbout(); });
    aboutAction_->setObjectName(QStringLiteral("aboutAction"));
}

void MainWindow::createControls()
{
    client_ = new ClientArea(this);
    setCentralWidget(client_);
    client_->setPaintHandler([this] { paintHandler(); });

    toolbar_ = new Toolbar(client_);
    connect(toolbar_, &Toolbar::changeDatesClicked, this, [this] { openDates(); });
    connect(toolbar_, &Toolbar::plotClicked, this, [this] { openPlot(); });
    connect(toolbar_, &Toolbar::informationClicked, this, [this] { openInformation(); });
    connect(toolbar_, &Toolbar::helpClicked, this, [this] { showHelpContents(); });

    idle_ = std::make_unique<IdleView>(client_, toolbar_,
                                       [this](bool visible) { setMenusVisible(visible); });

    // The information view's and the date view's controls are made when
    // their view first opens.
    auto *information = new InformationView(client_, [this] {
        return dataFileInLanguage(programDir_, QStringLiteral("info.txt"));
    });
    connect(information, &InformationView::leaveRequested, this, [this] { showView(View::Idle); });
    connect(information, &InformationView::printRequested, this, [this] { printInformation(); });

    editor_ = new DateEditorPanel(client_);
    connect(editor_, &DateEditorPanel::datesConfirmed, this,
            [this](const DatePair &confirmed) { takeConfirmedDates(confirmed); });
    connect(editor_, &DateEditorPanel::cancelled, this, [this] { showView(View::Idle); });

    plot_ = new PlotView(client_, handlers_);
    connect(plot_, &PlotView::leaveRequested, this, [this] { showView(View::Idle); });
    connect(plot_, &PlotView::printRequested, this, [this] { printChart(); });

    views_ = {idle_.get(), information, editor_, plot_};
}

void MainWindow::createShortcuts()
{
    // The menus are hidden while a view is up, and with them their items'
    // keys; held by the window as well, F1 and Ctrl+Q work in every view.
    exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    exitAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(helpContentsAction_);
    addAction(exitAction_);
    new QShortcut(QKeySequence(Qt::Key_Escape), this, [this] { escapeKey(); });
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this, [this] { printKey(); });
}

void MainWindow::escapeKey()
{
    view(currentView_).escape();
}

void MainWindow::printKey()
{
    // Ctrl+P is the view's Print button, where the view has one that can
    // be pressed.
    view(currentView_).pressPrint();
}

int MainWindow::twipsToPixels(double twips) const
{
    return kel::twipsToPixels(twips, logicalDpi_);
}

void MainWindow::load()
{
    // The data files stand beside the program.
    programDir_ = QDir(programFolder(options_)).absolutePath() + QLatin1Char('/');

    // The birth date and the recent list from the settings file.
    SettingsFile::Loaded loaded = settings_.load();
    if (const Result locked = settings_.lockForThisRun(); !locked)
        loaded.message +=
                (loaded.message.isEmpty() ? QString() : QStringLiteral("\n\n")) + locked.error();
    dates_.birth = loaded.record.birth;
    recent_.load(loaded.record.recent);
    refreshRecentMenu();

    // The start date is today, never before the birth date.
    const QDate today = options_.today.isValid() ? options_.today : QDate::currentDate();
    dates_.start = {static_cast<std::int16_t>(today.month()),
                    static_cast<std::int16_t>(today.day()),
                    static_cast<std::int16_t>(today.year())};
    if (today.year() > LastYear || today.year() < FirstYear)
        dates_.start = dates_.birth;
    if (dateToDayNumber(dates_.start) < dateToDayNumber(dates_.birth))
        dates_.start = dates_.birth;

    // 90 % of the screen; the base font follows from the window's width
    // once the window is up.
    placeOnScreen();

    // The logical coordinates span the client area; the controls are
    // placed in them. The idle view shows no text, so the views get their
    // fonts once it has first painted (fitLateFonts).
    client_->qtCanvas().setFontFamily(QStringLiteral("Arial"));
    client_->canvas().setBackground(paletteColour(PaletteColour::White));
    toolbar_->place(logicalDpi_);
    client_->installEventFilter(this);

    // The caption, the idle view, and painting on.
    setCaption();
    currentView_ = View::Idle;
    client_->paintGate().resume();

    if (!loaded.message.isEmpty()) {
        const QString text = loaded.message;
        QTimer::singleShot(0, this, [this, text] {
            showMessage(this,
                        {QStringLiteral("Kelvane"), text, MessageIcon::Warning, MessageButtons::Ok},
                        handlers_);
        });
    }
}

void MainWindow::placeOnScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    logicalDpi_ = twipsDpi(screen);
    const QRect available = usableArea(screen);
    const QRect whole = screen ? usableRect(screen->geometry()) : QRect();
    menuHeight_ = menuBar()->sizeHint().height();
    const QSize largest = largestSmallestClientSize(screen) + QSize(0, menuHeight_);
    // The window's outer size, frame included, is 90 % of the screen.
    placement_ = new FramePlacement(
            this,
            [this, whole, available, largest](const QMargins &m) {
                const QSize frame(m.left() + m.right(), m.top() + m.bottom());
                // Measuring the buttons' font costs the first paint a few
                // milliseconds; it waits for the paint unless the smallest
                // size could decide where the window goes (a small screen).
                if (!smallestSizeSet_
                    && mainWindowFrame(whole, available, largest.expandedTo(minimumSize()) + frame)
                            != mainWindowFrame(whole, available, minimumSize() + frame))
                    setSmallestSize();
                return mainWindowFrame(whole, available, minimumSize() + frame);
            },
            true);
    placement_->place();
}

void MainWindow::setSmallestSize()
{
    if (smallestSizeSet_)
        return;
    smallestSizeSet_ = true;
    setMinimumSize(smallestClientSize() + QSize(0, menuHeight_));
}

void MainWindow::fitLateFonts()
{
    if (lateFontsFitted_)
        return;
    lateFontsFitted_ = true;
    setSmallestSize();
    fitFontToWindow();
    placeControls();
}

double MainWindow::baseFontFor(QSize window) const
{
    const double widthTwips = pixelsToTwips(std::max(1, window.width()), logicalDpi_);
    double points = 0.1 * widthTwips / 80;
    // The font follows the window's width, which on a 4:3 screen fills a text
    // row; on a wide screen the rows are lower than the text, and headings and
    // labels would overlap. There the font is made just small enough to fit.
    QFont font = layoutFont(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    const double rowPixels =
            std::max(1, window.height() - menuBar()->sizeHint().height()) * 14.0 / LogicalBottom;
    const double textPixels = QFontMetricsF(font).height();
    if (textPixels > rowPixels && textPixels > 0)
        points *= rowPixels / textPixels;
    return points;
}

bool MainWindow::fitFontToWindow()
{
    const double points = baseFontFor(size());
    if (points == baseFontSize_ && client_->font().pointSizeF() == points)
        return false;
    baseFontSize_ = points;
    QFont windowFont = layoutFont(QStringLiteral("Arial"));
    windowFont.setPointSizeF(baseFontSize_);
    client_->setFont(windowFont);
    client_->canvas().setFontSize(baseFontSize_);
    client_->qtCanvas().setRowFontSize(baseFontSize_);
    return true;
}

QSize MainWindow::smallestClientSize() const
{
    // The button captions are in a font of fixed points while the buttons
    // follow the area: the area must be wide and high enough for the longest
    // caption against its button's logical size (the views' labels and texts
    // follow the area with the base font and fit at any size).
    const QFontMetricsF fm(editorAndPlotButtonFont());
    double width = twipsToPixels(Toolbar::buttonsWidthTwips());
    for (const ButtonCaption &c : ButtonCaptions)
        for (QString text :
             {QString::fromLatin1(c.text), QCoreApplication::translate(c.context, c.text)})
            width = std::max(width,
                             (fm.horizontalAdvance(text.remove(QLatin1Char('&'))) + ButtonPadding)
                                     * LogicalRight / c.logicalWidth);
    // A button is 21 units high; the scroll bars, 14 units, need less.
    const double height = (fm.height() + 8) * LogicalBottom / 21.0;
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize MainWindow::largestSmallestClientSize(const QScreen *screen) const
{
    // What smallestClientSize can come to, without loading the font: no
    // caption's letters are wider than an em on average, nor a line higher
    // than two; a quarter more on the width to be safe.
    constexpr double EmsPerLetter = 1.25;
    constexpr double EmsPerLine = 2;
    const double dpi =
            std::max(logicalDpi_, screen ? usableDpi(screen->logicalDotsPerInchY()) : 96);
    const double em = editorAndPlotButtonFont().pointSizeF() * dpi / 72;
    double width = twipsToPixels(Toolbar::buttonsWidthTwips());
    for (const ButtonCaption &c : ButtonCaptions)
        for (QString text :
             {QString::fromLatin1(c.text), QCoreApplication::translate(c.context, c.text)})
            width = std::max(
                    width,
                    (text.remove(QLatin1Char('&')).size() * EmsPerLetter * em + ButtonPadding)
                            * LogicalRight / c.logicalWidth);
    const double height = (EmsPerLine * em + 8) * LogicalBottom / 21.0;
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

void MainWindow::placeControls()
{
    QFont labelFont = client_->font();
    const QFont buttons = editorAndPlotButtonFont();
    // Placing is by logical rectangles and is redone on every resize.
    toolbar_->place(logicalDpi_);

    for (ClientView *v : views_)
        v->setFonts(labelFont, buttons);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == client_ && !themeIconAsked_) {
        // The fonts the first frame did not need, then the theme's icon where
        // it has one, once the first paint is done.
        themeIconAsked_ = true;
        QTimer::singleShot(0, this, [this] {
            fitLateFonts();
            setWindowIcon(programIcon());
        });
    }
    if (event->type() == QEvent::Resize && watched == client_) {
        // Before the area places its controls for the new size, so that
        // they are placed with the fonts of that size.
        if (lateFontsFitted_ && fitFontToWindow())
            placeControls();
        toolbar_->place(logicalDpi_);
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::setCaption()
{
    //: The first half of the window's caption; %1 is the birth date
    setWindowTitle(tr("Kelvane, Dates:  %1 (Birth), ").arg(localDateText(dates().birth)));
    //: The second half of the window's caption; %1 is the start date
    setWindowTitle(windowTitle() + tr("%1 (Start)").arg(localDateText(dates().start)));
}

void MainWindow::setMenusVisible(bool visible)
{
    viewMenu_->menuAction()->setVisible(visible);
    helpMenu_->menuAction()->setVisible(visible);
    // An empty menu bar takes no room, so the client area grows with it.
    menuBar()->setVisible(visible);
}

void MainWindow::paintHandler()
{
    // The client area's paint gate has let this request through: the view
    // is drawn whole.
    Canvas &c = client_->canvas();
    c.clear();
    view(currentView_).paint(c, dates(), baseFontSize_);
}

void MainWindow::showView(View next)
{
    // Asked for before the window first painted (a test, a queued command).
    fitLateFonts();
    const DatePair shown = dates();
    if (next != currentView_)
        view(currentView_).close();
    currentView_ = next;
    view(next).open(shown);
    client_->requestPaint();
}

void MainWindow::openInformation()
{
    showView(View::Information);
}

void MainWindow::openDates()
{
    showView(View::Dates);
}

void MainWindow::openPlot()
{
    showView(View::Plot);
}

const DatePair &MainWindow::dates() const
{
    return currentView_ == View::Dates ? editor_->dates() : dates_;
}

void MainWindow::setBirthDate(const CalendarDate &birth)
{
    if (currentView_ == View::Dates)
        editor_->setDates({birth, editor_->dates().start});
    else
        dates_.birth = birth;
}

void MainWindow::exitProgram()
{
    toolbar_->hideTip();
    exit();
}

void MainWindow::exitUnattended()
{
    unattended_ = true;
    exitProgram();
}

void MainWindow::saveForSession()
{
    if (exited_)
        return;
    const bool attended = !unattended_;
    unattended_ = true;
    writeSettings();
    unattended_ = !attended;
}

void MainWindow::saveAsProcessEnds()
{
    if (exited_)
        return;
    exited_ = true;
    unattended_ = true;
    writeSettings();
    settings_.unlock();
}

void MainWindow::confirmDates()
{
    // Outside the date view, the window's own dates are checked and taken.
    if (currentView_ != View::Dates)
        editor_->setDates(dates_);
    editor_->confirm();
}

void MainWindow::takeConfirmedDates(const DatePair &dates)
{
    dates_ = dates;
    setCaption();
    fileBirthDateInRecentList(dateText(dates_.birth));
    showView(View::Idle);
}

// The recent entry becomes the birth date (the start date moves up to it if
// it was before); no view opens, the toolbar and the menus stay.
void MainWindow::applyRecentBirthDate(int i)
{
    if (i < 0 || i >= recent_.count())
        return;
    toolbar_->hideTip();
    dates_.birth = recent_.entry(i).date;
    if (dateToDayNumber(dates_.birth) > dateToDayNumber(dates_.start))
        dates_.start = dates_.birth;
    if (!editor_->validateDates(dates_))
        return;
    setCaption();
    fileBirthDateInRecentList(dateText(dates_.birth));
}

void MainWindow::fileBirthDateInRecentList(const std::string &text)
{
    recent_.update(text, dates().birth);
    refreshRecentMenu();
    setCaption();
}

void MainWindow::refreshRecentMenu()
{
    recentSeparator_->setVisible(recent_.count() > 0);
    for (int i = 0; i < RecentList::Size; ++i) {
        const bool used = i < recent_.count();
        // The list keeps its entries under their English texts, which the
        // menu shows in the window's language.
        if (used)
            recentDateActions_[i]->setText(englishTexts()
                                                   ? QString::fromStdString(recent_.caption(i))
                                                   : QStringLiteral("&%1 %2").arg(i + 1).arg(
                                                           localDateText(recent_.entry(i).date)));
        recentDateActions_[i]->setVisible(used);
    }
}

void MainWindow::showHelpContents()
{
    if (!help_)
        help_ = new HelpWindow(this);
    help_->showContents(dataFileInLanguage(programDir_, QStringLiteral("kel.hlp")));
}

void MainWindow::showAbout()
{
    if (!about_)
        about_ = new AboutBox(this);
    about_->showModal();
    activateWindow();
}

void MainWindow::printInformation()
{
    std::vector<std::string> lines;
    if (const Result read =
                readInfoLines(dataFileInLanguage(programDir_, QStringLiteral("info.prt")), &lines);
        !read) {
        showMessage(this, {tr("Print"), read.error(), MessageIcon::Warning, MessageButtons::Ok},
                    handlers_);
        return;
    }
    //: The print job's name in the printer's queue
    runPrintJob(this, handlers_, &lastPrinterChoice_, tr("Kelvane information"),
                QStringLiteral("kelvane-information.pdf"), [&lines](TextPrinter &printer) {
                    return kel::printInformation(printer, lines, languageInUse().locale);
                });
}

void MainWindow::printChart()
{
    if (plot_->searchState() == Search::Running)
        return;
    const PlotState &shown = plot_->state();
    const ChartPrintData data {dates().birth, shown.windowStartDate, shown.windowStart,
                               &shown.table, languageInUse().locale};
    //: The print job's name in the printer's queue; %1 is the birth date
    const QString title = tr("Kelvane chart, %1").arg(localDateText(dates().birth));
    runPrintJob(this, handlers_, &lastPrinterChoice_, title, QStringLiteral("kelvane-chart.pdf"),
                [&data](TextPrinter &printer) { return kel::printChart(printer, data); });
}

void MainWindow::writeSettings()
{
    SettingsRecord record;
    record.birth = dates().birth;
    record.recent = recent_.dates();
    const Result saved = settings_.save(record);
    if (unattended_) {
        const QString said = saved ? saved.notice() : saved.error();
        if (!said.isEmpty()) {
            //: Written to standard error when Kelvane ends unattended: %1 says why the settings could not be saved; %2 is a date
            const QString line = tr("kelvane: %1\nThe birth date in use was %2.\n")
                                         .arg(said, localDateText(dates().birth));
            std::fputs(line.toLocal8Bit().constData(), stderr);
        }
        return;
    }
    if (!saved) {
        showMessage(this,
                    {QStringLiteral("Kelvane"),
                     //: %1 says why the settings could not be saved; %2 is a date
                     tr("%1\n\nThe birth date in use was %2.")
                             .arg(saved.error(), localDateText(dates().birth)),
                     MessageIcon::Critical, MessageButtons::Ok},
                    handlers_);
    } else if (!saved.notice().isEmpty()) {
        showMessage(this,
                    {QStringLiteral("Kelvane"),
                     tr("%1\n\nThe birth date in use was %2.")
                             .arg(saved.notice(), localDateText(dates().birth)),
                     MessageIcon::Warning, MessageButtons::Ok},
                    handlers_);
    }
}

void MainWindow::exit()
{
    if (!exited_) {
        exited_ = true;
        plot_->stopSearch();
        writeSettings();
        settings_.unlock();
    }
    if (options_.quitOnExit) {
        QCoreApplication::quit();
    } else {
        hide();
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    exit();
    event->accept();
}

} // namespace kel
