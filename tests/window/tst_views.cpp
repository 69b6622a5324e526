// SPDX-License-Identifier: GPL-3.0-or-later
// The views on the real main window: switching into each view and back with
// what each one paints, the date editor by mouse and by keyboard alone, the
// confirmation with its date-error box, the information text, help and Exit.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "scrollbarparts.h"
#include "viewcontrols.h"

#include "drawing/logicalspace.h"
#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/dateeditorpanel.h"
#include "window/helpwindow.h"
#include "window/plotview.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

using namespace kel;
using kel::test::actionNamed;
using kel::test::adjustBar;
using kel::test::barPart;
using kel::test::calendarDate;
using kel::test::dateEditor;
using kel::test::dateErrorOkButton;
using kel::test::datesOkButton;
using kel::test::dateTextOf;
using kel::test::fieldLabel;
using kel::test::fieldLabels;
using kel::test::fieldNumbered;
using kel::test::informationOkButton;
using kel::test::informationPrintButton;
using kel::test::informationText;
using kel::test::KelFixture;
using kel::test::menuNamed;
using kel::test::plotWidgets;
using kel::test::PlotWidgets;
using kel::test::recentDateAction;
using kel::test::settingsText;
using kel::test::tipLabelOf;
using kel::test::toolbarOf;
using kel::test::toolButton;
using kel::test::windowCaption;

// The data tables below have CalendarDate columns, and QTest handles a column's type through the
// Qt meta-type system, so the type is declared to it here. The macro specialises a Qt template and
// therefore has to stand at global scope, outside the anonymous namespace and ahead of the first
// addColumn<CalendarDate>.
Q_DECLARE_METATYPE(kel::CalendarDate)

namespace {

// Turns a colour of the program's own palette into an opaque QColor, so that the tests can compare
// it for exact equality with a pixel read from the surface or with a label's palette entry.
QColor palette(PaletteColour n)
{
    const Rgb c = paletteColour(n);
    return QColor(c.r, c.g, c.b);
}

const QColor PaleYellow(255, 255, 224);

// The surface pixel under a logical point of the client area.
QColor pixel(MainWindow &w, double x, double y)
{
    // The point is scaled by the share of the logical area it stands at, so the probes hold at
    // whatever size and screen scaling the window gets: on a surface twice as wide as the logical
    // area, x = 300 reads pixel column 600. The cast truncates. A coordinate equal to LogicalRight
    // or LogicalBottom would give an index one past the image, so probes have to stay below them.
    const QImage &s = w.clientArea()->surface();
    return s.pixelColor(static_cast<int>(x * s.width() / LogicalRight),
                        static_cast<int>(y * s.height() / LogicalBottom));
}

// Whether any surface pixel inside the logical rectangle passes the test.
template<class Pred> bool anyPixel(MainWindow &w, const QRectF &logical, Pred pred)
{
    // For thin lines and text, whose exact pixel depends on the scaling. Both ends of the range
    // are included: at one pixel per unit, a rectangle at (500, 97) of size 2 by 2 covers columns
    // 500 to 502 and rows 97 to 99, nine pixels. Positions outside the surface are skipped, so a
    // rectangle may reach over the edge, and one wholly outside gives false.
    const QImage &s = w.clientArea()->surface();
    const double sx = pixelsPerUnitX(s.width()), sy = pixelsPerUnitY(s.height());
    for (int y = static_cast<int>(logical.top() * sy); y <= static_cast<int>(logical.bottom() * sy);
         ++y)
        for (int x = static_cast<int>(logical.left() * sx);
             x <= static_cast<int>(logical.right() * sx); ++x)
            if (x >= 0 && y >= 0 && x < s.width() && y < s.height() && pred(s.pixelColor(x, y)))
                return true;
    return false;
}

// Lets the window serve its paint requests: none pending and the surface at
// the client area's device size (a view switch resizes the area), twice in a
// row so that a resize queued behind the first paint is served too.
bool painted(MainWindow &w)
{
    // Counts settled rounds in a row; an unsettled one puts it back to 0, so a paint request or a
    // resize arriving late starts the count afresh. With 200 rounds and 5 ms of waiting after each
    // unfinished one, the function gives up after roughly a second and returns false, which
    // callers turn into a failure with QVERIFY.
    int settled = 0;
    for (int i = 0; i < 200 && settled < 2; ++i) {
        QCoreApplication::processEvents();
        // Widget sizes are in device-independent pixels while the surface is in device pixels,
        // hence the factor: an area of 640 by 350 at a ratio of 1.5 needs a surface of 960 by 525.
        const QSize device = w.clientArea()->size() * w.clientArea()->devicePixelRatioF();
        settled = !w.clientArea()->paintPending() && w.clientArea()->surface().size() == device
                ? settled + 1
                : 0;
        if (settled < 2)
            QTest::qWait(5);
    }
    return settled == 2;
}

// One expected pixel: a point in logical units and the colour it must have. The text goes into the
// failure message only and points to a string literal, so nothing has to be freed.
struct Probe
{
    const char *what;
    double x, y;
    QColor colour;
};

// Points of each view's drawing that no text crosses.
QList<Probe> viewProbes(View view)
{
    // The shadow points lie just outside their panel. The information panel spans x 72 to 568 and
    // y 28 to 322, so x = 572 and y = 329 are in the strip beyond its right and bottom edges. The
    // same points are read again after a view closes, when they must be white. The idle view gets
    // an empty list, for which checkProbes has nothing to fail.
    switch (view) {
    case View::Information:
        return {{"information panel", 300, 200, palette(PaletteColour::Blue)},
                {"information panel's shadow at the right", 572, 200,
                 palette(PaletteColour::DarkGrey)},
                {"information panel's shadow at the bottom", 300, 329,
                 palette(PaletteColour::DarkGrey)},
                {"outside the information panel", 30, 200, palette(PaletteColour::White)}};
    case View::Dates:
        return {{"date panel", 245, 230, palette(PaletteColour::Blue)},
                {"date panel's shadow at the right", 396, 150, palette(PaletteColour::DarkGrey)},
                {"date panel's shadow at the bottom", 300, 245, palette(PaletteColour::DarkGrey)},
                {"outside the date panel", 150, 150, palette(PaletteColour::White)}};
    case View::Plot:
        return {{"legend bar", 45, 25, palette(PaletteColour::Black)},
                {"right-hand panel", 615, 240, palette(PaletteColour::Black)},
                {"pale yellow background", 5, 340, PaleYellow}};
    default:
        return {};
    }
}

// Stops at the first wrong probe. As in the other check functions here, a failing QVERIFY2 returns
// from this function only and the calling test runs on; a caller that must not continue has to ask
// QTest::currentTestFailed() afterwards.
void checkProbes(MainWindow &w, const QList<Probe> &probes)
{
    for (const Probe &p : probes)
        QVERIFY2(pixel(w, p.x, p.y) == p.colour,
                 qPrintable(QStringLiteral("%1 at (%2, %3) is %4, not %5")
                                    .arg(QLatin1String(p.what))
                                    .arg(p.x)
                                    .arg(p.y)
                                    .arg(pixel(w, p.x, p.y).name(), p.colour.name())));
}

// A control of the information or the date-changing view by its name, or
// nullptr while its view has never opened.
QWidget *madeControl(MainWindow &w, const QString &name)
{
    return w.findChild<QWidget *>(name);
}

// The controls each view shows; every other client control stays hidden.
// Those of a view not yet opened are nullptr.
QList<QWidget *> viewControls(MainWindow &w, View view)
{
    // Controls that do not exist yet stay in the list as nullptr on purpose, because
    // checkControlsOf uses them to tell a control that was not made from one that is hidden. The
    // idle view has no controls of its own and returns an empty list.
    QList<QWidget *> c;
    switch (view) {
    case View::Information:
        for (const char *name : {"informationText", "informationOkButton", "informationPrintButton"})
            c << madeControl(w, QLatin1String(name));
        break;
    case View::Dates:
        c = {madeControl(w, QStringLiteral("adjustBar")),
             madeControl(w, QStringLiteral("datesOkButton"))};
        for (int field = 1; field <= 6; ++field)
            c << madeControl(w, QStringLiteral("dateFieldLabel%1").arg(field));
        break;
    case View::Plot: {
        const PlotWidgets ui = plotWidgets(w);
        c = {ui.searchButton, ui.dayScrollBar, ui.lifeScrollBar, ui.printButton, ui.okButton};
        for (auto *l : ui.dayPanel)
            c << l;
        break;
    }
    default:
        break;
    }
    return c;
}

QList<QWidget *> allViewControls(MainWindow &w)
{
    // Joins the controls of the three views with those that no view shows merely by being open:
    // the OK of the date-error box, the button that stops a search and the tip label. Since
    // viewControls leaves these out, checkControlsOf demands that they are hidden right after a
    // view has opened.
    QList<QWidget *> all = viewControls(w, View::Information) + viewControls(w, View::Dates)
            + viewControls(w, View::Plot);
    all << madeControl(w, QStringLiteral("dateErrorOkButton")) << plotWidgets(w).stopSearchButton
        << tipLabelOf(w);
    // Views that have not been opened yet contribute nullptr entries, and checkControlsOf calls
    // into each widget of this list.
    all.removeAll(nullptr);
    return all;
}

void checkControlsOf(MainWindow &w, View view)
{
    const QList<QWidget *> shown = viewControls(w, view);
    // This has to come before the loop: allViewControls drops nullptr entries, so a control that
    // was not created would otherwise just be passed over and the check would succeed without it.
    QVERIFY2(!shown.contains(nullptr),
             qPrintable(QStringLiteral("a control of the %1 was not made")
                                .arg(QLatin1String(kel::test::viewName(view)))));
    // Compares in both directions: a control of this view must be visible and one belonging
    // elsewhere must not be. For the idle view the list of shown controls is empty, so whatever
    // controls exist must be hidden. isVisible() also depends on the parents, so the main window
    // itself has to be on screen.
    for (QWidget *c : allViewControls(w))
        QVERIFY2(c->isVisible() == shown.contains(c),
                 qPrintable(QStringLiteral("%1 \"%2\" %3 in the %4")
                                    .arg(QLatin1String(c->metaObject()->className()),
                                         c->accessibleName().isEmpty()
                                                 ? c->property("text").toString()
                                                 : c->accessibleName(),
                                         c->isVisible() ? QStringLiteral("shown")
                                                        : QStringLiteral("hidden"))
                                    .arg(QLatin1String(kel::test::viewName(view)))));
}

void checkIdleView(MainWindow &w)
{
    // The counterpart of checkViewShown. The menus' actions are checked besides the menu bar
    // because an action has a visibility of its own, which does not follow that of the bar: a menu
    // left hidden after a view closed would not show up in the bar's state.
    QCOMPARE(w.currentView(), kel::View::Idle);
    QVERIFY(toolbarOf(w)->isVisible());
    QVERIFY(w.menuBar()->isVisible());
    QVERIFY(menuNamed(w, "viewMenu")->menuAction()->isVisible());
    QVERIFY(menuNamed(w, "helpMenu")->menuAction()->isVisible());
    checkControlsOf(w, View::Idle);
}

void checkViewShown(MainWindow &w, View view)
{
    // Nothing is painted or waited for here, so the check can be made directly after the command
    // that switches the view: the current view, the bars and the controls must all have changed by
    // the time the command returns.
    QCOMPARE(w.currentView(), view);
    QVERIFY(!toolbarOf(w)->isVisible());
    QVERIFY(!menuNamed(w, "viewMenu")->menuAction()->isVisible());
    QVERIFY(!menuNamed(w, "helpMenu")->menuAction()->isVisible());
    QVERIFY(!w.menuBar()->isVisible());
    checkControlsOf(w, view);
}

// A key as the user types it: to whatever has the keyboard focus.
void pressKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // Asking for the focus widget rather than naming one makes lost focus visible as a failure,
    // since the key then goes to the wrong control or there is no target. The application has a
    // focus widget only while one of its windows is active, which is why several tests call
    // qWaitForWindowActive() before pressing keys.
    QWidget *target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the keyboard focus");
    QTest::keyClick(target, key, mods);
}

