// SPDX-License-Identifier: GPL-3.0-or-later
// Typing a date into a field of the date-changing view: digits, month names,
// Backspace and the pause that starts a new number, worked through the same
// writing of a value into the dates as the adjust bar's.
#include "calendar/calendar.h"
#include "calendar/dateeditor.h"
#include "calendar/datetyping.h"

#include <QtTest>

// Feeds keys one at a time, with the time of each, to the typing of a date field, and checks the
// dates that come of it, the digits still on their way and the answer to the last key. A script of
// keys is played by a helper that writes a value into the dates as soon as a key yields one, so
// the next key is judged against the changed dates. The tests of the pause and of a change of
// field call the typing directly with their own times, and the last test checks month names alone.
Q_DECLARE_METATYPE(kel::CalendarDate)

using namespace kel;

namespace {

// The fields by the number of their label, 1 (birth month) to 6 (start
// year), as the rows name them.
constexpr DateField fieldNumbered(int n)
{
    // Relies on the enum running from 0 in the order of the labels: 3 becomes the value 2, the
    // birth year. A row has to keep to 1 to 6.
    return static_cast<DateField>(n - 1);
}

CalendarDate date(int month, int day, int year)
{
    // Braces refuse to narrow an int, so the parts are cast; the largest year used here, 2200,
    // fits well within 16 bits.
    return {static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
            static_cast<std::int16_t>(year)};
}

// What a script leaves behind. A pause mark does not touch lastTaken, so it keeps the answer to
// the key before the mark, and it stays false for a script without keys.
struct Typed
{
    DatePair dates;
    std::string pending;
    bool lastTaken = false;
};

// Types a script into one field as the view does, each key at the moment of
// the one before except where the script says: '|' waits exactly the pause,
// '~' a millisecond less; '<' is Backspace.
Typed typeInto(DatePair dates, DateField field, const QString &script)
{
    DateTyping typing;
    std::int64_t now = 5000;
    Typed out;
    for (const QChar q : script) {
        const char c = static_cast<char>(q.toLatin1());
        if (c == '|' || c == '~') {
            // Time moves only here, so both sides of the limit can be hit exactly: "1|2" waits the
            // full pause and gives day 2, while "1~2" stays a millisecond short and gives day 12.
            now += c == '|' ? DateTyping::PauseMs : DateTyping::PauseMs - 1;
            continue;
        }
        // The dates handed in already hold what earlier keys wrote. After "1987" they no longer
        // contain 1960, so when "1987<" brings 1960 back, it comes from what the typing itself
        // remembers.
        const DateTyping::Result r =
                c == '<' ? typing.backspace(dates, field, now) : typing.type(dates, field, c, now);
        // No value means the date stays as it is for now: after "19" the year is still 1960 and
        // the two digits are found in pending.
        if (r.value)
            applyFieldValue(dates, field, *r.value);
        out.lastTaken = r.taken;
    }
    out.dates = dates;
    out.pending = typing.pending();
    return out;
}

} // namespace

namespace QTest {
template<> char *toString(const CalendarDate &d)
{
    // QtTest frees the returned text with delete[], so it has to come from qstrdup. With this, a
    // failed comparison prints a date as 3/15/1960.
    return qstrdup(qPrintable(QStringLiteral("%1/%2/%3").arg(d.month).arg(d.day).arg(d.year)));
}
} // namespace QTest

