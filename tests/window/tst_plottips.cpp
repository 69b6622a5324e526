// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's own controls tell what they do and their keys in
// ordinary tool tips, as plain text.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "redrawcheck.h"

#include <QHelpEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

using kel::MainWindow;
using kel::test::KelFixture;

// Opens the plot view on a real main window and compares one control's tool tip per data row with
// the phrases that row lists. A row gives the control's object name, which the test looks up below
// the window. It then sends the control a help event and checks that the tip on screen carries the
// same text.
class TestPlotTips : public QObject
{
    Q_OBJECT
private slots:
    void tipSaysWhatAndWhichKeys_data()
    {
        QTest::addColumn<QString>("control");
        // Substrings the tip must contain, matched case-sensitively and in no set order: "Stops"
        // would not match "stops".
        QTest::addColumn<QStringList>("says");
        QTest::newRow("Triple Search")
                << "searchButton" << QStringList {"all three cycles", "Alt+S"};
        QTest::newRow("Stop Search, while searching")
                << "stopSearchButton" << QStringList {"Stops", "Alt+S", "Esc"};
        QTest::newRow("the day bar")
                << "dayBar" << QStringList {"current day", "Left, Right", "Page Up, Page Down"};
        QTest::newRow("the life bar") << "lifeBar" << QStringList {"life", "50 days", "365 days"};
        QTest::newRow("OK") << "plotOkButton" << QStringList {"Closes the chart", "Alt+O", "Esc"};
        QTest::newRow("Print") << "plotPrintButton" << QStringList {"Prints", "Alt+P", "Ctrl+P"};
    }
    // Asked for as the mouse asks, resting on the control: the tip that comes
    // up is the control's own, and plain text.
    void tipSaysWhatAndWhichKeys()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, says);
        KelFixture f;
        MainWindow &w = f.start();
        w.openPlot();
        kel::test::settle(w);
        // The stop button stays hidden until a search runs, so without this click the visibility
        // check below would fail for its row.
        if (control == QLatin1String("stopSearchButton"))
            kel::test::plotWidgets(w).searchButton->click();
        auto *c = w.findChild<QWidget *>(control);
        QVERIFY(c);
        QVERIFY2(c->isVisible(), "the control is not shown");
        const QString tip = c->toolTip();
        for (const QString &s : says)
            QVERIFY2(tip.contains(s), qPrintable(QStringLiteral("\"%1\" lacks \"%2\"").arg(tip, s)));
        // QToolTip renders text that looks like rich text as markup, so a tag-like piece in a tip
        // would change what is shown.
        QVERIFY2(!Qt::mightBeRichText(tip), qPrintable(tip));
        const QPoint at = c->rect().center();
        QHelpEvent ask(QEvent::ToolTip, at, c->mapToGlobal(at));
        QCoreApplication::sendEvent(c, &ask);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
        // The tip belongs to the application, not to this row's window, so it is dismissed before
        // the next row asks for its own.
        QToolTip::hideText();
        if (control == QLatin1String("stopSearchButton"))
            kel::test::plotWidgets(w).stopSearchButton->click();
    }
};

QTEST_MAIN(TestPlotTips)
#include "tst_plottips.moc"