QColor labelColour(MainWindow &w, int field)
{
    // Read from the label's palette and not from its pixels, so a change of colour is seen at
    // once, without waiting for a paint. The check for plain red directly after the date view
    // opens relies on that.
    return fieldLabel(w, field)->palette().color(QPalette::Window);
}

// The selected field's label light red, every other one blue.
void checkSelection(MainWindow &w, int field)
{
    // On opening the view the selected label is plain red until the first repaint, and this check
    // accepts only light red, so after opening it has to follow painted(). After a click or a key
    // it can be called right away. Going through the six labels also catches an old selection that
    // was not turned back to blue.
    QCOMPARE(dateEditor(w)->currentField(), kel::test::fieldNumbered(field));
    for (int f = 1; f <= 6; ++f)
        QVERIFY2(labelColour(w, f)
                         == palette(f == field ? PaletteColour::LightRed : PaletteColour::Blue),
                 qPrintable(QStringLiteral("label of field %1 is %2 with field %3 selected")
                                    .arg(f)
                                    .arg(labelColour(w, f).name())
                                    .arg(field)));
}

// The six labels show the dates.
void checkLabels(MainWindow &w)
{
    // Fields 1 to 3 are month, day and year of the birth date, fields 4 to 6 the same for the
    // start date. The expected text comes straight from the numbers in the dates, without any
    // check of the calendar, so a Feb 29 in a common year must show as 29 as well.
    const CalendarDate b = w.dates().birth, s = w.dates().start;
    const QStringList expected = {
            QLatin1String(monthAbbrev(b.month)), QString::number(b.day), QString::number(b.year),
            QLatin1String(monthAbbrev(s.month)), QString::number(s.day), QString::number(s.year)};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(fieldLabel(w, i + 1)->text(), expected[i]);
}

// Opens the date-changing view from the menu and lets it paint.
void openDateView(MainWindow &w)
{
    // Returns with the first paint served, so the selected label has already gone from red to
    // light red and checkSelection can be used directly.
    actionNamed(w, "changeDatesAction")->trigger();
    QCOMPARE(w.currentView(), kel::View::Dates);
    QVERIFY(painted(w));
}

// Selects a field by clicking its label.
void clickField(MainWindow &w, int field)
{
    // Sent straight to the label, so it works regardless of where the keyboard focus is, and also
    // while the error box is up. Clicking the field that is already selected is allowed.
    QTest::mouseClick(fieldLabel(w, field), Qt::LeftButton);
    QCOMPARE(dateEditor(w)->currentField(), kel::test::fieldNumbered(field));
}

// Brings the selected field to value with the bar's keys.
void keyTo(MainWindow &w, int value)
{
    // Takes large steps while the distance is at least one page and single steps for the rest.
    // From 1960 to 1975 with a page of ten, the distance 15 gives one PageDown to 1970, and the
    // remaining 5 give five presses of Right. The single step has to be 1 for this to meet the
    // value exactly.
    QScrollBar *bar = adjustBar(w);
    // A value outside the range could not be reached, as the bar stops at its ends. The order of
    // edits matters for this: day 29 in February is accepted only once the year has been set to a
    // leap year.
    QVERIFY2(value >= bar->minimum() && value <= bar->maximum(), "value outside the field's range");
    // The guard ends the loop when the bar does not react to the keys, for instance because it is
    // disabled; the comparison after the loop then reports the value it stopped at.
    for (int guard = 0; bar->value() != value && guard < 1000; ++guard) {
        const int diff = value - bar->value();
        pressKey(std::abs(diff) >= bar->pageStep() ? (diff > 0 ? Qt::Key_PageDown : Qt::Key_PageUp)
                                                   : (diff > 0 ? Qt::Key_Right : Qt::Key_Left));
    }
    QCOMPARE(bar->value(), value);
}

// A text line of the error box (rows from its top-left at column 58) holds
// blue writing: pixels bluer than the yellow around them.
bool blueTextOnRow(MainWindow &w, double row)
{
    // Text cells are 8 units wide and 14 high. Column 58 starts at x = 57 * 8 = 456, and row 9 at
    // y = 8 * 14 = 112. The height is 13 because anyPixel includes the far edge: row 9 then ends
    // at 125, and row 10, which begins at 126, does not count. A fractional row such as 12.5 is a
    // line half a cell further down.
    const QRectF cells(57 * 8, (row - 1) * 14, 14 * 8, 13);
    // The margin of 60 lets softened text edges count as blue, while white and greys, where blue
    // equals red, do not pass.
    return anyPixel(w, cells, [](const QColor &c) { return c.blue() > c.red() + 60; });
}

} // namespace

// Qt Test runs the private slots in the order declared here, and calls a slot whose name ends in
// _data first to fill the rows of the slot with the same name. Each test makes its own KelFixture
// and starts its own main window from it, so no test depends on what an earlier one left behind.
class TestViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    // switching views and what they paint
    void commandOpensItsView_data();
    void commandOpensItsView();
    void informationViewShowsInfoTxt();
    void informationButtonsHaveTheirOwnFont();

    // the date editor
    void enteringTheDateView();
    void clickingALabelSelectsItsField_data();
    void clickingALabelSelectsItsField();
    void fieldKeysMoveTheSelection_data();
    void fieldKeysMoveTheSelection();
    void barKeysChangeTheField_data();
    void barKeysChangeTheField();
    void mouseOnTheBarChangesTheField_data();
    void mouseOnTheBarChangesTheField();
    void barRangePerField_data();
    void barRangePerField();
    void monthAndYearChangesKeepTheDayValid_data();
    void monthAndYearChangesKeepTheDayValid();
    void narrowingTheBarLeavesTheDatesAlone_data();
    void narrowingTheBarLeavesTheDatesAlone();
    void selectingAFieldKeepsFeb29OfACommonYear_data();
    void selectingAFieldKeepsFeb29OfACommonYear();
    void keyboardAloneChangesAndConfirms();

    // the confirmation
    void startBeforeBirthShowsTheErrorBox();
    void labelsWhileTheBoxIsUpChangeNoDate();
    void errorBoxClosesByKeyboard_data();
    void errorBoxClosesByKeyboard();
    void confirmedDatesReachCaptionListAndFile_data();
    void confirmedDatesReachCaptionListAndFile();
    void feb29OfACommonYearSurvivesARestart_data();
    void feb29OfACommonYearSurvivesARestart();

    // help
    void helpOpensTheContents_data();
    void helpOpensTheContents();
    void helpLinksStayInTheDocument();
    void unusableHelpFileIsExplained_data();
    void unusableHelpFileIsExplained();

    // exit
    void exitWritesTheSettingsFromEveryView_data();
    void exitWritesTheSettingsFromEveryView();
};

void TestViews::initTestCase()
{
    // Runs once, before the first test. Numbers and texts formatted through the default locale
    // would otherwise follow the settings of the machine, and the comparisons with fixed strings
    // would depend on them.
    QLocale::setDefault(QLocale::c());
}

// ---------------------------------------------------------------- switching

void TestViews::commandOpensItsView_data()
{
    // The number does double duty: it selects the menu action below, and it is also the index of
    // the matching button on the toolbar, so the two orders have to stay the same.
    QTest::addColumn<int>("command"); // 0 change dates, 1 plot, 2 information: menu item and button
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<View>("view");
    QTest::newRow("View > Change Dates") << 0 << true << View::Dates;
    QTest::newRow("Change Dates button") << 0 << false << View::Dates;
    QTest::newRow("View > Plot Bio-Rhythms") << 1 << true << View::Plot;
    QTest::newRow("Plot button") << 1 << false << View::Plot;
    QTest::newRow("View > Bio-Rhythms Information") << 2 << true << View::Information;
    QTest::newRow("Information button") << 2 << false << View::Information;
}

