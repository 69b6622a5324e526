// SPDX-License-Identifier: GPL-3.0-or-later
// Typing a date in the date-changing view, key by key as the window system
// delivers the keys to the window: the field takes digits and month names,
// Backspace, a pause between keys; the date check at OK and the keys that
// move between fields work on what was typed.
#include "kelfixture.h"
#include "viewcontrols.h"

#include "window/adjustbar.h"
#include "window/clientarea.h"
#include "window/dateeditorpanel.h"

#include <QPushButton>
#include <QtTest>

using namespace kel;
using kel::test::adjustBar;
using kel::test::calendarDate;
using kel::test::dateEditor;
using kel::test::dateErrorOkButton;
using kel::test::datesOkButton;
using kel::test::fieldLabel;
using kel::test::fieldNumbered;
using kel::test::KelFixture;

Q_DECLARE_METATYPE(kel::CalendarDate)

namespace QTest {
template<> char *toString(const kel::CalendarDate &d)
{
    return qstrdup(qPrintable(QStringLiteral("%1/%2/%3").arg(d.month).arg(d.day).arg(d.year)));
}
} // namespace QTest

namespace {

// The date view open on a window born March 15, 1960, started on December
// 22, 2026, with the keys timed by a clock the test moves.
class TypingSession
{
public:
    TypingSession()
    {
        w = &f.start();
        w->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(w);
        w->openDates();
        QTRY_VERIFY(!w->clientArea()->paintPending());
        dateEditor(*w)->setTypingClock([this] { return now; });
    }

    // Keys as a user types them, to whatever has the keyboard: digits and
    // letters as they stand, '<' Backspace, '>' Tab, '^' Shift+Tab, '='
    // Enter; '|' is a pause of a second between two keys.
    void type(const QString &keys)
    {
        for (const QChar c : keys) {
            if (c == QLatin1Char('|')) {
                now += 1000;
                continue;
            }
            now += 30;
            QWidget *toFocus = nullptr; // the window's focus, as a real key goes
            if (c == QLatin1Char('<'))
                QTest::keyClick(toFocus, Qt::Key_Backspace);
            else if (c == QLatin1Char('>'))
                QTest::keyClick(toFocus, Qt::Key_Tab);
            else if (c == QLatin1Char('^'))
                QTest::keyClick(toFocus, Qt::Key_Backtab, Qt::ShiftModifier);
            else if (c == QLatin1Char('='))
                QTest::keyClick(toFocus, Qt::Key_Return);
            else
                QTest::keyClicks(toFocus, QString(c));
            QCoreApplication::processEvents();
        }
    }

    KelFixture f;
    MainWindow *w = nullptr;
    std::int64_t now = 100000;
};

} // namespace