class TestDateTyping : public QObject
{
    Q_OBJECT
private slots:
    void keysMakeTheFieldsValue_data()
    {
        QTest::addColumn<CalendarDate>("before"); // the date of the field typed into
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<CalendarDate>("after");
        // Holds digits that are not in the date yet. Empty does not mean the number is closed:
        // after a 3 in a day field the date already has the 3, and a 1 typed in time still makes
        // it 31.
        QTest::addColumn<QString>("pending");
        QTest::addColumn<bool>("lastTaken");

        const CalendarDate mar15 = date(3, 15, 1960);
        // Years: four digits, each prefix kept as long as it can still
        // become a year from 1600 to 2200.
        QTest::newRow("year typed whole")
                << mar15 << 3 << "1987" << date(3, 15, 1987) << "" << true;
        QTest::newRow("year on the way: shown, not yet in the date")
                << mar15 << 3 << "19" << mar15 << "19" << true;
        QTest::newRow("last year 2200") << mar15 << 3 << "2200" << date(3, 15, 2200) << "" << true;
        // The prefix 220 is kept because 2200 begins with it. The 1 would make 2201, so 220 is
        // dropped and the 1 starts a number, as years from 1600 on begin with it.
        QTest::newRow("2201 past the last: its 1 begins anew")
                << mar15 << 3 << "2201" << mar15 << "1" << true;
        QTest::newRow("first year 1600") << mar15 << 3 << "1600" << date(3, 15, 1600) << "" << true;
        // After the 1, a 5 could lead only to 1500 to 1599, and no year in the range begins with 5
        // either, so it is refused and the 1 stays. The two nines then make 19 and 199.
        QTest::newRow("1599: the 5 is refused, the rest goes on")
                << mar15 << 3 << "1599" << mar15 << "199" << true;
        QTest::newRow("a digit no year begins with is refused")
                << mar15 << 3 << "5" << mar15 << "" << false;
        QTest::newRow("a fifth digit begins the next year")
                << mar15 << 3 << "19872" << date(3, 15, 1987) << "2" << true;
        QTest::newRow("a new year after a pause")
                << mar15 << 3 << "1987|2000" << date(3, 15, 2000) << "" << true;
        // Writing a year leaves the day alone, so February 29 stands in 2001. Writing a month does
        // clamp the day, as the rows with Ap and February show.
        QTest::newRow("a year kept Feb 29 in a common year")
                << date(2, 29, 2000) << 3 << "2001" << date(2, 29, 2001) << "" << true;

        // Days: up to the month's length.
        QTest::newRow("day of one digit") << mar15 << 2 << "3" << date(3, 3, 1960) << "" << true;
        QTest::newRow("day 31 of March") << mar15 << 2 << "31" << date(3, 31, 1960) << "" << true;
        QTest::newRow("day 30 of April")
                << date(4, 15, 1999) << 5 << "30" << date(4, 30, 1999) << "" << true;
        // The 3 is written as April 3 first. As 31 is more than April's 30 days, the 1 starts a
        // number of its own and replaces it.
        QTest::newRow("31 in April: its 1 is the next day")
                << date(4, 15, 1999) << 5 << "31" << date(4, 1, 1999) << "" << true;
        QTest::newRow("29 of February in a leap year")
                << date(2, 10, 2000) << 2 << "29" << date(2, 29, 2000) << "" << true;
        QTest::newRow("29 of February 1900: its 9 is the next day")
                << date(2, 10, 1900) << 2 << "29" << date(2, 9, 1900) << "" << true;
        QTest::newRow("a leading zero") << mar15 << 2 << "05" << date(3, 5, 1960) << "" << true;
        QTest::newRow("a zero alone is no day yet") << mar15 << 2 << "0" << mar15 << "0" << true;
        QTest::newRow("45: no day has it, the 5 begins anew")
                << mar15 << 2 << "45" << date(3, 5, 1960) << "" << true;
        QTest::newRow("keys a pause apart are two numbers")
                << mar15 << 2 << "1|2" << date(3, 2, 1960) << "" << true;
        QTest::newRow("keys a millisecond short of the pause are one")
                << mar15 << 2 << "1~2" << date(3, 12, 1960) << "" << true;
        QTest::newRow("a letter in a day is refused") << mar15 << 2 << "a" << mar15 << "" << false;

        // Months: by number or by the first letters of the name.
        QTest::newRow("month 12") << mar15 << 1 << "12" << date(12, 15, 1960) << "" << true;
        QTest::newRow("month 1") << mar15 << 1 << "1" << date(1, 15, 1960) << "" << true;
        QTest::newRow("13: its 3 is March")
                << mar15 << 1 << "13" << date(3, 15, 1960) << "" << true;
        QTest::newRow("zero on the way to 09")
                << mar15 << 1 << "09" << date(9, 15, 1960) << "" << true;
        QTest::newRow("Ma is March") << date(1, 15, 1960) << 1 << "Ma" << mar15 << "" << true;
        QTest::newRow("May with its y") << mar15 << 1 << "May" << date(5, 15, 1960) << "" << true;
        QTest::newRow("letters in any case")
                << mar15 << 1 << "jUL" << date(7, 15, 1960) << "" << true;
        QTest::newRow("Ju is June, Jul July")
                << mar15 << 4 << "Ju" << date(6, 15, 1960) << "" << true;
        QTest::newRow("the full name")
                << mar15 << 4 << "September" << date(9, 15, 1960) << "" << true;
        QTest::newRow("a letter no name goes on with is refused")
                << mar15 << 1 << "Mx" << mar15 << "" << false;
        QTest::newRow("a letter no month begins with") << mar15 << 1 << "x" << mar15 << "" << false;
        QTest::newRow("a digit after letters is a month number")
                << mar15 << 1 << "Ma5" << date(5, 15, 1960) << "" << true;
        QTest::newRow("a new month after a pause")
                << mar15 << 1 << "Ma|Ju" << date(6, 15, 1960) << "" << true;
        // The A alone already gives April, and writing it cuts day 31 to 30; the p keeps the same
        // month.
        QTest::newRow("the month clamps the day as the bar does")
                << date(3, 31, 1999) << 4 << "Ap" << date(4, 30, 1999) << "" << true;
        QTest::newRow("February clamps the 31st to the 29th in a leap year")
                << date(1, 31, 1960) << 1 << "2" << date(2, 29, 1960) << "" << true;

        // Backspace.
        QTest::newRow("backspace takes back the last digit of a year")
                << mar15 << 3 << "1987<" << mar15 << "198" << true;
        QTest::newRow("and typing goes on from there")
                << mar15 << 3 << "1987<6" << date(3, 15, 1986) << "" << true;
        QTest::newRow("backspace in a day gives back the day before")
                << mar15 << 2 << "31<" << date(3, 3, 1960) << "" << true;
        QTest::newRow("backspace past the first digit gives back the old day")
                << mar15 << 2 << "31<<" << mar15 << "" << true;
        QTest::newRow("backspace in a month's letters")
                << mar15 << 1 << "May<" << mar15 << "" << true;
        QTest::newRow("backspace on a shown year takes off its last digit")
                << mar15 << 3 << "<7" << date(3, 15, 1967) << "" << true;
        // The pause has closed the number, so 1960 no longer comes back: the 1987 in the date
        // loses its last digit on show, and the date keeps 1987 until four digits make a year.
        QTest::newRow("backspace after a pause works on what is shown")
                << mar15 << 3 << "1987|<" << date(3, 15, 1987) << "198" << true;
        QTest::newRow("backspace on a shown day")
                << mar15 << 2 << "<" << date(3, 1, 1960) << "" << true;
        QTest::newRow("backspace on a shown month does nothing")
                << mar15 << 1 << "<" << mar15 << "" << false;
    }
    void keysMakeTheFieldsValue()
    {
        QFETCH(CalendarDate, before);
        QFETCH(int, field);
        QFETCH(QString, keys);
        QFETCH(CalendarDate, after);
        QFETCH(QString, pending);
        QFETCH(bool, lastTaken);
        // The other date stays as it was.
        const CalendarDate other = date(6, 1, 1980);
        // The date under test goes on the side the field number picks; the other side gets a date
        // that must come out unchanged, so a value written to the wrong side shows.
        const DatePair dates = field <= 3 ? DatePair {before, other} : DatePair {other, before};
        const Typed t = typeInto(dates, fieldNumbered(field), keys);
        QCOMPARE(field <= 3 ? t.dates.birth : t.dates.start, after);
        QCOMPARE(field <= 3 ? t.dates.start : t.dates.birth, other);
        QCOMPARE(QString::fromStdString(t.pending), pending);
        QCOMPARE(t.lastTaken, lastTaken);
    }