void TestViews::commandOpensItsView()
{
    QFETCH(int, command);
    QFETCH(bool, fromMenu);
    QFETCH(View, view);

    KelFixture f;
    MainWindow &w = f.start();
    QVERIFY(painted(w));
    // Kept for the end of the visit: opening a view and leaving it with OK, without editing
    // anything, must leave the caption unchanged.
    const QString caption = w.windowTitle();
    checkIdleView(w);

    if (fromMenu)
        (command == 0           ? actionNamed(w, "changeDatesAction")
                 : command == 1 ? actionNamed(w, "plotAction")
                                : actionNamed(w, "informationAction"))
                ->trigger();
    else
        QTest::mouseClick(toolButton(w, command), Qt::LeftButton);
    checkViewShown(w, view);
    // The switch itself asks for the view to be drawn.
    QVERIFY(w.clientArea()->paintPending());
    // The request has to be looked at before this call, because painted() returns only when no
    // paint is pending any more. Resizing the area would not prove it either: the drawing could
    // then be right by luck of another event.
    QVERIFY(painted(w));
    // Without the menu bar and the toolbar the drawing has the whole window.
    QCOMPARE(w.clientArea()->geometry(), w.rect());
    checkProbes(w, viewProbes(view));
    // checkProbes can only return from itself, so without this a wrong drawing would be followed
    // by a row of further failures from the second half of the test.
    if (QTest::currentTestFailed())
        return;

    // The view's own OK brings the idle view back, drawn blank.
    QPushButton *ok = view == View::Information ? informationOkButton(w)
            : view == View::Dates               ? datesOkButton(w)
                                                : plotWidgets(w).okButton;
    QTest::mouseClick(ok, Qt::LeftButton);
    checkIdleView(w);
    QVERIFY(w.clientArea()->paintPending());
    QVERIFY(painted(w));
    // The points that showed the view's panels, shadows and background must be white now, which
    // proves that the idle view clears the surface and does not merely hide the controls. The
    // points outside the panels were white before and have to remain so.
    for (const Probe &p : viewProbes(view))
        QVERIFY2(pixel(w, p.x, p.y) == palette(PaletteColour::White),
                 qPrintable(QStringLiteral("%1 left on the idle view").arg(QLatin1String(p.what))));
    QCOMPARE(w.windowTitle(), caption);

    // And the same view opens again from the idle view.
    if (fromMenu)
        (command == 0           ? actionNamed(w, "changeDatesAction")
                 : command == 1 ? actionNamed(w, "plotAction")
                                : actionNamed(w, "informationAction"))
                ->trigger();
    else
        QTest::mouseClick(toolButton(w, command), Qt::LeftButton);
    // The second opening differs from the first: the controls exist by now, hidden since the view
    // was left, and have to be shown again.
    checkViewShown(w, view);
    QVERIFY(painted(w));
    checkProbes(w, viewProbes(view));
}

