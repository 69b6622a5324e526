// SPDX-License-Identifier: GPL-3.0-or-later
// The recent birth-date list: loading from the settings file's dates and
// filing a confirmed birth date.
#include <QtTest>

#include "mdy.h"

#include "startup/recentlist.h"

using namespace kel;
using kel::test::dateFrom;
using kel::test::mdyText;

namespace {

// Checks that RecentList holds up to four birth dates without gaps, the latest on top, and gives
// them back as four dates for storage. The tables write dates as "m/d/y"; datesFrom turns them
// into the four-slot array that load takes, with zero dates in the slots left over. After load and
// update, usedTexts turns the list back into the same notation, so a row compares plain string
// lists. Each test builds its own RecentList, so no state passes between tests or rows.
std::array<CalendarDate, 4> datesFrom(const QStringList &list)
{
    std::array<CalendarDate, 4> dates {};
    for (int i = 0; i < list.size() && i < 4; ++i)
        dates[i] = dateFrom(list[i]);
    return dates;
}

// The used entries as "m/d/y" after checking that each entry's text is its
// date's text, and that the unused ones are blank.
QStringList usedTexts(const RecentList &list)
{
    // A broken rule is returned as a one-line list, which matches no expected list, so the
    // caller's comparison fails and shows the message.
    QStringList used;
    for (int i = 0; i < RecentList::Size; ++i) {
        const RecentEntry &e = list.entry(i);
        if (i < list.count()) {
            if (e.text != dateText(e.date))
                return {QStringLiteral("text/date mismatch at %1").arg(i)};
            // The date is listed, not the text; the check above has just tied the two together.
            used << kel::test::mdyText(e.date);
        } else if (!e.text.empty() || !(e.date == CalendarDate {})) {
            return {QStringLiteral("unused entry %1 not blank").arg(i)};
        }
    }
    return used;
}

// The dates differ from each other, so a wrong order or a lost entry shows up in every comparison.
// D is a real leap day, since 2000 divides by 400.
const QString A = QStringLiteral("3/5/1960");
const QString B = QStringLiteral("7/4/1976");
const QString C = QStringLiteral("12/31/1999");
const QString D = QStringLiteral("2/29/2000");
const QString E = QStringLiteral("1/1/1600");

} // namespace

class TestRecentList : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs load_data with load by name and runs load once for each row.
    void load_data();
    void load();
    void update_data();
    void update();
    void updateFilesTheBirthDateNotTheText();
    void updateComparesWholeTextsExactly();
    void captions();
    void datesForTheSettingsFile();
    void entryOutsideTheList();
};

void TestRecentList::load_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<QStringList>("used");

    QTest::newRow("all zero gives an empty list") << QStringList {} << QStringList {};
    QTest::newRow("one entry") << QStringList {A} << QStringList {A};
    QTest::newRow("full list in order") << QStringList {A, B, C, D} << QStringList {A, B, C, D};
    // Month 0 marks an empty slot. B moves from slot 2 to index 1, because the used entries must
    // be the first count() ones.
    QTest::newRow("empty slot is closed up") << QStringList {A, "0/0/0", B} << QStringList {A, B};
    QTest::newRow("month 13 never reaches the name table")
            << QStringList {"13/5/1960", A} << QStringList {A};
    QTest::newRow("negative month skipped") << QStringList {"-1/5/1960", A} << QStringList {A};
    // 1960 is a leap year, yet February 30 is still refused.
    QTest::newRow("invalid day skipped") << QStringList {"2/30/1960", B} << QStringList {B};
    // February 29 is accepted in any year: neither 1999 nor 1900 is a leap year, and both entries
    // must survive in place.
    QTest::newRow("Feb 29 kept in a common year stays")
            << QStringList {"2/29/1999", B, "2/29/1900"}
            << QStringList {"2/29/1999", B, "2/29/1900"};
}

void TestRecentList::load()
{
    QFETCH(QStringList, dates);
    QFETCH(QStringList, used);
    RecentList list;
    // June 1, 1950 is in none of the rows, so an entry left over from before the load would show
    // as one too many.
    list.update("June 1, 1950", CalendarDate {6, 1, 1950}); // Load starts afresh
    list.load(datesFrom(dates));
    QCOMPARE(list.count(), used.size());
    QCOMPARE(usedTexts(list), used);
}

