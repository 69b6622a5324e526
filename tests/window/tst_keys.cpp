// SPDX-License-Identifier: GPL-3.0-or-later
// The keys every view answers to, typed as a user types them: Esc, F1,
// Ctrl+Q and Ctrl+P, and the focus mark of the three bars.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "viewcontrols.h"

#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/dateeditorpanel.h"
#include "window/helpwindow.h"
#include "window/plotview.h"

#include <QApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

using namespace kel;
using kel::test::actionNamed;
using kel::test::adjustBar;
using kel::test::calendarDate;
using kel::test::dateEditor;
using kel::test::dateErrorOkButton;
using kel::test::datesOkButton;
using kel::test::fieldLabel;
using kel::test::isShown;
using kel::test::KelFixture;
using kel::test::plotWidgets;
using kel::test::PlotWidgets;
using kel::test::toolbarOf;

namespace {

void key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWindow *target = QGuiApplication::focusWindow();
    QVERIFY2(target, "no window takes the keyboard");
    QTest::keyClick(target, key, mods);
    QCoreApplication::processEvents();
}

MainWindow &startActive(KelFixture &fx)
{
    MainWindow &w = fx.start(QDate(2000, 6, 15)); // born March 15, 1960
    w.activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&w);
    return w;
}

bool idle(MainWindow &w)
{
    return w.currentView() == kel::View::Idle && toolbarOf(w)->isVisible()
            && w.menuBar()->isVisible();
}

// Opens a view by the same command the menus and toolbar run. "search" is
// the plot view with a triple search running (slowly, so that it is still
// running when the key comes), "date error" the date view with its error box
// up (the start moved before the birth).
void open(MainWindow &w, const QString &view)
{
    if (view == QLatin1String("information"))
        w.openInformation();
    if (view == QLatin1String("dates") || view == QLatin1String("date error"))
        w.openDates();
    if (view == QLatin1String("plot") || view == QLatin1String("search"))
        w.openPlot();
    QTRY_VERIFY(!w.clientArea()->paintPending());
    if (view == QLatin1String("search")) {
        w.plotView()->setSearchPause(5000);
        plotWidgets(w).searchButton->click();
        QCOMPARE(w.plotView()->searchState(), kel::Search::Running);
    }
    if (view == QLatin1String("date error")) {
        dateEditor(w)->selectField(kel::DateField::StartYear);
        adjustBar(w)->setValue(1900);
        datesOkButton(w)->click();
        QVERIFY(dateEditor(w)->dateErrorShown());
    }
}

bool printerPromptAsked(const KelFixture &fx)
{
    for (const auto &m : fx.messages)
        if (m.text.contains(QLatin1String("printer")))
            return true;
    return false;
}

const QStringList Views = {QStringLiteral("idle"),  QStringLiteral("information"),
                           QStringLiteral("dates"), QStringLiteral("date error"),
                           QStringLiteral("plot"),  QStringLiteral("search")};

} // namespace

class TestKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // ---------------------------------------------------------------- Esc

    void escapeLeavesTheInformationAndPlotViews_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("information view, as its OK") << QStringLiteral("information");
        QTest::newRow("plot view, as its OK") << QStringLiteral("plot");
    }
    void escapeLeavesTheInformationAndPlotViews()
    {
        QFETCH(QString, view);
        KelFixture fx;
        MainWindow &w = startActive(fx);
        open(w, view);
        key(Qt::Key_Escape);
        QTRY_VERIFY(idle(w));
        QVERIFY(!isShown(w, QStringLiteral("informationText")));
        QVERIFY(!plotWidgets(w).dayScrollBar->isVisible());
        // The plot view's pale yellow is gone with it.
        QCOMPARE(w.clientArea()->canvas().background(), paletteColour(PaletteColour::White));
    }

    void escapeStopsASearchFirst()
    {
        // OK cannot be pressed during a search; Esc stops the search as Stop
        // Search does, and leaves the view only when pressed again.
        KelFixture fx;
        MainWindow &w = startActive(fx);
        const PlotWidgets ui = plotWidgets(w);
        open(w, QStringLiteral("search"));
        key(Qt::Key_Escape);
        QVERIFY(w.plotView()->searchState() != kel::Search::Running);
        QTRY_VERIFY(ui.searchButton->isVisible());
        QCOMPARE(w.currentView(), kel::View::Plot);
        QVERIFY(ui.okButton->isEnabled());
        key(Qt::Key_Escape);
        QTRY_VERIFY(idle(w));
    }

    void escapeCancelsTheDateView()
    {
        KelFixture fx;
        MainWindow &w = startActive(fx);
        const DatePair before = w.dates();
        const QString caption = w.windowTitle();
        const QByteArray ini = fx.readFile("kel.ini");
        open(w, QStringLiteral("dates"));
        // Change both dates in every field the user can reach.
        key(Qt::Key_Right); // start month: Jul
        key(Qt::Key_Tab);   // start day
        key(Qt::Key_Right); // 16
        dateEditor(w)->selectField(kel::DateField::BirthMonth);
        key(Qt::Key_Right); // Apr
        dateEditor(w)->selectField(kel::DateField::BirthYear);
        key(Qt::Key_Left); // 1959
        QVERIFY(w.dates().birth != before.birth);
        QVERIFY(w.dates().start != before.start);
        key(Qt::Key_Escape);
        QTRY_VERIFY(idle(w));
        QCOMPARE(w.dates().birth, before.birth);
        QCOMPARE(w.dates().start, before.start);
        // Nothing was confirmed: the caption and the recent list are as they were.
        QCOMPARE(w.windowTitle(), caption);
        QCOMPARE(w.recentList().count(), 0);
        QCOMPARE(fx.readFile("kel.ini"), ini);
        // The next visit starts from those dates, with the start month selected.
        w.openDates();
        QCOMPARE(fieldLabel(w, 1)->text(), QStringLiteral("Mar"));
        QCOMPARE(fieldLabel(w, 4)->text(), QStringLiteral("Jun"));
        QCOMPARE(dateEditor(w)->currentField(), kel::DateField::StartMonth);
        // And the plot drawn from them is the one for the old dates.
        key(Qt::Key_Escape);
        w.openPlot();
        QCOMPARE(w.plotView()->state().birthDayNumber, dateToDayNumber(before.birth));
        QCOMPARE(w.plotView()->state().windowStart, dateToDayNumber(before.start));
    }

    void escapeClosesTheDateErrorBoxFirst()
    {
        KelFixture fx;
        MainWindow &w = startActive(fx);
        const DatePair before = w.dates();
        open(w, QStringLiteral("date error"));
        key(Qt::Key_Escape);
        // As the box's OK: the box is gone, the view stays with the dates
        // being corrected.
        QVERIFY(!dateEditor(w)->dateErrorShown());
        QVERIFY(!dateErrorOkButton(w)->isVisible());
        QVERIFY(adjustBar(w)->isEnabled());
        QCOMPARE(w.currentView(), kel::View::Dates);
        QCOMPARE(w.dates().start.year, 1900);
        // A second Esc cancels the view.
        key(Qt::Key_Escape);
        QTRY_VERIFY(idle(w));
        QCOMPARE(w.dates().start, before.start);
    }

    void escapeInTheIdleViewDoesNothing()
    {
        KelFixture fx;
        MainWindow &w = startActive(fx);
        key(Qt::Key_Escape);
        QVERIFY(idle(w));
        QVERIFY(!w.exited());
        QVERIFY(w.isVisible());
    }

    // ------------------------------------------------------ F1, Ctrl+Q, Ctrl+P

    void f1OpensTheHelpInEveryView_data()
    {
        QTest::addColumn<QString>("view");
        for (const QString &v : Views)
            QTest::newRow(qPrintable(v)) << v;
    }
    void f1OpensTheHelpInEveryView()
    {
        QFETCH(QString, view);
        KelFixture fx;
        MainWindow &w = startActive(fx);
        open(w, view);
        key(Qt::Key_F1);
        QTRY_VERIFY(w.help() && w.help()->isVisible());
    }

    void ctrlQEndsTheProgramInEveryView_data()
    {
        QTest::addColumn<QString>("view");
        for (const QString &v : Views)
            QTest::newRow(qPrintable(v)) << v;
    }
    void ctrlQEndsTheProgramInEveryView()
    {
        QFETCH(QString, view);
        KelFixture fx("7,4,1976\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
        MainWindow &w = startActive(fx);
        QFile::remove(fx.path("kel.ini"));
        open(w, view);
        key(Qt::Key_Q, Qt::ControlModifier);
        // As Exit: the search stopped, the settings written, the window gone.
        QVERIFY(w.exited());
        QVERIFY(w.plotView()->searchState() != kel::Search::Running);
        QVERIFY(fx.readFile("kel.ini").startsWith(QByteArray::number(w.dates().birth.month) + ','));
        QVERIFY(!w.isVisible());
        // The menu item shows the key.
        QCOMPARE(actionNamed(w, "exitAction")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    }

    void ctrlPPrintsWhereAPrintButtonIs_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("prints");
        QTest::newRow("information view") << QStringLiteral("information") << true;
        QTest::newRow("plot view") << QStringLiteral("plot") << true;
        QTest::newRow("plot view during a search: Print is disabled")
                << QStringLiteral("search") << false;
        QTest::newRow("idle view: no Print button") << QStringLiteral("idle") << false;
        QTest::newRow("date view: no Print button") << QStringLiteral("dates") << false;
    }
    void ctrlPPrintsWhereAPrintButtonIs()
    {
        QFETCH(QString, view);
        QFETCH(bool, prints);
        KelFixture fx;
        MainWindow &w = startActive(fx);
        open(w, view);
        key(Qt::Key_P, Qt::ControlModifier);
        // The same flow as the button: the printer prompt first (answered
        // Cancel here), and the view stays.
        QCOMPARE(printerPromptAsked(fx), prints);
        if (prints)
            QCOMPARE(fx.messages.size(), std::size_t {1});
        QCOMPARE(w.currentView(),
                 view == QLatin1String("idle")                  ? View::Idle
                         : view == QLatin1String("information") ? View::Information
                         : view == QLatin1String("dates")       ? View::Dates
                                                                : View::Plot);
    }

    // ------------------------------------------------------------ focus mark

    void barsShowTheirFocus_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::newRow("day bar") << QStringLiteral("day");
        QTest::newRow("life bar") << QStringLiteral("life");
        QTest::newRow("date editor's bar") << QStringLiteral("editor");
    }
    void barsShowTheirFocus()
    {
        QFETCH(QString, bar);
        KelFixture fx;
        MainWindow &w = startActive(fx);
        const PlotWidgets ui = plotWidgets(w);
        open(w, bar == QLatin1String("editor") ? QStringLiteral("dates") : QStringLiteral("plot"));
        FocusBar *b = bar == QLatin1String("day") ? static_cast<FocusBar *>(ui.dayScrollBar)
                : bar == QLatin1String("life")    ? static_cast<FocusBar *>(ui.lifeScrollBar)
                                                  : adjustBar(w);
        QWidget *elsewhere = bar == QLatin1String("editor")
                ? static_cast<QWidget *>(datesOkButton(w))
                : static_cast<QWidget *>(ui.searchButton);
        // The mark is a frame of its colour around the bar, as wide as the
        // focus mark is; without the focus there is none of it.
        const auto markPixels = [b] {
            const QImage img = b->grab().toImage();
            const QRgb mark = FocusBar::focusMarkColour().rgb();
            int border = 0, all = 0;
            const int dpr = static_cast<int>(std::lround(img.devicePixelRatio()));
            const int inset = b->focusMarkWidth() * dpr - 1;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) {
                    if (img.pixel(x, y) != mark)
                        continue;
                    ++all;
                    if (x <= inset || y <= inset || x >= img.width() - 1 - inset
                        || y >= img.height() - 1 - inset)
                        ++border;
                }
            const int frame =
                    2 * (img.width() + img.height()) * (inset + 1) - 4 * (inset + 1) * (inset + 1);
            return std::pair<int, int> {border, frame - border + (all - border)};
        };
        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
        const auto [onFrame, missing] = markPixels();
        QVERIFY2(missing == 0 && onFrame > 0,
                 qPrintable(QStringLiteral("%1 on the frame, %2 missing or astray")
                                    .arg(onFrame)
                                    .arg(missing)));
        QVERIFY(b->focusMarkWidth() >= 2);
        elsewhere->setFocus();
        QTRY_VERIFY(!b->hasFocus());
        QCOMPARE(markPixels().first, 0);
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