void TestViews::informationViewShowsInfoTxt()
{
    KelFixture f;
    MainWindow &w = f.start();
    QFile file(f.path("info.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The text box returns its lines separated by a bare line feed, so a file with carriage
    // returns has to be brought to the same form first: "A\r\nB" becomes "A\nB". The line breaks
    // would otherwise make the comparison fail although the text is right.
    const QString expected =
            QString::fromUtf8(file.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Guards the comparison itself: with an empty or wrong file in the fixture, an equally empty
    // text box would pass.
    QVERIFY(expected.startsWith(QStringLiteral("BIORHYTHMS")));

    QTest::mouseClick(toolButton(w, 2), Qt::LeftButton);
    checkViewShown(w, View::Information);
    QCOMPARE(informationText(w)->toPlainText(), expected);
    QVERIFY(informationText(w)->isReadOnly());
    QCOMPARE(informationText(w)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Typing into it changes nothing.
    QTest::keyClicks(informationText(w), QStringLiteral("xyz"));
    QTest::keyClick(informationText(w), Qt::Key_Delete);
    QTest::keyClick(informationText(w), Qt::Key_Backspace);
    QCOMPARE(informationText(w)->toPlainText(), expected);
    // The text box stands on the blue panel, within it.
    QVERIFY(painted(w));
    const QRect box = informationText(w)->geometry();
    // In logical units the panel runs from x 72 to 568 and from y 28 to 322. toWidget() brings it
    // to the widget coordinates in which the text box reports its geometry. The paint is served
    // beforehand because the view switch resizes the area and the positions are final only after
    // that.
    const QRect panel = w.clientArea()->toWidget(QRectF(72, 28, 496, 294));
    QVERIFY2(panel.contains(box),
             qPrintable(QStringLiteral("box %1,%2 %3x%4")
                                .arg(box.x())
                                .arg(box.y())
                                .arg(box.width())
                                .arg(box.height())));
}

void TestViews::informationButtonsHaveTheirOwnFont()
{
    KelFixture f;
    MainWindow &w = f.start();
    actionNamed(w, "informationAction")->trigger();
    checkViewShown(w, View::Information);
    for (QPushButton *b : {informationOkButton(w), informationPrintButton(w)}) {
        // font() returns the font that was asked for and not the one the system found for it, so
        // the check does not need Arial to be installed.
        const QFont font = b->font();
        QVERIFY2(font.family() == QLatin1String("Arial") && font.pointSizeF() == 9 && font.bold(),
                 qPrintable(QStringLiteral("%1: %2 %3 pt, bold %4")
                                    .arg(b->text(), font.family())
                                    .arg(font.pointSizeF())
                                    .arg(font.bold())));
    }
    // The ampersand belongs to the expected text: it makes the following letter the button's Alt
    // shortcut.
    QCOMPARE(informationOkButton(w)->text(), QStringLiteral("&OK"));
    QCOMPARE(informationPrintButton(w)->text(), QStringLiteral("&Print"));
}

// ---------------------------------------------------------------- date editor

void TestViews::enteringTheDateView()
{
    KelFixture f;
    MainWindow &w = f.start(QDate(2026, 12, 22));
    // Needed for the check of the focus widget further down, which is null until the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(painted(w));
    // The mouse is used here in place of openDateView, since that helper serves the paint and the
    // plain red of the selected label would be gone before it could be seen.
    QTest::mouseClick(toolButton(w, 0), Qt::LeftButton);

    // On entering, field 4 (the start month) is selected and its label red;
    // the repaint that follows turns it light red.
    QCOMPARE(dateEditor(w)->currentField(), kel::DateField::StartMonth);
    QCOMPARE(labelColour(w, 4), palette(PaletteColour::Red));
    for (int f = 1; f <= 6; ++f)
        if (f != 4)
            QCOMPARE(labelColour(w, f), palette(PaletteColour::Blue));
    QVERIFY(painted(w));
    checkSelection(w, 4);
    // What the user sees: white text on the label's colour.
    const QImage label = fieldLabel(w, 4)->grab().toImage();
    QCOMPARE(label.pixelColor(1, 1), palette(PaletteColour::LightRed));
    QCOMPARE(fieldLabel(w, 4)->palette().color(QPalette::WindowText), QColor(Qt::white));

    // The birth date is the one the fixture's default settings hold, and the start date is the day
    // handed to start().
    const QStringList texts = {"Mar", "15", "1960", "Dec", "22", "2026"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(fieldLabel(w, i + 1)->text(), texts[i]);
    QScrollBar *bar = adjustBar(w);
    QCOMPARE(bar->minimum(), 1);
    QCOMPARE(bar->maximum(), 12);
    QCOMPARE(bar->value(), 12);
    QVERIFY(bar->isEnabled());
    QVERIFY(datesOkButton(w)->isEnabled());
    QVERIFY(!dateErrorOkButton(w)->isVisible());
    QCOMPARE(QApplication::focusWidget(), bar);

    // Each time the view opens, it starts on field 4 again.
    clickField(w, 2);
    // Nothing was edited and the start date is after the birth date, so OK confirms and leaves the
    // view. The label that was selected must lose its colour at that point, as the next opening
    // selects another one.
    QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
    QCOMPARE(w.currentView(), kel::View::Idle);
    QCOMPARE(labelColour(w, 2), palette(PaletteColour::Blue));
    QVERIFY(painted(w));
    actionNamed(w, "changeDatesAction")->trigger();
    QCOMPARE(dateEditor(w)->currentField(), kel::DateField::StartMonth);
    QCOMPARE(labelColour(w, 4), palette(PaletteColour::Red));
    QCOMPARE(labelColour(w, 2), palette(PaletteColour::Blue));
    QCOMPARE(bar->value(), 12);
}

void TestViews::clickingALabelSelectsItsField_data()
{
    QTest::addColumn<int>("label");
    // The loop counts labels from 0 while fields count from 1, so label 3 is field 4. That field
    // is already selected on entering the view, which makes this row the case of clicking the
    // current selection.
    for (int k = 0; k < 6; ++k)
        QTest::newRow(qPrintable(
                QStringLiteral("label %1 selects field %2%3")
                        .arg(k)
                        .arg(k + 1)
                        .arg(k == 3 ? QStringLiteral(", the one already selected") : QString())))
                << k;
}

void TestViews::clickingALabelSelectsItsField()
{
    QFETCH(int, label);
    KelFixture f;
    MainWindow &w = f.start(QDate(2000, 6, 15));
    openDateView(w);
    // A copy taken before the click, so that the comparisons below show whether selecting a field
    // wrote anything to the dates.
    const DatePair before = w.dates();

    QTest::mouseClick(fieldLabel(w, label + 1), Qt::LeftButton);
    checkSelection(w, label + 1);
    // The bar now adjusts the clicked field; nothing in the dates moved.
    const AdjustBarRange expected = adjustBarRangeFor(w.dates(), fieldNumbered(label + 1));
    QCOMPARE(adjustBar(w)->minimum(), expected.minimum);
    QCOMPARE(adjustBar(w)->maximum(), expected.maximum);
    QCOMPARE(adjustBar(w)->value(), fieldValue(before, fieldNumbered(label + 1)));
    QCOMPARE(w.dates().birth, before.birth);
    QCOMPARE(w.dates().start, before.start);
    checkLabels(w);
    // A label takes no focus from the bar, so the keys go on working.
    QCOMPARE(QApplication::focusWidget(), adjustBar(w));
    // A repaint keeps the selection.
    w.clientArea()->requestPaint();
    QVERIFY(painted(w));
    checkSelection(w, label + 1);
}

void TestViews::fieldKeysMoveTheSelection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // A step of 0 stands for combinations that must be swallowed or ignored: the selection, the
    // bar's value and the focus have to stay as they are.
    QTest::addColumn<int>("step"); // +1 next field, -1 previous, 0 none

    QTest::newRow("Tab: next") << int(Qt::Key_Tab) << int(Qt::NoModifier) << 1;
    QTest::newRow("Enter: next") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    QTest::newRow("keypad Enter: next") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
    // Shift+Tab can arrive as Backtab or as Tab with the Shift modifier, depending on the
    // platform, so both forms have to move the selection back.
    QTest::newRow("Shift+Tab (Backtab): previous")
            << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << -1;
    QTest::newRow("Shift+Tab (Tab with Shift): previous")
            << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << -1;
    QTest::newRow("Ctrl+Tab: nothing") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Shift+Enter: nothing") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << 0;
    // Unmodified, this key would move the bar from June to July. The comparison of the bar's value
    // with the untouched dates in the loop catches that.
    QTest::newRow("Ctrl+Right: nothing, not even a step")
            << int(Qt::Key_Right) << int(Qt::ControlModifier) << 0;
    QTest::newRow("Ctrl+Shift+Tab: nothing")
            << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 0;
}

void TestViews::fieldKeysMoveTheSelection()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, step);

    KelFixture f;
    MainWindow &w = f.start(QDate(2000, 6, 15));
    QVERIFY(QTest::qWaitForWindowActive(&w));
    openDateView(w);
    const DatePair before = w.dates();
    QCOMPARE(QApplication::focusWidget(), adjustBar(w));

    // Seven presses walk all the way round (6 -> 1 and 1 -> 6) and one on.
    int field = 4;
    // Starting from field 4, steps forward visit 5, 6, 1, 2, 3, 4, 5 and steps back visit 3, 2, 1,
    // 6, 5, 4, 3, so both wraps are crossed. With a step of 0 the field remains 4 through the
    // seven presses.
    for (int n = 0; n < 7; ++n) {
        pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // indexOf() counts from 0 and the field numbers here from 1, hence the 1 added at the end.
        field = indexOf(step > 0           ? nextField(fieldNumbered(field))
                                : step < 0 ? previousField(fieldNumbered(field))
                                           : fieldNumbered(field))
                + 1;
        checkSelection(w, field);
        // Ends the walk at the first wrong press; the expected field would run ahead of the real
        // one from there on and the later messages would say nothing new.
        if (QTest::currentTestFailed())
            return;
        // Qt's focus chain did not take the key: the bar still has the focus
        // and adjusts the newly selected field.
        QCOMPARE(QApplication::focusWidget(), adjustBar(w));
        QCOMPARE(adjustBar(w)->value(), fieldValue(before, fieldNumbered(field)));
    }
    QCOMPARE(w.dates().birth, before.birth);
    QCOMPARE(w.dates().start, before.start);
    QCOMPARE(w.currentView(), kel::View::Dates);
}

void TestViews::barKeysChangeTheField_data()
{
    QTest::addColumn<CalendarDate>("birth");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("label");

    // The start date is June 15, 2000 in every row.
    const CalendarDate mid = calendarDate(6, 15, 1960);
    QTest::newRow("birth month: Right, one month on")
            << mid << 1 << int(Qt::Key_Right) << 7 << "Jul";
    QTest::newRow("birth month: Left, one month back")
            << mid << 1 << int(Qt::Key_Left) << 5 << "May";
    QTest::newRow("birth month: PageDown, large step of one month")
            << mid << 1 << int(Qt::Key_PageDown) << 7 << "Jul";
    QTest::newRow("birth month: PageUp, large step back")
            << mid << 1 << int(Qt::Key_PageUp) << 5 << "May";
    QTest::newRow("birth day: Right, one day on") << mid << 2 << int(Qt::Key_Right) << 16 << "16";
    QTest::newRow("birth day: PageDown, five days on")
            << mid << 2 << int(Qt::Key_PageDown) << 20 << "20";
    QTest::newRow("birth day: PageUp, five days back")
            << mid << 2 << int(Qt::Key_PageUp) << 10 << "10";
    QTest::newRow("birth year: Left, one year back")
            << mid << 3 << int(Qt::Key_Left) << 1959 << "1959";
    QTest::newRow("birth year: PageDown, ten years on")
            << mid << 3 << int(Qt::Key_PageDown) << 1970 << "1970";
    QTest::newRow("birth year: PageUp, ten years back")
            << mid << 3 << int(Qt::Key_PageUp) << 1950 << "1950";
    QTest::newRow("start month: Right") << mid << 4 << int(Qt::Key_Right) << 7 << "Jul";
    QTest::newRow("start day: Left") << mid << 5 << int(Qt::Key_Left) << 14 << "14";
    QTest::newRow("start day: PageDown") << mid << 5 << int(Qt::Key_PageDown) << 20 << "20";
    QTest::newRow("start year: Right") << mid << 6 << int(Qt::Key_Right) << 2001 << "2001";
    QTest::newRow("start year: PageUp") << mid << 6 << int(Qt::Key_PageUp) << 1990 << "1990";
    QTest::newRow("start month: Down, one month on") << mid << 4 << int(Qt::Key_Down) << 7 << "Jul";
    QTest::newRow("start month: Up, one month back") << mid << 4 << int(Qt::Key_Up) << 5 << "May";
    QTest::newRow("birth year: Home, the first year")
            << mid << 3 << int(Qt::Key_Home) << 1600 << "1600";
    QTest::newRow("birth year: End, the last year")
            << mid << 3 << int(Qt::Key_End) << 2200 << "2200";
    QTest::newRow("birth day: End, the month's last day")
            << mid << 2 << int(Qt::Key_End) << 30 << "30";
    QTest::newRow("birth month at December: Right stays")
            << calendarDate(12, 15, 1960) << 1 << int(Qt::Key_Right) << 12 << "Dec";
    QTest::newRow("birth day at 1: PageUp stays")
            << calendarDate(6, 1, 1960) << 2 << int(Qt::Key_PageUp) << 1 << "1";
    // A large step that would overshoot is cut at the end of the range and not refused: 28 + 5
    // would be 33, and June ends at 30. In the same way 1605 - 10 would be 1595, and the bar stops
    // at 1600.
    QTest::newRow("birth day 28 of 30: PageDown stops at 30")
            << calendarDate(6, 28, 1960) << 2 << int(Qt::Key_PageDown) << 30 << "30";
    QTest::newRow("birth year 1605: PageUp stops at 1600")
            << calendarDate(6, 15, 1605) << 3 << int(Qt::Key_PageUp) << 1600 << "1600";
}

void TestViews::barKeysChangeTheField()
{
    QFETCH(CalendarDate, birth);
    QFETCH(int, field);
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(QString, label);

    KelFixture f(settingsText(birth));
    MainWindow &w = f.start(QDate(2000, 6, 15));
    QVERIFY(QTest::qWaitForWindowActive(&w));
    openDateView(w);
    clickField(w, field);
    // Copied and changed before the key is pressed, then compared as a whole. A key that set the
    // right field but also disturbed another one, or the other date, fails on these comparisons.
    DatePair expected = w.dates();
    applyFieldValue(expected, fieldNumbered(field), value);

    pressKey(Qt::Key(key));
    QCOMPARE(adjustBar(w)->value(), value);
    QCOMPARE(fieldValue(w.dates(), fieldNumbered(field)), value);
    QCOMPARE(fieldLabel(w, field)->text(), label);
    QCOMPARE(w.dates().birth, expected.birth);
    QCOMPARE(w.dates().start, expected.start);
    checkLabels(w);
    checkSelection(w, field);
}

void TestViews::mouseOnTheBarChangesTheField_data()
{
    QTest::addColumn<int>("field");
    // Holds a QStyle sub-control of the scroll bar as an int, to be turned back when the test asks
    // for that part's rectangle.
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("value");

    // Birth June 15, 1960; start June 15, 2000.
    QTest::newRow("birth year: right arrow, one year on")
            << 3 << int(QStyle::SC_ScrollBarAddLine) << 1961;
    QTest::newRow("birth year: left arrow, one year back")
            << 3 << int(QStyle::SC_ScrollBarSubLine) << 1959;
    QTest::newRow("birth year: trough right of the slider, ten years on")
            << 3 << int(QStyle::SC_ScrollBarAddPage) << 1970;
    QTest::newRow("birth year: trough left of the slider, ten years back")
            << 3 << int(QStyle::SC_ScrollBarSubPage) << 1950;
    QTest::newRow("birth day: trough right, five days on")
            << 2 << int(QStyle::SC_ScrollBarAddPage) << 20;
    QTest::newRow("start month: left arrow") << 4 << int(QStyle::SC_ScrollBarSubLine) << 5;
}

void TestViews::mouseOnTheBarChangesTheField()
{
    QFETCH(int, field);
    QFETCH(int, part);
    QFETCH(int, value);

    KelFixture f(settingsText(calendarDate(6, 15, 1960)));
    MainWindow &w = f.start(QDate(2000, 6, 15));
    openDateView(w);
    clickField(w, field);
    QScrollBar *bar = adjustBar(w);
    const QRect r = barPart(bar, QStyle::SubControl(part));
    // An empty rectangle has no meaningful centre, so the click would land somewhere else on the
    // bar and the wrong part would be tested.
    QVERIFY2(!r.isEmpty(), "no such part on the bar");
    // Press and release follow each other at once, so the repeat that a held button starts does
    // not add a second step. A click in the trough moves by one page and does not jump to the
    // clicked place: ten years from 1960 gives 1970.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, r.center());
    QCOMPARE(bar->value(), value);
    QCOMPARE(fieldValue(w.dates(), fieldNumbered(field)), value);
    checkLabels(w);

    // The mouse confirms too.
    QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
    QCOMPARE(w.currentView(), kel::View::Idle);
    QCOMPARE(w.windowTitle(), kel::test::windowCaption(w.dates().birth, w.dates().start));
    QCOMPARE(fieldValue(w.dates(), fieldNumbered(field)), value);
}

void TestViews::barRangePerField_data()
{
    QTest::addColumn<CalendarDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("smallStep");
    QTest::addColumn<int>("largeStep");
    QTest::addColumn<int>("value");

    // The start date cannot be put into the settings text; it is the day given to start(). The row
    // for February 2100 therefore passes a day of its own, while the others share this one.
    const QDate today(2026, 12, 22);
    QTest::newRow("birth month: 1..12, steps 1 and 1")
            << calendarDate(3, 15, 1960) << today << 1 << 1 << 12 << 1 << 1 << 3;
    QTest::newRow("birth day in January: 1..31, steps 1 and 5")
            << calendarDate(1, 10, 1960) << today << 2 << 1 << 31 << 1 << 5 << 10;
    QTest::newRow("birth day in April: 1..30")
            << calendarDate(4, 10, 1960) << today << 2 << 1 << 30 << 1 << 5 << 10;
    QTest::newRow("birth day in February 1960: 1..29")
            << calendarDate(2, 10, 1960) << today << 2 << 1 << 29 << 1 << 5 << 10;
    // The two century years show both halves of the leap rule: 2000 divides by 400 and has 29 days
    // in February, 1900 divides by 100 but not by 400 and has 28.
    QTest::newRow("birth day in February 2000, leap by 400: 1..29")
            << calendarDate(2, 10, 2000) << today << 2 << 1 << 29 << 1 << 5 << 10;
    QTest::newRow("birth day in February 1900, common by 100: 1..28")
            << calendarDate(2, 10, 1900) << today << 2 << 1 << 28 << 1 << 5 << 10;
    QTest::newRow("birth year: 1600..2200, steps 1 and 10")
            << calendarDate(3, 15, 1960) << today << 3 << 1600 << 2200 << 1 << 10 << 1960;
    QTest::newRow("start month") << calendarDate(3, 15, 1960) << today << 4 << 1 << 12 << 1 << 1
                                 << 12;
    QTest::newRow("start day in December: 1..31")
            << calendarDate(3, 15, 1960) << today << 5 << 1 << 31 << 1 << 5 << 22;
    QTest::newRow("start day in February 2100, common: 1..28")
            << calendarDate(3, 15, 1960) << QDate(2100, 2, 10) << 5 << 1 << 28 << 1 << 5 << 10;
    QTest::newRow("start year") << calendarDate(3, 15, 1960) << today << 6 << 1600 << 2200 << 1
                                << 10 << 2026;
}

void TestViews::barRangePerField()
{
    QFETCH(CalendarDate, birth);
    QFETCH(QDate, today);
    QFETCH(int, field);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, smallStep);
    QFETCH(int, largeStep);
    QFETCH(int, value);

    KelFixture f(settingsText(birth));
    MainWindow &w = f.start(today);
    openDateView(w);
    // Come from a field of another kind, so that the range really changes.
    clickField(w, field % 3 == 0 ? 1 : 3);
    clickField(w, field);
    QScrollBar *bar = adjustBar(w);
    QCOMPARE(bar->minimum(), minimum);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->singleStep(), smallStep);
    QCOMPARE(bar->pageStep(), largeStep);
    QCOMPARE(bar->value(), value);
    QCOMPARE(fieldValue(w.dates(), fieldNumbered(field)), value);
}

