// SPDX-License-Identifier: GPL-3.0-or-later
// The plot view's bars at the limits of the calendar and of their ranges, as
// the window and a screen reader see them.
#include "kelfixture.h"
#include "plotwidgets.h"

#include "window/clientarea.h"
#include "window/plotview.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QScrollBar>
#include <QtTest>

using namespace kel;
using kel::test::KelFixture;
using kel::test::plotWidgets;

namespace {

// kel.ini with this birth day and no recent dates.
QByteArray bornOn(DayNumber day)
{
    const CalendarDate d = dayNumberToDate(day);
    return QStringLiteral("%1,%2,%3\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n")
            .arg(d.month)
            .arg(d.day)
            .arg(d.year)
            .toLatin1();
}

QDate qdate(DayNumber day)
{
    const CalendarDate d = dayNumberToDate(day);
    return QDate(d.year, d.month, d.day);
}

QString said(QScrollBar *bar, QAccessible::Text what)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(bar);
    return a ? a->text(what) : QString();
}

QAccessibleValueInterface *valueOf(QScrollBar *bar)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(bar);
    return a ? a->valueInterface() : nullptr;
}

} // namespace

class TestPlotLimits : public QObject
{
    Q_OBJECT
private slots:
    // The plot opened on December 31, 2200: the life bar's position is the
    // days lived, up to the layout's 32767 and one past it.
    void lifeBarReachesTheLastDay_data()
    {
        QTest::addColumn<int>("daysBeforeTheLast"); // of the birth
        QTest::addColumn<int>("maximum");
        QTest::newRow("last day at position 32766") << 32765 << 32767;
        QTest::newRow("last day at position 32767, the layout's maximum") << 32766 << 32767;
        QTest::newRow("last day at position 32768, one past it") << 32767 << 32768;
        QTest::newRow("born on the first day of 1600")
                << int(LastDayNumber - dateToDayNumber(1, 1, 1600))
                << int(LastDayNumber - dateToDayNumber(1, 1, 1600) + 1);
    }
    void lifeBarReachesTheLastDay()
    {
        QFETCH(int, daysBeforeTheLast);
        QFETCH(int, maximum);
        const DayNumber birth = LastDayNumber - daysBeforeTheLast;
        KelFixture f(bornOn(birth).constData());
        MainWindow &w = f.start(qdate(LastDayNumber));
        w.openPlot();
        QTRY_VERIFY(!w.clientArea()->paintPending());
        const auto ui = plotWidgets(w);
        QCOMPARE(w.plotView()->state().currentDay, LastDayNumber);
        QCOMPARE(ui.lifeScrollBar->minimum(), 0);
        QCOMPARE(ui.lifeScrollBar->maximum(), maximum);
        QCOMPARE(ui.lifeScrollBar->value(), daysBeforeTheLast + 1);
        // What a screen reader is told: the bar's range, and where it stands.
        QAccessibleValueInterface *life = valueOf(ui.lifeScrollBar);
        QVERIFY(life);
        QCOMPARE(life->maximumValue().toInt(), maximum);
        QCOMPARE(life->minimumValue().toInt(), 0);
        QCOMPARE(life->currentValue().toInt(), daysBeforeTheLast + 1);
        QCOMPARE(said(ui.lifeScrollBar, QAccessible::Value), QStringLiteral("December 31, 2200"));
        QCOMPARE(said(ui.lifeScrollBar, QAccessible::Description),
                 QStringLiteral("Place in life: December 31, 2200"));
        QAccessibleValueInterface *day = valueOf(ui.dayScrollBar);
        QVERIFY(day);
        QCOMPARE(day->maximumValue().toInt(), 52);
        QCOMPARE(day->minimumValue().toInt(), -1);
        QCOMPARE(day->currentValue().toInt(), 51);

        // The bar put on its end: where that lies past the current day, the
        // window (already at the end) goes onto its first day.
        ui.lifeScrollBar->setValue(maximum);
        const bool past = maximum > daysBeforeTheLast + 1;
        QCOMPARE(w.plotView()->state().windowStart, LastDayNumber - 50);
        QCOMPARE(w.plotView()->state().currentDay, past ? LastDayNumber - 50 : LastDayNumber);
        QCOMPARE(ui.lifeScrollBar->value(), w.plotView()->state().currentDay - birth + 1);
        // The day bar at its end and a step past it leave the day on the
        // last one and the bar on it.
        ui.dayScrollBar->setValue(ui.dayScrollBar->maximum());
        ui.dayScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w.plotView()->state().currentDay, LastDayNumber);
        QCOMPARE(ui.dayScrollBar->value(), 51);
        QCOMPARE(valueOf(ui.dayScrollBar)->currentValue().toInt(), 51);
        QCOMPARE(ui.dayPanel[1]->text(), QStringLiteral("December 31, 2200"));
    }

    // The birth day: the window starts on it, the bars stand at 1, a step
    // back stays there and the bar goes back onto it.
    void barsOnTheBirthDay()
    {
        const DayNumber birth = dateToDayNumber(3, 15, 1960);
        KelFixture f;
        MainWindow &w = f.start(qdate(birth));
        w.openPlot();
        QTRY_VERIFY(!w.clientArea()->paintPending());
        const auto ui = plotWidgets(w);
        QCOMPARE(w.plotView()->state().windowStart, birth);
        QCOMPARE(ui.dayScrollBar->value(), 1);
        QCOMPARE(ui.lifeScrollBar->value(), 1);
        for (QAbstractSlider::SliderAction back :
             {QAbstractSlider::SliderSingleStepSub, QAbstractSlider::SliderPageStepSub}) {
            ui.dayScrollBar->triggerAction(back);
            QCOMPARE(w.plotView()->state().currentDay, birth);
            QCOMPARE(w.plotView()->state().windowStart, birth);
            QCOMPARE(ui.dayScrollBar->value(), 1);
            QCOMPARE(valueOf(ui.dayScrollBar)->currentValue().toInt(), 1);
            QCOMPARE(said(ui.dayScrollBar, QAccessible::Value), QStringLiteral("March 15, 1960"));
        }
        // The life bar at 0, the day before the birth: the birth window, its last day.
        ui.lifeScrollBar->setValue(0);
        QCOMPARE(w.plotView()->state().windowStart, birth);
        QCOMPARE(w.plotView()->state().currentDay, birth + 50);
        QCOMPARE(ui.lifeScrollBar->value(), 51);
        QCOMPARE(ui.dayScrollBar->value(), 51);
    }

    // The life bar lags behind day-bar moves inside the window until the
    // next full redraw, which puts it on the current day: one arrow click
    // then moves the window by 40 days after 10 days on the day bar, or by
    // 50 once a full repaint came between.
    void lifeBarCatchesUpAtAFullRedraw_data()
    {
        QTest::addColumn<int>("dayMoves");
        QTest::addColumn<bool>("repaint");
        QTest::addColumn<int>("windowMoved");
        QTest::newRow("10 days on, no repaint: the bar lags") << 10 << false << 40;
        QTest::newRow("10 days on, a full repaint: the bar caught up") << 10 << true << 50;
        QTest::newRow("no day moved, a full repaint") << 0 << true << 50;
        QTest::newRow("no day moved, no repaint") << 0 << false << 50;
    }
    void lifeBarCatchesUpAtAFullRedraw()
    {
        QFETCH(int, dayMoves);
        QFETCH(bool, repaint);
        QFETCH(int, windowMoved);
        KelFixture f;
        MainWindow &w = f.start();
        w.openPlot();
        QTRY_VERIFY(!w.clientArea()->paintPending());
        const auto ui = plotWidgets(w);
        const DayNumber start = w.plotView()->state().windowStart;
        const int lifeBefore = ui.lifeScrollBar->value();
        for (int i = 0; i < dayMoves; ++i)
            ui.dayScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(ui.lifeScrollBar->value(), lifeBefore);
        if (repaint) {
            w.clientArea()->requestPaint();
            QTRY_VERIFY(!w.clientArea()->paintPending());
            QTRY_COMPARE(ui.lifeScrollBar->value(), lifeBefore + dayMoves);
            QCOMPARE(valueOf(ui.lifeScrollBar)->currentValue().toInt(), lifeBefore + dayMoves);
        }
        ui.lifeScrollBar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(w.plotView()->state().windowStart, start + windowMoved);
        QCOMPARE(w.plotView()->state().currentDay, start + windowMoved);
    }
};

QTEST_MAIN(TestPlotLimits)
#include "tst_plotlimits.moc"
