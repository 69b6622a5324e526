// SPDX-License-Identifier: GPL-3.0-or-later
// The date editor on its own: OK hands on the dates in its fields only when
// they are in order, Esc drops them, and neither writes anywhere else.
#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/dateeditorpanel.h"

#include <QPushButton>
#include <QtTest>
#include <vector>

using kel::CalendarDate;
using kel::DatePair;

Q_DECLARE_METATYPE(kel::CalendarDate)

class TestDateEditorPanel : public QObject
{
    Q_OBJECT

private slots:
    void okAndEscHandOnOrDropTheDates_data();
    void okAndEscHandOnOrDropTheDates();
};

void TestDateEditorPanel::okAndEscHandOnOrDropTheDates_data()
{
    QTest::addColumn<CalendarDate>("start");
    // The start month the adjust bar is moved to first (field 4 is selected
    // when the view opens); 0: not moved.
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<bool>("ok"); // OK, else Esc
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<CalendarDate>("handedOnStart");

    const CalendarDate dayAfter {3, 16, 1960}, birthDay {3, 15, 1960}, dayBefore {3, 14, 1960};
    QTest::newRow("OK, start a day after the birth") << dayAfter << 0 << true << true << dayAfter;
    QTest::newRow("OK, start on the birth day") << birthDay << 0 << true << true << birthDay;
    QTest::newRow("OK, start a day before the birth: refused")
            << dayBefore << 0 << true << false << CalendarDate {};
    QTest::newRow("OK after the bar moved the start")
            << CalendarDate {12, 22, 2026} << 5 << true << true << CalendarDate {5, 22, 2026};
    QTest::newRow("OK after the bar moved the start before the birth: refused")
            << CalendarDate {12, 22, 1960} << 2 << true << false << CalendarDate {};
    QTest::newRow("Esc after the bar moved the start")
            << CalendarDate {12, 22, 2026} << 5 << false << false << CalendarDate {};
}

void TestDateEditorPanel::okAndEscHandOnOrDropTheDates()
{
    QFETCH(CalendarDate, start);
    QFETCH(int, startMonth);
    QFETCH(bool, ok);
    QFETCH(bool, confirmed);
    QFETCH(CalendarDate, handedOnStart);
    const CalendarDate birth {3, 15, 1960};

    kel::ClientArea area;
    area.resize(640, 480);
    kel::DateEditorPanel panel(&area);
    std::vector<DatePair> handedOn;
    int cancelled = 0;
    connect(&panel, &kel::DateEditorPanel::datesConfirmed, this,
            [&handedOn](const DatePair &d) { handedOn.push_back(d); });
    connect(&panel, &kel::DateEditorPanel::cancelled, this, [&cancelled] { ++cancelled; });

    panel.open({birth, start});
    if (startMonth != 0) {
        auto *bar = area.findChild<kel::AdjustBar *>(QStringLiteral("adjustBar"));
        QVERIFY(bar);
        bar->setValue(startMonth);
        QCOMPARE(panel.dates().start.month, startMonth);
    }
    if (ok) {
        auto *button = area.findChild<QPushButton *>(QStringLiteral("datesOkButton"));
        QVERIFY(button);
        button->click();
    } else {
        panel.escape();
    }

    QCOMPARE(handedOn.size(), std::size_t(confirmed ? 1 : 0));
    if (confirmed) {
        QCOMPARE(handedOn[0].birth, birth);
        QCOMPARE(handedOn[0].start, handedOnStart);
    }
    // Refused, the box says why and the view stays; Esc leaves it with the
    // dates it opened on.
    QCOMPARE(panel.dateErrorShown(), ok && !confirmed);
    QCOMPARE(cancelled, ok ? 0 : 1);
    if (!ok)
        QCOMPARE(panel.dates().start, start);
}

QTEST_MAIN(TestDateEditorPanel)
#include "tst_dateeditorpanel.moc"