void TestViews::monthAndYearChangesKeepTheDayValid_data()
{
    QTest::addColumn<CalendarDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("field");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<CalendarDate>("expected"); // the edited date afterwards
    // Can be smaller than the day in the expected date: Feb 29, 2001 is kept while the bar for the
    // day ends at 28.
    QTest::addColumn<int>("dayMaximum");        // the day bar's maximum then

    const QDate today(2026, 12, 22);
    // A month change cuts the day to the new month's length, and a year change leaves it alone.
    // January 31 to February gives 29 in 1960 and 28 in 1961. The original day is not remembered:
    // one month further on, March gets 29 and not 31 again.
    QTest::newRow("Jan 31, 1960, month to Feb: day 29")
            << calendarDate(1, 31, 1960) << today << 1 << QList<int> {Qt::Key_Right}
            << calendarDate(2, 29, 1960) << 29;
    QTest::newRow("Jan 31, 1960, month on to Mar: day stays 29")
            << calendarDate(1, 31, 1960) << today << 1 << QList<int> {Qt::Key_Right, Qt::Key_Right}
            << calendarDate(3, 29, 1960) << 31;
    QTest::newRow("Jan 31, 1961, month to Feb: day 28")
            << calendarDate(1, 31, 1961) << today << 1 << QList<int> {Qt::Key_Right}
            << calendarDate(2, 28, 1961) << 28;
    QTest::newRow("start Mar 31, 1999, month to Apr: day 30")
            << calendarDate(3, 15, 1960) << QDate(1999, 3, 31) << 4 << QList<int> {Qt::Key_Right}
            << calendarDate(4, 30, 1999) << 30;
    // Only the year moves here, so the day stays 29 although February 2001 has 28 days. The test
    // relies on this as the way to reach a date that is not in the calendar.
    QTest::newRow("Feb 29, 2000, year to 2001: day stays 29")
            << calendarDate(2, 29, 2000) << today << 3 << QList<int> {Qt::Key_Right}
            << calendarDate(2, 29, 2001) << 28;
    QTest::newRow("Feb 29, 2000, year ten back: day stays 29")
            << calendarDate(2, 29, 2000) << today << 3 << QList<int> {Qt::Key_PageUp}
            << calendarDate(2, 29, 1990) << 28;
    QTest::newRow("Feb 29, 1960, year on four: still a leap day")
            << calendarDate(2, 29, 1960) << today << 3
            << QList<int> {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}
            << calendarDate(2, 29, 1964) << 29;
}

void TestViews::monthAndYearChangesKeepTheDayValid()
{
    QFETCH(CalendarDate, birth);
    QFETCH(QDate, today);
    QFETCH(int, field);
    QFETCH(QList<int>, keys);
    QFETCH(CalendarDate, expected);
    QFETCH(int, dayMaximum);

    KelFixture f(settingsText(birth));
    MainWindow &w = f.start(today);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    openDateView(w);
    clickField(w, field);
    for (int k : keys)
        pressKey(Qt::Key(k));
    const CalendarDate &edited = field <= 3 ? w.dates().birth : w.dates().start;
    QCOMPARE(edited, expected);
    checkLabels(w);

    // The day field's bar follows the month and year; selecting it leaves
    // the day as it is, even a Feb 29 in a common year.
    const int dayField = field <= 3 ? 2 : 5;
    clickField(w, dayField);
    QCOMPARE(adjustBar(w)->maximum(), dayMaximum);
    // Leaving the day field is a second chance to lose the day: the bar can show no more than 28
    // while the date holds 29, and the bar's value must not be written back when the selection
    // moves on.
    pressKey(Qt::Key_Tab);
    QCOMPARE(edited, expected);
    checkLabels(w);
}

void TestViews::narrowingTheBarLeavesTheDatesAlone_data()
{
    QTest::addColumn<CalendarDate>("birth");
    // The orders go from a field with large values to one with a smaller range. A scroll bar whose
    // range shrinks pulls its value inside and reports the change: from the year 1960 to the month
    // range 1 to 12 it lands on 12, which would turn January into December if it were taken for an
    // edit.
    QTest::addColumn<QList<int>>("fields"); // clicked in this order

    QTest::newRow("Jan 31, 1960: year field, then month field")
            << calendarDate(1, 31, 1960) << QList<int> {3, 1};
    QTest::newRow("Jan 31, 1960: year field, then day field")
            << calendarDate(1, 31, 1960) << QList<int> {3, 2};
    QTest::newRow("Jan 31, 1960: day field, then month field")
            << calendarDate(1, 31, 1960) << QList<int> {2, 1};
    QTest::newRow("Apr 30, 1960: start year, then birth month and day")
            << calendarDate(4, 30, 1960) << QList<int> {6, 1, 2, 3};
    QTest::newRow("Feb 29, 1960: every field in turn")
            << calendarDate(2, 29, 1960) << QList<int> {1, 2, 3, 4, 5, 6, 3, 2, 1};
}

void TestViews::narrowingTheBarLeavesTheDatesAlone()
{
    QFETCH(CalendarDate, birth);
    QFETCH(QList<int>, fields);

    KelFixture f(settingsText(birth));
    MainWindow &w = f.start(QDate(2000, 6, 15));
    openDateView(w);
    const DatePair before = w.dates();
    for (int field : fields) {
        clickField(w, field);
        // The bar jumps from the old field's value through its new range to
        // the new field's value; none of the values between reach the dates.
        QCOMPARE(w.dates().birth, before.birth);
        QCOMPARE(w.dates().start, before.start);
        // The bar must also arrive at the field's real value and not stay at the end of the new
        // range, where the narrowing left it.
        QCOMPARE(adjustBar(w)->value(), fieldValue(before, fieldNumbered(field)));
        checkLabels(w);
        w.clientArea()->requestPaint();
        QVERIFY(painted(w));
        QCOMPARE(w.dates().birth, before.birth);
    }
    // Leaving the view is checked as well, since confirming must take the dates as they are and
    // not read them back from the bar.
    QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
    QCOMPARE(w.dates().birth, before.birth);
    QCOMPARE(w.dates().start, before.start);
}

