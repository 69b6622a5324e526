// SPDX-License-Identifier: GPL-3.0-or-later
// The main window. It composes the views, the date editor, the plot view, the
// toolbar and the files; the computing is done by the layers below.
#pragma once

#include "calendar/dateeditor.h"
#include "startup/recentlist.h"
#include "startup/settingsfile.h"
#include "window/printflow.h"

#include <QDate>
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QScreen;

namespace kel {

class ClientArea;
class DateEditorPanel;
class FramePlacement;
struct Handlers;
class AboutBox;
class ClientView;
class HelpWindow;
class IdleView;
class InformationView;
class PlotView;
class Toolbar;

// What the client area shows: the idle picture or one of the three views.
enum class View { Idle, Information, Dates, Plot };
constexpr std::size_t ViewCount = 4;

struct StartupOptions
{
    QString programDir;    // where the data files are; default: the program's folder
    QString userConfigDir; // default: the per-user configuration folder
    QDate today;           // default: the system date
    std::optional<bool> programDirWritable; // default: found out
    bool quitOnExit = true;                 // Exit ends the application (tests keep it running)
    // What answers in place of the dialogs and the print system; none: the
    // real ones. They must outlive the window.
    const Handlers *handlers = nullptr;
};

class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(StartupOptions options = {});
    ~MainWindow() override;

    // Endings asked from outside the window (main.cpp).
    // Exit for an ending asked from outside (a terminating signal): no
    // message box holds the end up, a save that fails is told on standard
    // error.
    void exitUnattended();
    // Writes the settings file as Exit does and goes on running (the
    // session's request to save, before a logout that may still be
    // cancelled); a failure is told on standard error.
    void saveForSession();
    // Writes the settings file as Exit does when the process is ending under
    // the window (the display gone): nothing of the window is touched.
    void saveAsProcessEnds();

    // The commands of the menus, the toolbar and the views' buttons, as
    // tests call them.
    void openDates();
    void openPlot();
    void openInformation();
    // Writes the settings file and ends the program.
    void exitProgram();
    // The date view's OK: takes the dates if they are in order.
    void confirmDates();
    void showHelpContents();
    void showAbout();
    void printInformation();
    void printChart();
    // Makes recent birth date i the birth date, as its menu entry does.
    void applyRecentBirthDate(int i);
    // Files the current birth date into the recent list under its text, as
    // OK does once the dates are taken.
    void fileBirthDateInRecentList(const std::string &text);

    // Makes the date the birth date as the date view's fields would before
    // OK: the caption and the recent list change only when it is confirmed.
    void setBirthDate(const CalendarDate &birth);

    // What the window shows and holds, read-only. The dates are those in the
    // date view's fields while it is up.
    const DatePair &dates() const;
    View currentView() const { return currentView_; }
    // Fitted to the window once it has first painted or a view has opened;
    // the smallest size is set by then too.
    double baseFontSize() const { return baseFontSize_; }
    const RecentList &recentList() const { return recent_; }
    ClientArea *clientArea() const { return client_; }
    PlotView *plotView() const { return plot_; }
    HelpWindow *help() const { return help_; }
    AboutBox *about() const { return about_; }
    SettingsFile &settingsFile() { return settings_; }
    // Set when Exit has written the settings file.
    bool exited() const { return exited_; }
    // The base font for a window of this size: a tenth of its width in twips
    // over 80, made smaller where its text would not fit a row of the client
    // area (the window less the menu bar).
    double baseFontFor(QSize window) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    ClientView &view(View v) const { return *views_[static_cast<std::size_t>(v)]; }
    // Closes the view that is up (unless it is the one asked for) and opens
    // the other on the dates shown.
    void showView(View next);
    // The smallest client area the layout holds in: every button caption in
    // its button.
    QSize smallestClientSize() const;
    // An upper bound of smallestClientSize from the font's size alone (no
    // font loaded), for a screen of this resolution.
    QSize largestSmallestClientSize(const QScreen *screen) const;
    // Sets the window's smallest size to the layout's, once.
    void setSmallestSize();
    // The smallest size and the views' fonts, which the idle view does not
    // show: once, after the first paint or before a view first opens.
    void fitLateFonts();
    void createMenus();
    void createControls();
    void createShortcuts();
    void escapeKey();
    void printKey();
    // The date view's OK has handed these on.
    void takeConfirmedDates(const DatePair &dates);
    void placeControls();
    void placeOnScreen();
    // Works the base font out again from the window's size; true when it changed.
    bool fitFontToWindow();
    void setCaption();
    void paintHandler();
    void setMenusVisible(bool visible);
    void refreshRecentMenu();
    void exit();
    void writeSettings();
    int twipsToPixels(double twips) const;

    // The dates the window is on; the date view has its own while it is up.
    DatePair dates_;
    View currentView_ = View::Idle;
    double baseFontSize_ = 9;
    QString programDir_;
    RecentList recent_;

    ClientArea *client_ = nullptr;
    QMenu *viewMenu_ = nullptr;
    QMenu *helpMenu_ = nullptr;
    QAction *changeDatesAction_ = nullptr;
    QAction *plotAction_ = nullptr;
    QAction *informationAction_ = nullptr;
    QAction *recentSeparator_ = nullptr;
    std::array<QAction *, RecentList::Size> recentDateActions_ {};
    QAction *exitSeparator_ = nullptr;
    QAction *exitAction_ = nullptr;
    QAction *helpContentsAction_ = nullptr;
    QAction *aboutSeparator_ = nullptr;
    QAction *aboutAction_ = nullptr;

    StartupOptions options_;
    const Handlers &handlers_;
    // The printer picked from the list last, offered first the next time.
    RememberedChoice lastPrinterChoice_;
    SettingsFile settings_;
    HelpWindow *help_ = nullptr;
    AboutBox *about_ = nullptr;
    bool exited_ = false;
    // No one may be at the screen: messages about the save go to standard
    // error instead of a message box.
    bool unattended_ = false;
    // The views, by their View; the idle view is the window's own, the others
    // belong to the client area.
    std::unique_ptr<IdleView> idle_;
    DateEditorPanel *editor_ = nullptr;
    PlotView *plot_ = nullptr;
    std::array<ClientView *, ViewCount> views_ {};
    double logicalDpi_ = 96;
    FramePlacement *placement_ = nullptr;
    Toolbar *toolbar_ = nullptr;
    // The icon theme's icon has been asked for (once, after the first paint).
    bool themeIconAsked_ = false;
    // The menu bar's height as the window was made, with its menus shown.
    int menuHeight_ = 0;
    bool smallestSizeSet_ = false;
    // The base font has been fitted and the views have their fonts; until
    // then resizes only place the toolbar.
    bool lateFontsFitted_ = false;
};

} // namespace kel
