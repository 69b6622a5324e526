// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the chart names the dates as the
// window's caption names them, also for a birth date kept as it was read.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "redrawcheck.h"

#include <QAccessible>
#include <QtTest>

using kel::MainWindow;
using kel::test::KelFixture;

class TestChartDescription : public QObject
{
    Q_OBJECT
private slots:
    void birthNamedAsKept_data()
    {
        QTest::addColumn<QByteArray>("kelIni");
        QTest::addColumn<QString>("born");
        QTest::newRow("February 29 of a leap year")
                << QByteArray("2,29,2004\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n")
                << QStringLiteral("February 29, 2004");
        // Its day number is that of March 1; the caption, the day panel and
        // the printout keep the date as it was read.
        QTest::newRow("February 29 kept in a common year")
                << QByteArray("2,29,2003\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n")
                << QStringLiteral("February 29, 2003");
        QTest::newRow("the day after, March 1 of that year")
                << QByteArray("3,1,2003\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n")
                << QStringLiteral("March 1, 2003");
    }
    void birthNamedAsKept()
    {
        QFETCH(QByteArray, kelIni);
        QFETCH(QString, born);
        KelFixture f(kelIni.constData());
        MainWindow &w = f.start();
        QVERIFY2(w.windowTitle().contains(born + QStringLiteral(" (Birth)")),
                 qPrintable(w.windowTitle()));
        w.openPlot();
        kel::test::settle(w);
        QAccessibleInterface *chart =
                QAccessible::queryAccessibleInterface(kel::test::plotWidgets(w).accessibleChart);
        QVERIFY(chart);
        const QString told = chart->text(QAccessible::Description);
        QVERIFY2(told.startsWith(QStringLiteral("Born %1. Chart from ").arg(born)),
                 qPrintable(told));
    }
};

QTEST_MAIN(TestChartDescription)
#include "tst_chartdescription.moc"