void TestViews::selectingAFieldKeepsFeb29OfACommonYear_data()
{
    QTest::addColumn<CalendarDate>("birth"); // in kel.ini
    QTest::addColumn<QDate>("today");        // the start date
    QTest::addColumn<int>("yearField");      // whose Feb 29, 2000 steps back to 1999
    // A number clicks the label of that field and a word presses a key. The starting point is the
    // year field, so "Backtab", "Backtab" from field 3 goes to the birth day and then the birth
    // month, and seven times "Tab" goes through 4, 5, 6, 1, 2, 3 and on to 4.
    QTest::addColumn<QStringList>("steps");  // "1".."6" click that label; Tab, Backtab, Enter

    const CalendarDate leapBirth = calendarDate(2, 29, 2000), earlier = calendarDate(3, 15, 1960);
    const QDate today(2026, 12, 22), leapDay(2000, 2, 29);
    QTest::newRow("click the birth month") << leapBirth << today << 3 << QStringList {"1"};
    QTest::newRow("Shift+Tab to the birth day and on to the month")
            << leapBirth << today << 3 << QStringList {"Backtab", "Backtab"};
    QTest::newRow("click the birth month, then the birth year")
            << leapBirth << today << 3 << QStringList {"1", "3"};
    QTest::newRow("click the birth day, then the birth month")
            << leapBirth << today << 3 << QStringList {"2", "1"};
    QTest::newRow("Tab round all six fields")
            << leapBirth << today << 3
            << QStringList {"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"};
    QTest::newRow("Enter from the birth month on through the day and year")
            << leapBirth << today << 3 << QStringList {"1", "Enter", "Enter"};
    // For the start date the leap day has to be the day the program is started on, and the birth
    // date is an earlier one so that the confirmation at the end passes.
    QTest::newRow("start date: click the start month, then its year")
            << earlier << leapDay << 6 << QStringList {"4", "6"};
    QTest::newRow("start date: Shift+Tab back to the start month, clicks on the day and month")
            << earlier << leapDay << 6 << QStringList {"Backtab", "Backtab", "5", "4"};
}

void TestViews::selectingAFieldKeepsFeb29OfACommonYear()
{
    QFETCH(CalendarDate, birth);
    QFETCH(QDate, today);
    QFETCH(int, yearField);
    QFETCH(QStringList, steps);

    KelFixture f(settingsText(birth));
    MainWindow &w = f.start(today);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    openDateView(w);
    clickField(w, yearField);
    // The one step from 2000 to 1999 makes the Feb 29 of a common year that the remaining steps
    // must not disturb. The comparison below makes sure that the test really starts from it.
    pressKey(Qt::Key_Left);
    const DatePair kept = w.dates();
    QCOMPARE(yearField == 3 ? kept.birth : kept.start, calendarDate(2, 29, 1999));

    for (const QString &step : steps) {
        bool isField = false;
        // toInt() reports through its argument whether the text is a number, so the key names fall
        // through to the branches below.
        const int field = step.toInt(&isField);
        if (isField)
            clickField(w, field);
        else if (step == QLatin1String("Tab"))
            pressKey(Qt::Key_Tab);
        else if (step == QLatin1String("Backtab"))
            pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        else
            pressKey(Qt::Key_Return);
        const QString where = QStringLiteral("after %1, field %2 selected")
                                      .arg(step)
                                      .arg(indexOf(dateEditor(w)->currentField()) + 1);
        QVERIFY2(w.dates().birth == kept.birth && w.dates().start == kept.start, qPrintable(where));
        checkLabels(w);
        // A repaint sets the bar up for the field again.
        w.clientArea()->requestPaint();
        QVERIFY(painted(w));
        // Checked a second time because the bar is set up anew by the repaint, with its maximum of
        // 28 for the day field, and this must not count as an edit either.
        QVERIFY2(w.dates().birth == kept.birth && w.dates().start == kept.start,
                 qPrintable(where + " and a repaint"));
    }
    QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
    checkIdleView(w);
    // The date that is not in the calendar is accepted by OK, and the caption shows it unchanged.
    QCOMPARE(w.windowTitle(), windowCaption(kept.birth, kept.start));
}

void TestViews::keyboardAloneChangesAndConfirms()
{
    KelFixture f; // born March 15, 1960
    MainWindow &w = f.start(QDate(2000, 6, 15));
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(painted(w));
    actionNamed(w, "changeDatesAction")->trigger();
    QVERIFY(painted(w));
    QCOMPARE(QApplication::focusWidget(), adjustBar(w));

    // Start month -> start day -> start year, five large steps back: 1950.
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Return);
    checkSelection(w, 6);
    for (int i = 0; i < 5; ++i)
        pressKey(Qt::Key_PageUp);
    QCOMPARE(w.dates().start, calendarDate(6, 15, 1950));

    // Alt+O is the view's OK: the start is before the birth.
    pressKey(Qt::Key_O, Qt::AltModifier);
    // QTRY is needed since a push button reached by its Alt shortcut shows itself pressed for a
    // moment before it clicks. Space, used for the box's OK below, clicks on the release of the
    // key, so plain QVERIFY is enough there.
    QTRY_VERIFY(dateEditor(w)->dateErrorShown());
    QVERIFY(dateErrorOkButton(w)->isVisible());
    QCOMPARE(QApplication::focusWidget(), dateErrorOkButton(w));
    // The box's OK by the keyboard, and the bar has the keys again.
    pressKey(Qt::Key_Space);
    QVERIFY(!dateEditor(w)->dateErrorShown());
    QVERIFY(!dateErrorOkButton(w)->isVisible());
    QCOMPARE(QApplication::focusWidget(), adjustBar(w));
    checkSelection(w, 6);

    // Five times ten years from 1950 gives 2000, and the single step makes it 2001. The year field
    // is still selected after the box has closed, so no navigation is needed in between.
    for (int i = 0; i < 5; ++i)
        pressKey(Qt::Key_PageDown);
    pressKey(Qt::Key_Right);
    QCOMPARE(w.dates().start, calendarDate(6, 15, 2001));
    // Back to the birth date: year, day, month.
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    checkSelection(w, 3);
    pressKey(Qt::Key_PageDown);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Right);
    QCOMPARE(w.dates().birth, calendarDate(5, 16, 1970));
    checkLabels(w);

    pressKey(Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(w.currentView(), kel::View::Idle);
    checkIdleView(w);
    QCOMPARE(w.windowTitle(),
             QStringLiteral("Kelvane, Dates:  May 16, 1970 (Birth), June 15, 2001 (Start)"));
}

// ---------------------------------------------------------------- confirmation

void TestViews::startBeforeBirthShowsTheErrorBox()
{
    // Born today: the start date is the birth date.
    KelFixture f(settingsText(calendarDate(12, 22, 2026)));
    MainWindow &w = f.start(QDate(2026, 12, 22));
    openDateView(w);
    const QString caption = w.windowTitle();
    clickField(w, 5);
    pressKey(Qt::Key_Left);
    QCOMPARE(w.dates().start, calendarDate(12, 21, 2026));

    QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
    // A refused confirmation keeps the view open and has no effect outside it: the caption stays
    // the same and no date enters the recent list.
    QCOMPARE(w.currentView(), kel::View::Dates);
    QVERIFY(dateEditor(w)->dateErrorShown());
    QVERIFY(!adjustBar(w)->isEnabled());
    QVERIFY(!datesOkButton(w)->isEnabled());
    QVERIFY(dateErrorOkButton(w)->isVisible());
    QVERIFY(dateErrorOkButton(w)->isEnabled());
    QCOMPARE(w.windowTitle(), caption);
    QCOMPARE(w.recentList().count(), 0);
    for (auto *l : fieldLabels(w))
        QVERIFY(l->isVisible());

    // The yellow box at column 55, row 8, 19 by 9 cells, with its shadow,
    // its red border and four lines of blue text; the box's OK stands in it.
    auto checkBox = [&w](const char *when) {
        QVERIFY2(pixel(w, 440, 200) == palette(PaletteColour::Yellow), when);
        QVERIFY2(pixel(w, 575, 105) == palette(PaletteColour::Yellow), when);
        QVERIFY2(pixel(w, 588, 150) == palette(PaletteColour::DarkGrey), when);
        QVERIFY2(pixel(w, 500, 230) == palette(PaletteColour::DarkGrey), when);
        // The border is a thin line, and rounding at the current scaling decides which pixel it
        // falls on. Small patches around the top edge at y = 98 and the left edge at x = 432 are
        // searched instead of single points.
        QVERIFY2(anyPixel(w, QRectF(500, 97, 2, 2),
                          [](const QColor &c) { return c == palette(PaletteColour::Red); }),
                 when);
        QVERIFY2(anyPixel(w, QRectF(431, 160, 2, 2),
                          [](const QColor &c) { return c == palette(PaletteColour::Red); }),
                 when);
        for (double row : {9.0, 10.0, 11.0, 12.5})
            QVERIFY2(blueTextOnRow(w, row),
                     qPrintable(QStringLiteral("%1: no text on row %2").arg(when).arg(row)));
        // The counter-check to the four lines above: on the plain yellow of a lower row the test
        // for blue must find nothing, otherwise it would accept an empty box.
        QVERIFY2(!blueTextOnRow(w, 14), when);
        // The date view stays drawn beside it.
        QVERIFY2(pixel(w, 245, 230) == palette(PaletteColour::Blue), when);
    };
    checkBox("after the confirmation");
    QVERIFY(w.clientArea()
                    ->toWidget(QRectF(432, 98, 152, 126))
                    .contains(dateErrorOkButton(w)->geometry()));

    // A repaint clears the surface and draws the view; the box comes again.
    w.clientArea()->requestPaint();
    QVERIFY(painted(w));
    checkBox("after a repaint");
    QVERIFY(dateEditor(w)->dateErrorShown());
    QVERIFY(!adjustBar(w)->isEnabled());
    QVERIFY(!datesOkButton(w)->isEnabled());

    // The box's OK: box erased with its shadow, bar and OK usable again.
    QTest::mouseClick(dateErrorOkButton(w), Qt::LeftButton);
    QVERIFY(!dateEditor(w)->dateErrorShown());
    QVERIFY(!dateErrorOkButton(w)->isVisible());
    QVERIFY(adjustBar(w)->isEnabled());
    QVERIFY(datesOkButton(w)->isEnabled());
    QCOMPARE(w.currentView(), kel::View::Dates);
    QVERIFY(painted(w));
    auto checkErased = [&w](const char *when) {
        for (QPointF p :
             {QPointF(440, 200), QPointF(575, 105), QPointF(588, 150), QPointF(500, 230)})
            QVERIFY2(pixel(w, p.x(), p.y()) == palette(PaletteColour::White), when);
        // Spans x 430 to 600 and y 96 to 256, which takes in the box, its border and the whole
        // shadow with a small margin, so a leftover edge is found that the four single points
        // would miss. The date panel lies further left and must still be drawn.
        QVERIFY2(!anyPixel(w, QRectF(430, 96, 170, 160),
                           [](const QColor &c) { return c != palette(PaletteColour::White); }),
                 when);
        QVERIFY2(pixel(w, 245, 230) == palette(PaletteColour::Blue), when);
    };
    checkErased("after the box's OK");
    w.clientArea()->requestPaint();
    QVERIFY(painted(w));
    checkErased("after a repaint");
    // The dates are as they were: the user corrects them now.
    QCOMPARE(w.dates().start, calendarDate(12, 21, 2026));
    checkSelection(w, 5);
    // Brings the start date back to December 22. Equal dates are accepted, so this single step is
    // enough for OK to confirm.
    pressKey(Qt::Key_Right);
    QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
    checkIdleView(w);
    QCOMPARE(w.windowTitle(), windowCaption(calendarDate(12, 22, 2026), calendarDate(12, 22, 2026)));
}