    void thePauseEndsANumber_data()
    {
        QTest::addColumn<std::int64_t>("after");
        QTest::addColumn<bool>("ended");
        QTest::newRow("at the pause") << DateTyping::PauseMs << true;
        QTest::newRow("a millisecond before it") << DateTyping::PauseMs - 1 << false;
    }
    void thePauseEndsANumber()
    {
        // What the view's timer asks: digits on their way to a year are
        // dropped once the pause has passed, and the label shows the year.
        QFETCH(std::int64_t, after);
        QFETCH(bool, ended);
        DateTyping typing;
        const DatePair dates {date(3, 15, 1960), date(1, 1, 2000)};
        typing.type(dates, DateField::BirthYear, '1', 100);
        typing.type(dates, DateField::BirthYear, '9', 200);
        // The pause counts from the last key, typed at 200, not from the first one at 100.
        QCOMPARE(typing.pauseEndsAt(), 200 + DateTyping::PauseMs);
        QCOMPARE(typing.expire(200 + after), ended);
        QCOMPARE(typing.pending(), ended ? std::string() : std::string("19"));
    }

    void anotherFieldStartsANewNumber()
    {
        DateTyping typing;
        DatePair dates {date(3, 15, 1960), date(1, 1, 2000)};
        // The value is read without a check, which needs a key that gives a day at once, as 1 and
        // 2 do. Both keys come at moment 0, so only the change of field can end the first number.
        applyFieldValue(dates, DateField::BirthDay,
                        *typing.type(dates, DateField::BirthDay, '1', 0).value);
        // The same moment, in the start day: a 2 of its own, not 12.
        applyFieldValue(dates, DateField::StartDay,
                        *typing.type(dates, DateField::StartDay, '2', 0).value);
        QCOMPARE(dates.birth, date(3, 1, 1960));
        QCOMPARE(dates.start, date(1, 2, 2000));
    }

    void monthNames_data()
    {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("month");
        QTest::newRow("J: the first of the year") << "J" << 1;
        QTest::newRow("M") << "M" << 3;
        QTest::newRow("Mar") << "Mar" << 3;
        QTest::newRow("May") << "May" << 5;
        QTest::newRow("A") << "A" << 4;
        QTest::newRow("Au") << "Au" << 8;
        QTest::newRow("december, lower case") << "december" << 12;
        QTest::newRow("longer than the name") << "Mayo" << 0;
        // An empty text would be a prefix of every name, yet it has to give 0 and not January.
        QTest::newRow("nothing") << "" << 0;
        QTest::newRow("no month") << "Q" << 0;
    }
    void monthNames()
    {
        QFETCH(QString, letters);
        QFETCH(int, month);
        QCOMPARE(monthNamed(letters.toStdString()), month);
    }
};

QTEST_GUILESS_MAIN(TestDateTyping)
#include "tst_datetyping.moc"
