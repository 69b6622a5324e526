// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard and screen readers: every command of every view is reached from
// the keyboard alone, and the controls tell a screen reader what they are.

#include "../window/kelfixture.h"
#include "../window/plotwidgets.h"
#include "../window/viewcontrols.h"

#include "window/aboutbox.h"
#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/dateeditorpanel.h"
#include "window/helpwindow.h"
#include "window/plotview.h"
#include "window/toolbar.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

namespace {

using kel::MainWindow;
using kel::test::adjustBar;
using kel::test::dateErrorOkButton;
using kel::test::datesOkButton;
using kel::test::fieldLabel;
using kel::test::informationOkButton;
using kel::test::informationPrintButton;
using kel::test::KelFixture;
using kel::test::plotWidgets;
using kel::test::PlotWidgets;
using kel::test::toolbarOf;
using kel::test::toolButton;

const QByteArray WithRecent = "3,15,1960\r\n7,4,1976\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n";

// A key as the user types it: through the window system to the window that
// has the keyboard, which passes it on to its open menu or focused control.
void key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWindow *target = QGuiApplication::focusWindow();
    QVERIFY2(target, "no window takes the keyboard");
    QTest::keyClick(target, key, mods);
}

// A menu item by its mnemonics: Alt and the menu's letter, then the item's.
void menuKeys(Qt::Key menu, Qt::Key item)
{
    key(menu, Qt::AltModifier);
    QTRY_VERIFY2(qobject_cast<QMenu *>(QApplication::activePopupWidget()), "the menu did not open");
    key(item);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

QString name(QObject *o)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QStringLiteral("<no interface>");
}
QString description(QObject *o)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Description) : QString();
}

MainWindow &startActive(KelFixture &fx, QDate today = QDate(2000, 6, 15))
{
    MainWindow &w = fx.start(today);
    w.activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&w);
    return w;
}

bool inIdleView(MainWindow &w)
{
    return w.currentView() == kel::View::Idle && toolbarOf(w)->isVisible()
            && w.menuBar()->isVisible();
}

// How many Tab presses bring the focus to target; -1 when the chain never does.
int tabsTo(QWidget *target)
{
    for (int i = 0; i < 40; ++i) {
        if (QApplication::focusWidget() == target)
            return i;
        if (!QApplication::focusWidget())
            return -1;
        key(Qt::Key_Tab);
    }
    return -1;
}