void TestViews::labelsWhileTheBoxIsUpChangeNoDate()
{
    KelFixture f(settingsText(calendarDate(12, 22, 2026)));
    MainWindow &w = f.start(QDate(2026, 12, 22));
    openDateView(w);
    clickField(w, 6);
    // Takes the start year to 2025, one year before the birth date, which is what brings up the
    // error box.
    pressKey(Qt::Key_Left);
    QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
    QVERIFY(dateEditor(w)->dateErrorShown());
    const DatePair before = w.dates();

    // Begins with the other date's fields, passes the field already selected and ends on 2, so
    // that the birth day is the field a key on the bar would change in the next step.
    for (int field : {1, 2, 3, 4, 5, 6, 2}) {
        clickField(w, field);
        checkSelection(w, field);
        QVERIFY(!adjustBar(w)->isEnabled());
        QCOMPARE(w.dates().birth, before.birth);
        QCOMPARE(w.dates().start, before.start);
    }
    // The bar takes no keys while it is disabled.
    QTest::keyClick(adjustBar(w), Qt::Key_Right);
    QCOMPARE(w.dates().birth, before.birth);
    QVERIFY(dateEditor(w)->dateErrorShown());
    QVERIFY(pixel(w, 440, 200) == palette(PaletteColour::Yellow));
}

void TestViews::errorBoxClosesByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    // Here the shortcut has to reach the box's OK: the view's own OK is disabled while the box is
    // up.
    QTest::newRow("Alt+O") << int(Qt::Key_O) << int(Qt::AltModifier);
}

void TestViews::errorBoxClosesByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    KelFixture f(settingsText(calendarDate(12, 22, 2026)));
    MainWindow &w = f.start(QDate(2026, 12, 22));
    QVERIFY(QTest::qWaitForWindowActive(&w));
    openDateView(w);
    // Field 4 is selected on entering, so no navigation is needed: one step gives November 22
    // against a birth date of December 22, and Alt+O is refused.
    pressKey(Qt::Key_Left); // the start month back to November
    pressKey(Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(dateEditor(w)->dateErrorShown());
    QCOMPARE(QApplication::focusWidget(), dateErrorOkButton(w));

    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Waits instead of checking at once since the Alt+O row clicks with a short delay; the other
    // keys simply pass on the first look.
    QTRY_VERIFY(!dateEditor(w)->dateErrorShown());
    QVERIFY(!dateErrorOkButton(w)->isVisible());
    QVERIFY(datesOkButton(w)->isEnabled());
    QCOMPARE(w.currentView(), kel::View::Dates);
    // The keys reach the bar again, and the view's OK confirms.
    QCOMPARE(QApplication::focusWidget(), adjustBar(w));
    // Goes through the focus widget, so it also proves that the bar took the focus back. November
    // becomes December, the dates are equal, and the confirmation passes.
    pressKey(Qt::Key_Right);
    QCOMPARE(w.dates().start, calendarDate(12, 22, 2026));
    pressKey(Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(w.currentView(), kel::View::Idle);
}

void TestViews::confirmedDatesReachCaptionListAndFile_data()
{
    QTest::addColumn<CalendarDate>("birth"); // in kel.ini
    // Pairs of a field and its new value in one flat list, worked off in order. An empty list
    // means confirming without any edit.
    QTest::addColumn<QList<int>>("edits");   // field, value, field, value...
    QTest::addColumn<CalendarDate>("newBirth");
    QTest::addColumn<CalendarDate>("newStart");

    QTest::newRow("equal dates pass") << calendarDate(12, 22, 2026) << QList<int> {}
                                      << calendarDate(12, 22, 2026) << calendarDate(12, 22, 2026);
    QTest::newRow("start one day after birth")
            << calendarDate(12, 22, 2026) << QList<int> {2, 21} << calendarDate(12, 21, 2026)
            << calendarDate(12, 22, 2026);
    // The order of the edits for the start date matters: from December 22, 2026 the year goes to
    // 2000 first, then the month to February, and only then is 29 within the day's range. In the
    // year 2026 the bar would end at 28.
    QTest::newRow("both dates changed")
            << calendarDate(3, 15, 1960) << QList<int> {3, 1975, 1, 7, 2, 4, 6, 2000, 4, 2, 5, 29}
            << calendarDate(7, 4, 1975) << calendarDate(2, 29, 2000);
    QTest::newRow("unchanged birth date is filed too")
            << calendarDate(3, 15, 1960) << QList<int> {} << calendarDate(3, 15, 1960)
            << calendarDate(12, 22, 2026);
}

void TestViews::confirmedDatesReachCaptionListAndFile()
{
    QFETCH(CalendarDate, birth);
    QFETCH(QList<int>, edits);
    QFETCH(CalendarDate, newBirth);
    QFETCH(CalendarDate, newStart);

    KelFixture f(settingsText(birth));
    MainWindow &w = f.start(QDate(2026, 12, 22));
    QVERIFY(QTest::qWaitForWindowActive(&w));
    openDateView(w);
    for (int i = 0; i + 1 < edits.size(); i += 2) {
        clickField(w, edits[i]);
        keyTo(w, edits[i + 1]);
    }
    QCOMPARE(w.dates().birth, newBirth);
    QCOMPARE(w.dates().start, newStart);
    // Remembered before OK so that the label which was coloured last can be checked for blue
    // afterwards. Without edits this is field 4, selected on entering.
    const int lastField = indexOf(dateEditor(w)->currentField()) + 1;

    QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
    QVERIFY(!dateEditor(w)->dateErrorShown());
    checkIdleView(w);
    QCOMPARE(labelColour(w, lastField), palette(PaletteColour::Blue));
    QCOMPARE(w.windowTitle(), windowCaption(newBirth, newStart));
    // One confirmation makes one entry, with the birth date as it was confirmed, also when it is
    // the same date the settings file already held.
    QCOMPARE(w.recentList().count(), 1);
    QCOMPARE(w.recentList().entry(0).date, newBirth);
    QVERIFY(recentDateAction(w, 0)->isVisible());
    QCOMPARE(recentDateAction(w, 0)->text(), QStringLiteral("&1 ") + dateTextOf(newBirth));
    QVERIFY(painted(w));
    checkProbes(w, {{"date panel erased", 245, 230, palette(PaletteColour::White)}});

    w.exitProgram();
    QVERIFY(w.exited());
    // The lines hold month, day and year without leading zeros and end in carriage return and line
    // feed: December 22, 2026 is written as 12,22,2026. The date appears on the first two lines,
    // and three lines of zeros follow. The comparison is byte for byte, so line ends and any extra
    // text count too.
    const QByteArray line = QByteArray::number(newBirth.month) + ','
            + QByteArray::number(newBirth.day) + ',' + QByteArray::number(newBirth.year) + "\r\n";
    QCOMPARE(f.readFile("kel.ini"), line + line + "0,0,0\r\n0,0,0\r\n0,0,0\r\n");
}

void TestViews::feb29OfACommonYearSurvivesARestart_data()
{
    // Neither 2000 - 1 = 1999 nor 2000 + 10 = 2010 is a leap year, so both keys leave a Feb 29
    // that the calendar does not have.
    QTest::addColumn<int>("key"); // on the birth year of Feb 29, 2000
    QTest::addColumn<CalendarDate>("birth");
    QTest::newRow("year one back to 1999") << int(Qt::Key_Left) << calendarDate(2, 29, 1999);
    QTest::newRow("year ten on to 2010") << int(Qt::Key_PageDown) << calendarDate(2, 29, 2010);
}

void TestViews::feb29OfACommonYearSurvivesARestart()
{
    QFETCH(int, key);
    QFETCH(CalendarDate, birth);
    const QDate today(2026, 12, 22);
    const CalendarDate start = calendarDate(12, 22, 2026);

    KelFixture f(settingsText(calendarDate(2, 29, 2000)));
    {
        MainWindow &w = f.start(today);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        openDateView(w);
        clickField(w, 3);
        pressKey(Qt::Key(key));
        QCOMPARE(w.dates().birth, birth);
        QCOMPARE(fieldLabel(w, 2)->text(), QStringLiteral("29"));
        QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
        checkIdleView(w);
        QCOMPARE(w.windowTitle(), windowCaption(birth, start));
        w.exitProgram();
        QVERIFY(w.exited());
    }
    const QByteArray line = QByteArray::number(birth.month) + ',' + QByteArray::number(birth.day)
            + ',' + QByteArray::number(birth.year) + "\r\n";
    const QByteArray written = line + line + "0,0,0\r\n0,0,0\r\n0,0,0\r\n";
    QCOMPARE(f.readFile("kel.ini"), written);

    // The next start gives the date back as it was confirmed, says nothing,
    // and writes the same file again.
    MainWindow &again = f.start(today);
    // Gives events queued during the start a chance to run, so that a message raised by one of
    // them is in the fixture's list before that is checked.
    QCoreApplication::processEvents();
    // The text is picked with a condition because front() must not be called on an empty list,
    // which is the expected case.
    QVERIFY2(f.messages.empty(),
             qPrintable(f.messages.empty() ? QString() : f.messages.front().text));
    QCOMPARE(again.dates().birth, birth);
    QCOMPARE(again.windowTitle(), windowCaption(birth, start));
    // Read back from the file of the first run: its three lines of zeros do not count as entries.
    QCOMPARE(again.recentList().count(), 1);
    QVERIFY(recentDateAction(again, 0)->isVisible());
    QCOMPARE(recentDateAction(again, 0)->text(), QStringLiteral("&1 ") + dateTextOf(birth));
    // Chosen from the menu, the entry is the same date.
    recentDateAction(again, 0)->trigger();
    QCOMPARE(again.dates().birth, birth);
    QCOMPARE(again.windowTitle(), windowCaption(birth, start));
    again.exitProgram();
    // The same bytes as after the first run, although the date was chosen from the list in
    // between: the choice did not enter it a second time.
    QCOMPARE(f.readFile("kel.ini"), written);
}

// ---------------------------------------------------------------- help

void TestViews::helpOpensTheContents_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Help > Contents") << 0;
    QTest::newRow("F1 in the idle view") << 1;
    QTest::newRow("the help button") << 2;
    QTest::newRow("F1 in the idle view after a view was up") << 3;
}