class TestTypedDates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void typedKeysSetTheDates_data()
    {
        // The view opens on the start month (field 4).
        QTest::addColumn<QString>("keys");
        QTest::addColumn<CalendarDate>("birth");
        QTest::addColumn<CalendarDate>("start");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("label"); // of the field selected at the end

        const CalendarDate birth = calendarDate(3, 15, 1960), start = calendarDate(12, 22, 2026);
        QTest::newRow("the start month by its letters")
                << "Ma" << birth << calendarDate(3, 22, 2026) << 4 << "Mar";
        QTest::newRow("and May with its y")
                << "May" << birth << calendarDate(5, 22, 2026) << 4 << "May";
        QTest::newRow("a month by its number 1, 2") << "12" << birth << start << 4 << "Dec";
        QTest::newRow("month number 1, then a pause, then 2")
                << "1|2" << birth << calendarDate(2, 22, 2026) << 4 << "Feb";
        QTest::newRow("the birth year, Shift+Tab onto it")
                << "^1987" << calendarDate(3, 15, 1987) << start << 3 << "1987";
        QTest::newRow("a year on its way shows its digits, the date keeps its year")
                << "^19" << birth << start << 3 << "19";
        QTest::newRow("Backspace takes back the last digit")
                << "^1987<6" << calendarDate(3, 15, 1986) << start << 3 << "1986";
        QTest::newRow("Backspace on the year shown")
                << "^<7" << calendarDate(3, 15, 1967) << start << 3 << "1967";
        QTest::newRow("Tab moves on: the day, then the year")
                << ">5>2001" << birth << calendarDate(12, 5, 2001) << 6 << "2001";
        QTest::newRow("Enter moves on as Tab")
                << "=9" << birth << calendarDate(12, 9, 2026) << 5 << "9";
        QTest::newRow("a day past the month's end begins anew: 3, then 1")
                << "Ap>31" << birth << calendarDate(4, 1, 2026) << 5 << "1";
        QTest::newRow("a typed month clamps the day as the bar does")
                << ">31<<31^Ap" << birth << calendarDate(4, 30, 2026) << 4 << "Apr";
        QTest::newRow("digits of no year leave it, Tab drops them")
                << ">>20>" << birth << start << 1 << "Mar";
        QTest::newRow("letters in a day are not taken") << ">ab" << birth << start << 5 << "22";
    }
    void typedKeysSetTheDates()
    {
        QFETCH(QString, keys);
        QFETCH(CalendarDate, birth);
        QFETCH(CalendarDate, start);
        QFETCH(int, field);
        QFETCH(QString, label);
        TypingSession s;
        s.type(keys);
        QCOMPARE(s.w->dates().birth, birth);
        QCOMPARE(s.w->dates().start, start);
        QCOMPARE(dateEditor(*s.w)->currentField(), fieldNumbered(field));
        QCOMPARE(fieldLabel(*s.w, field)->text(), label);
        // Every other label shows its date part.
        for (int f = 1; f <= 6; ++f)
            if (f != field)
                QCOMPARE(fieldLabel(*s.w, f)->text(),
                         QString::fromStdString(fieldText(s.w->dates(), fieldNumbered(f))));
        // The bar stands on what the field holds, and its keys go on from there.
        if (label == QString::fromStdString(fieldText(s.w->dates(), fieldNumbered(field)))) {
            QCOMPARE(adjustBar(*s.w)->value(), fieldValue(s.w->dates(), fieldNumbered(field)));
            const int before = fieldValue(s.w->dates(), fieldNumbered(field));
            QTest::keyClick(static_cast<QWidget *>(nullptr), Qt::Key_Left);
            QCOMPARE(fieldValue(s.w->dates(), fieldNumbered(field)),
                     std::max(before - 1, adjustBar(*s.w)->minimum()));
        }
    }

    void digitsOnTheirWayGoAfterThePause()
    {
        TypingSession s;
        s.type(QStringLiteral("^19"));
        QCOMPARE(fieldLabel(*s.w, 3)->text(), QStringLiteral("19"));
        // Once the pause has passed by the keys' clock, the label shows the
        // year the date kept.
        s.now += 1000;
        QTRY_COMPARE(fieldLabel(*s.w, 3)->text(), QStringLiteral("1960"));
        // And the next digit begins a new year.
        s.type(QStringLiteral("2000"));
        QCOMPARE(s.w->dates().birth, calendarDate(3, 15, 2000));
    }

    void aTypedDateMeetsTheDateCheck_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("refused");
        // The start date against the birth, March 15, 1960.
        QTest::newRow("start a day before the birth") << "Ma>14>1960" << true;
        QTest::newRow("start on the birth day") << "Ma>15>1960" << false;
    }
    void aTypedDateMeetsTheDateCheck()
    {
        QFETCH(QString, keys);
        QFETCH(bool, refused);
        TypingSession s;
        s.type(keys);
        datesOkButton(*s.w)->click();
        QCoreApplication::processEvents();
        QCOMPARE(dateEditor(*s.w)->dateErrorShown(), refused);
        QCOMPARE(s.w->currentView(), refused ? View::Dates : View::Idle);
        if (!refused)
            return;
        // While the box is up no key reaches a field.
        QVERIFY(!adjustBar(*s.w)->isEnabled());
        s.type(QStringLiteral("2000"));
        QCOMPARE(s.w->dates().start, calendarDate(3, 14, 1960));
        // Closed, the year is typed again and the dates pass.
        dateErrorOkButton(*s.w)->click();
        QCoreApplication::processEvents();
        s.type(QStringLiteral("2000"));
        QCOMPARE(s.w->dates().start, calendarDate(3, 14, 2000));
        datesOkButton(*s.w)->click();
        QCoreApplication::processEvents();
        QCOMPARE(s.w->currentView(), View::Idle);
    }
};

QTEST_MAIN(TestTypedDates)
#include "tst_typeddates.moc"