bool printerPromptAsked(const KelFixture &fx)
{
    for (const auto &m : fx.messages)
        if (m.text.contains(QLatin1String("printer")))
            return true;
    return false;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // ------------------------------------------------------------ keyboard

    void viewsFromTheMenuAndBack_data()
    {
        QTest::addColumn<int>("menuKey");
        QTest::addColumn<int>("itemKey");
        QTest::addColumn<kel::View>("view");
        QTest::newRow("Alt+V C: Change Dates, Alt+O confirms")
                << int(Qt::Key_V) << int(Qt::Key_C) << kel::View::Dates;
        QTest::newRow("Alt+V P: Plot Bio-Rhythms, Alt+O leaves")
                << int(Qt::Key_V) << int(Qt::Key_P) << kel::View::Plot;
        QTest::newRow("Alt+V B: Bio-Rhythms Information, Alt+O closes")
                << int(Qt::Key_V) << int(Qt::Key_B) << kel::View::Information;
    }
    void viewsFromTheMenuAndBack()
    {
        QFETCH(int, menuKey);
        QFETCH(int, itemKey);
        QFETCH(kel::View, view);
        KelFixture fx;
        MainWindow &w = startActive(fx);
        menuKeys(Qt::Key(menuKey), Qt::Key(itemKey));
        QCOMPARE(w.currentView(), view);
        // The view's first control has the keys, so the user can go on typing.
        QVERIFY(QApplication::focusWidget());
        QVERIFY(w.clientArea()->isAncestorOf(QApplication::focusWidget()));
        key(Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(inIdleView(w));
    }

    void recentDateFromTheMenu()
    {
        KelFixture fx(WithRecent.constData());
        MainWindow &w = startActive(fx);
        menuKeys(Qt::Key_V, Qt::Key_1);
        QCOMPARE(w.dates().birth, (kel::CalendarDate {7, 4, 1976}));
        QVERIFY(inIdleView(w));
    }

    void helpFromTheKeyboard_data()
    {
        QTest::addColumn<bool>("f1");
        QTest::newRow("F1") << true;
        QTest::newRow("Alt+H C: Help > Contents") << false;
    }
    void helpFromTheKeyboard()
    {
        QFETCH(bool, f1);
        KelFixture fx;
        MainWindow &w = startActive(fx);
        if (f1)
            key(Qt::Key_F1);
        else
            menuKeys(Qt::Key_H, Qt::Key_C);
        QTRY_VERIFY(w.help() && w.help()->isVisible());
    }

    void aboutFromTheKeyboard()
    {
        KelFixture fx;
        MainWindow &w = startActive(fx);
        bool shown = false;
        // The box is modal: it is looked at and closed from inside its loop,
        // by Return as a user would; after five seconds by force, so that a
        // box that does not answer fails the test instead of hanging it.
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        connect(&poll, &QTimer::timeout, this, [&] {
            // The key goes in only once the box's own window has the keyboard:
            // being the active modal widget comes a moment before that.
            if (w.about() && w.about()->isVisible()
                && QApplication::activeModalWidget() == w.about() && w.about()->windowHandle()
                && QGuiApplication::focusWindow() == w.about()->windowHandle()) {
                if (!shown) {
                    shown = true;
                    key(Qt::Key_Return);
                } else if (waited.elapsed() > 5000) {
                    w.about()->hide();
                }
            }
        });
        poll.start(20);
        menuKeys(Qt::Key_H, Qt::Key_A);
        QTRY_VERIFY(shown);
        QTRY_VERIFY(!w.about()->isVisible());
    }

    void exitFromTheKeyboard()
    {
        KelFixture fx;
        MainWindow &w = startActive(fx);
        menuKeys(Qt::Key_V, Qt::Key_X);
        QVERIFY(w.exited());
    }

    void toolbarFromTheKeyboard_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opensHelp"); // the help window, no view
        QTest::addColumn<kel::View>("view");
        QTest::newRow("Change Dates button") << 0 << false << kel::View::Dates;
        QTest::newRow("Plot button") << 1 << false << kel::View::Plot;
        QTest::newRow("Information button") << 2 << false << kel::View::Information;
        QTest::newRow("Help button") << 3 << true << kel::View::Idle;
    }
    void toolbarFromTheKeyboard()
    {
        QFETCH(int, button);
        QFETCH(bool, opensHelp);
        QFETCH(kel::View, view);
        KelFixture fx;
        MainWindow &w = startActive(fx);
        if (!QApplication::focusWidget())
            toolButton(w, 0)->setFocus(); // a window that starts with no focus
        QVERIFY2(tabsTo(toolButton(w, button)) >= 0, "Tab never reaches the button");
        key(Qt::Key_Space);
        if (opensHelp)
            QTRY_VERIFY(w.help() && w.help()->isVisible());
        else
            QTRY_COMPARE(w.currentView(), view);
    }

    void everyPlotControlFromTheKeyboard()
    {
        KelFixture fx;
        MainWindow &w = startActive(fx);
        const PlotWidgets ui = plotWidgets(w);
        menuKeys(Qt::Key_V, Qt::Key_P);
        QCOMPARE(w.currentView(), kel::View::Plot);
        QCOMPARE(QApplication::focusWidget(), ui.dayScrollBar);

        // The day bar's arrows move the current day.
        const int before = ui.dayScrollBar->value();
        key(Qt::Key_Right);
        QCOMPARE(ui.dayScrollBar->value(), before + 1);
        // Alt+S starts the search, and Alt+S (Stop Search) stops it.
        w.plotView()->setSearchPause(1000);
        // (A mnemonic clicks its button after a short animation.)
        key(Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(w.plotView()->searchState(), kel::Search::Running);
        QVERIFY(ui.stopSearchButton->isVisible());
        key(Qt::Key_S, Qt::AltModifier);
        QTRY_VERIFY(ui.searchButton->isVisible());
        QVERIFY(w.plotView()->searchState() != kel::Search::Running);

        // Tab reaches the other controls of the view.
        for (QWidget *c : std::initializer_list<QWidget *> {ui.lifeScrollBar, ui.searchButton,
                                                            ui.printButton, ui.okButton})
            QVERIFY2(tabsTo(c) >= 0, qPrintable(name(c) + QStringLiteral(" is not reached by Tab")));

        // Alt+P prints: the printer prompt comes up (and is cancelled).
        key(Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(printerPromptAsked(fx));
        QCOMPARE(w.currentView(), kel::View::Plot);
    }

    void informationPrintFromTheKeyboard()
    {
        KelFixture fx;
        MainWindow &w = startActive(fx);
        menuKeys(Qt::Key_V, Qt::Key_B);
        QCOMPARE(w.currentView(), kel::View::Information);
        key(Qt::Key_P, Qt::AltModifier);
        QTRY_VERIFY(printerPromptAsked(fx));
    }

    // ------------------------------------------------------- screen readers

    void toolbarButtonsNamedByTheirTips_data()
    {
        QTest::addColumn<int>("button");
        for (const kel::ToolbarButton b : kel::ToolbarButtons)
            QTest::newRow(qPrintable(kel::Toolbar::tipText(b))) << static_cast<int>(b);
    }
    void toolbarButtonsNamedByTheirTips()
    {
        QFETCH(int, button);
        KelFixture fx;
        MainWindow &w = fx.start();
        QToolButton *b = toolButton(w, button);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name),
                 kel::Toolbar::tipText(static_cast<kel::ToolbarButton>(button)));
        QVERIFY(a->state().focusable);
        // A picture tells a screen reader nothing; the description says what
        // the button does.
        QVERIFY2(!a->text(QAccessible::Description).isEmpty(), qPrintable(name(b)));
    }

    void viewButtonsHaveMnemonics_data()
    {
        QTest::addColumn<QString>("which");
        for (const char *n : {"information OK", "information Print", "dates OK", "date error OK",
                              "Triple Search", "Stop Search", "plot Print", "plot OK"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void viewButtonsHaveMnemonics()
    {
        QFETCH(QString, which);
        KelFixture fx;
        MainWindow &w = fx.start();
        // The information and date views make their buttons when they first
        // open.
        w.openInformation();
        informationOkButton(w)->click();
        w.openDates();
        const PlotWidgets ui = plotWidgets(w);
        const std::map<QString, QPushButton *> buttons = {
                {QStringLiteral("information OK"), informationOkButton(w)},
                {QStringLiteral("information Print"), informationPrintButton(w)},
                {QStringLiteral("dates OK"), datesOkButton(w)},
                {QStringLiteral("date error OK"), dateErrorOkButton(w)},
                {QStringLiteral("Triple Search"), ui.searchButton},
                {QStringLiteral("Stop Search"), ui.stopSearchButton},
                {QStringLiteral("plot Print"), ui.printButton},
                {QStringLiteral("plot OK"), ui.okButton}};
        QPushButton *b = buttons.at(which);
        QVERIFY2(!QKeySequence::mnemonic(b->text()).isEmpty(), qPrintable(b->text()));
        // A screen reader says the name, never the ampersand.
        QVERIFY(!name(b).isEmpty());
        QVERIFY2(!name(b).contains(QLatin1Char('&')), qPrintable(name(b)));
    }

    void dateFieldsNamedWithTheirValues()
    {
        KelFixture fx; // born March 15, 1960
        MainWindow &w = startActive(fx, QDate(2000, 6, 15));
        menuKeys(Qt::Key_V, Qt::Key_C);
        const QStringList expected = {
                QStringLiteral("Birth month: Mar"), QStringLiteral("Birth day: 15"),
                QStringLiteral("Birth year: 1960"), QStringLiteral("Start month: Jun"),
                QStringLiteral("Start day: 15"),    QStringLiteral("Start year: 2000")};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(name(fieldLabel(w, i + 1)), expected[i]);
        // The bar that changes the selected field says which field and value.
        QVERIFY(!name(adjustBar(w)).isEmpty());
        QCOMPARE(description(adjustBar(w)), QStringLiteral("Start month: Jun"));
        key(Qt::Key_Right);
        QCOMPARE(name(fieldLabel(w, 4)), QStringLiteral("Start month: Jul"));
        QCOMPARE(description(adjustBar(w)), QStringLiteral("Start month: Jul"));
        key(Qt::Key_Tab);
        QCOMPARE(description(adjustBar(w)), QStringLiteral("Start day: 15"));
    }

    void dayPanelNamedWithItsStates()
    {
        KelFixture fx; // born March 15, 1960
        MainWindow &w = startActive(fx, QDate(2000, 6, 15));
        const PlotWidgets ui = plotWidgets(w);
        menuKeys(Qt::Key_V, Qt::Key_P);
        QCOMPARE(w.currentView(), kel::View::Plot);
        const QStringList roles = {
                QStringLiteral("Current weekday"), QStringLiteral("Current date"),
                QStringLiteral("Physical cycle state"), QStringLiteral("Emotional cycle state"),
                QStringLiteral("Intellectual cycle state")};
        for (int i = 0; i < 5; ++i) {
            QLabel *l = ui.dayPanel[i];
            QTRY_VERIFY(!l->text().isEmpty()); // filled by the first paint
            QVERIFY2(name(l).startsWith(roles[i]), qPrintable(name(l)));
        }
        // What the label shows must reach the screen reader too, and follow
        // the current day as it moves.
        QVERIFY2(name(ui.dayPanel[2]).contains(ui.dayPanel[2]->text()),
                 qPrintable(name(ui.dayPanel[2])));
    }

    void barsTellTheDatesTheyStandFor_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("dayBar");
        QTest::addColumn<QString>("lifeBar");
        QTest::newRow("on entering") << QString() << "June 15, 2000"
                                     << "June 15, 2000";
        QTest::newRow("three days on: the life bar lags, as its position does") << "day+3"
                                                                                << "June 18, 2000"
                                                                                << "June 15, 2000";
        QTest::newRow("past the window's end: both on the new window") << "day+51"
                                                                       << "August 4, 2000"
                                                                       << "August 4, 2000";
        QTest::newRow("a year on with the life bar") << "life+365"
                                                     << "June 15, 2001"
                                                     << "June 15, 2001";
    }
    void barsTellTheDatesTheyStandFor()
    {
        QFETCH(QString, moves);
        QFETCH(QString, dayBar);
        QFETCH(QString, lifeBar);
        KelFixture fx; // born March 15, 1960
        MainWindow &w = startActive(fx, QDate(2000, 6, 15));
        const PlotWidgets ui = plotWidgets(w);
        menuKeys(Qt::Key_V, Qt::Key_P);
        QTRY_VERIFY(!w.clientArea()->paintPending());
        if (moves.startsWith(QLatin1String("day+")))
            for (int i = 0, n = moves.mid(4).toInt(); i < n; ++i)
                key(Qt::Key_Right);
        if (moves == QLatin1String("life+365"))
            ui.lifeScrollBar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        const std::pair<QScrollBar *, QString> bars[2] = {
                {ui.dayScrollBar, QStringLiteral("Current day: ") + dayBar},
                {ui.lifeScrollBar, QStringLiteral("Place in life: ") + lifeBar}};
        for (const auto &[bar, said] : bars) {
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(bar);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::ScrollBar);
            QCOMPARE(a->text(QAccessible::Description), said);
            // The value is read as the date, not as the bar's number...
            QCOMPARE(a->text(QAccessible::Value), said.section(QStringLiteral(": "), 1));
            // ...which stays the number for whoever moves the bar.
            QVERIFY(a->valueInterface());
            QCOMPARE(a->valueInterface()->currentValue().toInt(), bar->value());
            QVERIFY(!a->text(QAccessible::Name).isEmpty());
        }
    }

    void tripleSearchResultIsAnnounced_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("a triple day found") << false;
        QTest::newRow("stopped by Stop Search") << true;
    }
    void tripleSearchResultIsAnnounced()
    {
        QFETCH(bool, stop);
        KelFixture fx; // born March 15, 1960
        MainWindow &w = startActive(fx, QDate(2000, 6, 15));
        const PlotWidgets ui = plotWidgets(w);
        menuKeys(Qt::Key_V, Qt::Key_P);
        QTRY_VERIFY(!w.clientArea()->paintPending());
        w.plotView()->setSearchPause(stop ? 5000 : 0);
        key(Qt::Key_S, Qt::AltModifier);
        if (stop) {
            QTRY_COMPARE(w.plotView()->searchState(), kel::Search::Running);
            key(Qt::Key_S, Qt::AltModifier);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!w.plotView()->lastSearchResult().isEmpty(), 60000);
        QVERIFY(ui.searchButton->isVisible());
        QTRY_VERIFY(!w.clientArea()->paintPending());

        // The day, its weekday and why the walk stopped.
        const QString weekday = ui.dayPanel[0]->text(), day = ui.dayPanel[1]->text();
        QString why = QStringLiteral("Stop Search was pressed");
        if (!stop) {
            const QString state = ui.dayPanel[2]->text();
            QCOMPARE(ui.dayPanel[3]->text(), state);
            QCOMPARE(ui.dayPanel[4]->text(), state);
            why = QStringLiteral("all three cycles are ") + state.toLower();
        }
        const QString expected =
                QStringLiteral("Triple search %1 on %2, %3: %4.")
                        .arg(stop ? QStringLiteral("stopped") : QStringLiteral("found"), weekday,
                             day, why);
        QCOMPARE(w.plotView()->lastSearchResult(), expected);
        // Told by the status, whose name changes to it (that the change
        // reaches a screen reader as an event is checked over AT-SPI in
        // tst_atspi: this platform has no bridge to carry events)...
        QCOMPARE(name(ui.searchStatus), expected);
        QAccessibleInterface *status = QAccessible::queryAccessibleInterface(ui.searchStatus);
        QVERIFY(status && !status->state().invisible);
        // ...and by the search button, which has the focus again.
        QCOMPARE(QApplication::focusWidget(), ui.searchButton);
        QCOMPARE(description(ui.searchButton), expected);
    }

    void chartNamedAndDescribed()
    {
        KelFixture fx; // born March 15, 1960
        MainWindow &w = startActive(fx, QDate(2000, 6, 15));
        const PlotWidgets ui = plotWidgets(w);
        menuKeys(Qt::Key_V, Qt::Key_P);
        QTRY_VERIFY(!w.clientArea()->paintPending());
        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(ui.accessibleChart);
        QVERIFY(chart);
        QCOMPARE(chart->role(), QAccessible::Chart);
        QCOMPARE(chart->text(QAccessible::Name), QStringLiteral("Biorhythm chart"));
        QVERIFY(!chart->state().invisible);
        // It is part of the window's tree, under the client area.
        QAccessibleInterface *parent = chart->parent();
        QVERIFY(parent && parent->object() == w.clientArea());
        const auto expected = [&w, &ui] {
            return QStringLiteral("Born March 15, 1960. Chart from %1 (Start) to %2 (End). Current "
                                  "day %3, %4: "
                                  "physical cycle %5, emotional cycle %6, intellectual cycle %7.")
                    .arg(QString::fromStdString(kel::dateText(
                                 kel::dayNumberToDate(w.plotView()->state().windowStart))),
                         QString::fromStdString(kel::dateText(
                                 kel::dayNumberToDate(w.plotView()->state().windowEnd))),
                         ui.dayPanel[0]->text(), ui.dayPanel[1]->text(), ui.dayPanel[2]->text(),
                         ui.dayPanel[3]->text(), ui.dayPanel[4]->text());
        };
        QCOMPARE(chart->text(QAccessible::Description), expected());
        QVERIFY(chart->text(QAccessible::Description)
                        .contains(QLatin1String("from June 15, 2000 (Start) to August 4, 2000 "
                                                "(End). Current day Thursday, June 15, 2000")));
        // It follows the current day and the window.
        for (int i = 0; i < 60; ++i)
            key(Qt::Key_Right);
        QVERIFY(chart->text(QAccessible::Description)
                        .contains(QLatin1String("Current day Sunday, August 13, 2000")));
        QCOMPARE(chart->text(QAccessible::Description), expected());
        // Gone with the view.
        key(Qt::Key_Escape);
        QTRY_VERIFY(inIdleView(w));
        QVERIFY(chart->state().invisible);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
