// SPDX-License-Identifier: GPL-3.0-or-later
// The day panel's rows are fitted to the area only while the plot view is
// up: a window resized while another view showed must open the plot view
// with the fonts a window resized while the plot view showed has.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "redrawcheck.h"

#include "window/clientarea.h"
#include "window/mainwindow.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QtTest>

using namespace kel;
using kel::test::KelFixture;

namespace {

// The fonts follow the window's size (the area's changes with the menu bar).
void resizeTo(MainWindow &w, QSize size)
{
    w.resize(size);
    kel::test::settle(w);
    QTRY_COMPARE_WITH_TIMEOUT(w.size(), size, 10000);
}

std::array<double, 5> rowPoints(MainWindow &w)
{
    const auto c = kel::test::plotWidgets(w);
    std::array<double, 5> points {};
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = c.dayPanel[i]->font().pointSizeF();
    return points;
}

} // namespace

class TestDayPanelFit : public QObject
{
    Q_OBJECT
private slots:
    void sameFontsWhicheverViewWasUp_data()
    {
        QTest::addColumn<QSize>("size");
        // Wide areas fit the base font to the rows' height, 4:3 ones to the
        // width, where a September date is wider than its row.
        QTest::newRow("4:3") << QSize(800, 600);
        QTest::newRow("4:3 one pixel wider") << QSize(801, 600);
        QTest::newRow("wide") << QSize(1400, 600);
        QTest::newRow("small") << QSize(640, 400);
        QTest::newRow("tall") << QSize(700, 900);
    }
    void sameFontsWhicheverViewWasUp()
    {
        QFETCH(QSize, size);
        KelFixture open;
        MainWindow &seen = open.start();
        seen.openPlot();
        kel::test::settle(seen);
        resizeTo(seen, size);
        const std::array<double, 5> wanted = rowPoints(seen);

        // Opened at another size and left, resized in the idle view, opened
        // again: the rows were last fitted to the other size.
        KelFixture hidden;
        MainWindow &w = hidden.start();
        resizeTo(w, size + QSize(37, 23));
        w.openPlot();
        kel::test::settle(w);
        QTest::keyClick(&w, Qt::Key_Escape);
        kel::test::settle(w);
        QVERIFY(kel::test::plotWidgets(w).dayPanel[0]->isHidden());
        resizeTo(w, size);
        w.openPlot();
        kel::test::settle(w);
        QCOMPARE(rowPoints(w), wanted);

        // Every row's longest word fits the row at that font.
        const auto c = kel::test::plotWidgets(w);
        for (std::size_t i = 0; i < 5; ++i) {
            QLabel *l = c.dayPanel[i];
            QVERIFY2(QFontMetricsF(l->font()).horizontalAdvance(l->text())
                             <= l->contentsRect().width(),
                     qPrintable(l->text()));
        }
    }
};

QTEST_MAIN(TestDayPanelFit)
#include "tst_daypanelfit.moc"