void TestViews::helpOpensTheContents()
{
    QFETCH(int, way);
    KelFixture f;
    MainWindow &w = f.start();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // This way first moves the focus into a view and back, so that F1 is tried when the focus
    // widget has been a button that is now hidden.
    if (way == 3) {
        actionNamed(w, "informationAction")->trigger();
        QVERIFY(painted(w));
        QTest::mouseClick(informationOkButton(w), Qt::LeftButton);
        QVERIFY(painted(w));
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    // The help window is made on the first request, so there must be none before it, not even
    // after another view was open.
    QVERIFY(!w.help());

    // A lambda because the same way of asking is used twice. Ways 1 and 3 share the default
    // branch: they differ only in what happened before the key. Button 3 is the one after the
    // three view commands.
    auto open = [&w, way] {
        switch (way) {
        case 0:
            actionNamed(w, "helpContentsAction")->trigger();
            break;
        case 2:
            QTest::mouseClick(toolButton(w, 3), Qt::LeftButton);
            break;
        default:
            QTest::keyClick(&w, Qt::Key_F1);
            break;
        }
    };
    open();
    HelpWindow *help = w.help();
    QVERIFY2(help, "no help window");
    QVERIFY(help->isVisible());
    // It has the main window as its parent, and so is deleted with it, but is still a separate
    // window on the screen and not a part drawn inside the other.
    QVERIFY(help->isWindow());
    QCOMPARE(help->parentWidget(), &w);
    QCOMPARE(help->browser()->document()->metaInformation(QTextDocument::DocumentTitle),
             QStringLiteral("Kelvane Help"));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Changing the dates")));
    // Help leaves the idle view as it was.
    checkIdleView(w);

    // Asked again, the same window comes up.
    help->hide();
    // While the help window is open it may hold the activation; after it is hidden the main window
    // has to be active again before F1 is sent to it.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    open();
    QCOMPARE(w.help(), help);
    QVERIFY(help->isVisible());
    // Comparing the pointers shows that the window was reused, and counting the children shows
    // that no second one was made and left behind.
    QCOMPARE(w.findChildren<HelpWindow *>().size(), 1);
}

void TestViews::helpLinksStayInTheDocument()
{
    KelFixture f;
    MainWindow &w = f.start();
    w.showHelpContents();
    QTextBrowser *browser = w.help()->browser();
    QVERIFY(QTest::qWaitForWindowExposed(w.help()));
    // The starting point for the check after the click: only from the top does a scroll position
    // above 0 prove that the link moved the text.
    QCOMPARE(browser->verticalScrollBar()->value(), 0);

    // A link of the contents list moves to its section of the same document.
    QTextCursor link = browser->document()->find(QStringLiteral("Using the keyboard"));
    QVERIFY(!link.isNull());
    link.setPosition(link.selectionStart() + 3);
    // The browser lays a long document out in steps after it is shown; the
    // link's place is only final once that is done (slow builds showed it).
    QTest::qWait(300);
    const QPoint at = browser->cursorRect(link).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    // The title is unchanged and the text still there, so the click moved within the document and
    // did not load another one in its place.
    QCOMPARE(browser->document()->metaInformation(QTextDocument::DocumentTitle),
             QStringLiteral("Kelvane Help"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Changing the dates")));
}

void TestViews::unusableHelpFileIsExplained_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << 0 << "was not found";
    QTest::newRow("empty") << 1 << "is empty";
    QTest::newRow("a folder in its place") << 2 << "is a folder, not a file";
    QTest::newRow("binary, not a document") << 3 << "not a help document";
}

void TestViews::unusableHelpFileIsExplained()
{
    QFETCH(int, kind);
    QFETCH(QString, why);
    KelFixture f;
    // Read before the file is removed, because the end of the test puts the same content back.
    const QByteArray good = f.readFile("kel.hlp");
    QVERIFY(QFile::remove(f.path("kel.hlp")));
    switch (kind) {
    case 1:
        f.writeFile("kel.hlp", QByteArray());
        break;
    case 2:
        QVERIFY(QDir(f.programDir()).mkdir(QStringLiteral("kel.hlp")));
        break;
    case 3:
        // The length is given because the data contains zero bytes: without it QByteArray would
        // stop at the first one and keep three bytes.
        f.writeFile("kel.hlp", QByteArray("?_\x03\x00\x15\x01\x00\x00\xff\xff\xff\xff", 12));
        break;
    default:
        break;
    }
    MainWindow &w = f.start();
    actionNamed(w, "helpContentsAction")->trigger();
    HelpWindow *help = w.help();
    // The window has to open in spite of the unusable file, as the explanation is shown in it,
    // where the text would have been: the file's name together with the reason for that row.
    QVERIFY(help);
    QVERIFY(help->isVisible());
    const QString text = help->browser()->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("kel.hlp")), qPrintable(text));
    QVERIFY2(text.contains(why), qPrintable(text));
    // The program goes on.
    checkIdleView(w);
    actionNamed(w, "informationAction")->trigger();
    QCOMPARE(w.currentView(), kel::View::Information);

    // With the file back, help shows it: no stale message.
    if (kind == 2)
        QVERIFY(QDir(f.programDir()).rmdir(QStringLiteral("kel.hlp")));
    f.writeFile("kel.hlp", good);
    // Asks again without restarting the program or closing the help window. The document must be
    // loaded on this request too, or the old explanation would still stand there.
    w.showHelpContents();
    QCOMPARE(help->browser()->document()->metaInformation(QTextDocument::DocumentTitle),
             QStringLiteral("Kelvane Help"));
    QVERIFY(help->browser()->toPlainText().contains(QStringLiteral("Changing the dates")));
}

// ---------------------------------------------------------------- exit

void TestViews::exitWritesTheSettingsFromEveryView_data()
{
    QTest::addColumn<int>(
            "view"); // -1 idle, 0 information, 1 dates, 2 plot, 3 dates with the error box
    QTest::addColumn<bool>("byClosing");
    const char *names[] = {"idle view", "information view", "date view", "plot view",
                           "date-error box"};
    // The views are numbered from -1, so the name is found one place further on: -1 is names[0],
    // the idle view, and 3 is names[4], the date-error box. Two rows for each give ten in all.
    for (int v = -1; v <= 3; ++v) {
        QTest::newRow(qPrintable(QStringLiteral("%1, Exit").arg(QLatin1String(names[v + 1]))))
                << v << false;
        QTest::newRow(
                qPrintable(QStringLiteral("%1, window closed").arg(QLatin1String(names[v + 1]))))
                << v << true;
    }
}

void TestViews::exitWritesTheSettingsFromEveryView()
{
    QFETCH(int, view);
    QFETCH(bool, byClosing);
    KelFixture f; // born March 15, 1960
    MainWindow &w = f.start(QDate(2026, 12, 22));
    QVERIFY(QTest::qWaitForWindowActive(&w));
    CalendarDate birth = calendarDate(3, 15, 1960);
    switch (view) {
    case 0:
        actionNamed(w, "informationAction")->trigger();
        break;
    case 2:
        actionNamed(w, "plotAction")->trigger();
        break;
    case 1:
    case 3:
        // The birth date as edited, not yet confirmed, is the one kept.
        actionNamed(w, "changeDatesAction")->trigger();
        clickField(w, 3);
        // 1961 is one step from 1960 and still before the start date. 2030 takes seven large steps
        // and puts the birth after the start on December 22, 2026, so the click on OK brings up
        // the error box for view 3.
        keyTo(w, view == 1 ? 1961 : 2030);
        birth = calendarDate(3, 15, view == 1 ? 1961 : 2030);
        if (view == 3) {
            QTest::mouseClick(datesOkButton(w), Qt::LeftButton);
            QVERIFY(dateEditor(w)->dateErrorShown());
        }
        break;
    default:
        break;
    }
    QVERIFY(painted(w));
    // Makes the write itself visible. In the views where no date is edited, the settings would be
    // the same as at the start, and an exit that wrote nothing would pass unnoticed. It also shows
    // that old content is replaced and not appended to.
    f.writeFile("kel.ini", "garbage that exit must replace whole");

    if (byClosing)
        QVERIFY(w.close());
    else
        w.exitProgram();
    QVERIFY(w.exited());
    QVERIFY(!w.isVisible());
    // An edit counts from the moment it is made: the birth date is saved as it stands even though
    // it was not confirmed, and also when the error box has just refused it.
    QCOMPARE(f.readFile("kel.ini"), settingsText(birth));
    // The program must close without asking or reporting anything, from the error box as well.
    QVERIFY(f.messages.empty());
}

// Supplies main() with a QApplication and runs the class above. The moc output is included after
// it because a class with Q_OBJECT that is defined in a source file needs its generated code in
// the same translation unit.
QTEST_MAIN(TestViews)
#include "tst_views.moc"