void TestRecentList::update_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("new date into an empty list") << QStringList {} << A << QStringList {A};
    QTest::newRow("new date goes on top") << QStringList {A, B} << C << QStringList {C, A, B};
    // E takes index 0 and A, B and C each move down one, which pushes D out of the fourth and last
    // slot.
    QTest::newRow("new date into a full list drops index 3")
            << QStringList {A, B, C, D} << E << QStringList {E, A, B, C};
    QTest::newRow("match at 1 moves to the top")
            << QStringList {A, B, C} << B << QStringList {B, A, C};
    // Only the entries above the match move down. D lies below it and keeps index 3.
    QTest::newRow("match at 2 gives old 2, 0, 1, 3")
            << QStringList {A, B, C, D} << C << QStringList {C, A, B, D};
    // The list is full, but D is already in it, so it is moved and not added: all four dates are
    // still there.
    QTest::newRow("match at 3 in a full list drops nothing")
            << QStringList {A, B, C, D} << D << QStringList {D, A, B, C};
    QTest::newRow("match at 0 changes nothing")
            << QStringList {A, B, C} << A << QStringList {A, B, C};
}

void TestRecentList::update()
{
    QFETCH(QStringList, before);
    QFETCH(QString, birth);
    QFETCH(QStringList, after);
    RecentList list;
    list.load(datesFrom(before));
    const CalendarDate date = dateFrom(birth);
    list.update(dateText(date), date);
    QCOMPARE(usedTexts(list), after);
    QCOMPARE(list.count(), after.size());
}

void TestRecentList::updateFilesTheBirthDateNotTheText()
{
    RecentList list;
    // Text and date disagree on purpose. Both must be stored as given, so the fields are compared
    // one by one; usedTexts would report this entry as a mismatch.
    list.update("March 5, 1960", CalendarDate {7, 4, 1976});
    QCOMPARE(list.entry(0).text, std::string("March 5, 1960"));
    QCOMPARE(list.entry(0).date, (CalendarDate {7, 4, 1976}));
}

void TestRecentList::updateComparesWholeTextsExactly()
{
    RecentList list;
    list.load(datesFrom({A}));
    // All three updates and loads here carry the same date, so only the texts can tell the entries
    // apart. This one differs in the case of one letter and must count as new.
    list.update("march 5, 1960", dateFrom(A));
    // A text that is merely the beginning of a stored one is no match either, so the list grows to
    // three.
    list.update("March 5, 196", dateFrom(A));
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.entry(0).text, std::string("March 5, 196"));
    QCOMPARE(list.entry(1).text, std::string("march 5, 1960"));
    QCOMPARE(list.entry(2).text, std::string("March 5, 1960"));
}

void TestRecentList::captions()
{
    RecentList list;
    list.load(datesFrom({A, B, C, D}));
    // The number is the index plus one, and the ampersand before it makes the digit the mnemonic
    // key in a Qt menu.
    QCOMPARE(list.caption(0), std::string("&1 March 5, 1960"));
    QCOMPARE(list.caption(1), std::string("&2 July 4, 1976"));
    QCOMPARE(list.caption(3), std::string("&4 February 29, 2000"));
    // C goes on top and D drops out. July 4, 1976 moves from index 1 to 2 and its caption from &2
    // to &3: the number belongs to the place, not to the date.
    list.update("December 31, 1999", dateFrom(C));
    QCOMPARE(list.caption(0), std::string("&1 December 31, 1999"));
    QCOMPARE(list.caption(2), std::string("&3 July 4, 1976"));
}

void TestRecentList::datesForTheSettingsFile()
{
    RecentList list;
    QCOMPARE(list.dates(), (std::array<CalendarDate, 4> {}));
    // The month 0 entry is dropped, leaving A and B. With C filed on top, the fourth slot must
    // come back as a zero date, which is what datesFrom puts there.
    list.load(datesFrom({A, "0/9/1990", B}));
    list.update(dateText(dateFrom(C)), dateFrom(C));
    QCOMPARE(list.dates(), datesFrom({C, A, B}));
}

void TestRecentList::entryOutsideTheList()
{
    RecentList list;
    list.load(datesFrom({A}));
    // Indexes just outside either end of the four slots must give a blank entry or an empty
    // caption.
    QCOMPARE(list.entry(-1).text, std::string());
    QCOMPARE(list.entry(4).date, CalendarDate {});
    QCOMPARE(list.caption(4), std::string());
}

QTEST_GUILESS_MAIN(TestRecentList)
#include "tst_recentlist.moc"
