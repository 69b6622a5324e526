// SPDX-License-Identifier: GPL-3.0-or-later
// The recent birth-date list: loading from the settings file's dates and
// filing a confirmed birth date.
#include <QtTest>

#include "mdy.h"

#include "startup/recentlist.h"

using namespace kel;
using kel::test::DateFrom;
using kel::test::Show;

namespace {

std::array<CalendarDate, 4> Dates(const QStringList &list)
{
    std::array<CalendarDate, 4> dates {};
    for (int i = 0; i < list.size() && i < 4; ++i)
        dates[i] = DateFrom(list[i]);
    return dates;
}

// The used entries as "m/d/y" after checking that each entry's text is its
// date's text, and that the unused ones are blank.
QStringList Used(const RecentList &list)
{
    QStringList used;
    for (int i = 0; i < RecentList::Size; ++i) {
        const RecentEntry &e = list.Entry(i);
        if (i < list.Count()) {
            if (e.text != DateText(e.date))
                return {QStringLiteral("text/date mismatch at %1").arg(i)};
            used << Show(e.date);
        } else if (!e.text.empty() || !(e.date == CalendarDate {})) {
            return {QStringLiteral("unused entry %1 not blank").arg(i)};
        }
    }
    return used;
}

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
    QTest::newRow("empty slot is closed up") << QStringList {A, "0/0/0", B} << QStringList {A, B};
    QTest::newRow("month 13 never reaches the name table")
            << QStringList {"13/5/1960", A} << QStringList {A};
    QTest::newRow("negative month skipped") << QStringList {"-1/5/1960", A} << QStringList {A};
    QTest::newRow("invalid day skipped") << QStringList {"2/30/1960", B} << QStringList {B};
    QTest::newRow("Feb 29 kept in a common year stays")
            << QStringList {"2/29/1999", B, "2/29/1900"}
            << QStringList {"2/29/1999", B, "2/29/1900"};
}

void TestRecentList::load()
{
    QFETCH(QStringList, dates);
    QFETCH(QStringList, used);
    RecentList list;
    list.Update("June 1, 1950", CalendarDate {6, 1, 1950}); // Load starts afresh
    list.Load(Dates(dates));
    QCOMPARE(list.Count(), used.size());
    QCOMPARE(Used(list), used);
}

void TestRecentList::update_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("new date into an empty list") << QStringList {} << A << QStringList {A};
    QTest::newRow("new date goes on top") << QStringList {A, B} << C << QStringList {C, A, B};
    QTest::newRow("new date into a full list drops index 3")
            << QStringList {A, B, C, D} << E << QStringList {E, A, B, C};
    QTest::newRow("match at 1 moves to the top")
            << QStringList {A, B, C} << B << QStringList {B, A, C};
    QTest::newRow("match at 2 gives old 2, 0, 1, 3")
            << QStringList {A, B, C, D} << C << QStringList {C, A, B, D};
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
    list.Load(Dates(before));
    const CalendarDate date = DateFrom(birth);
    list.Update(DateText(date), date);
    QCOMPARE(Used(list), after);
    QCOMPARE(list.Count(), after.size());
}

void TestRecentList::updateFilesTheBirthDateNotTheText()
{
    RecentList list;
    list.Update("March 5, 1960", CalendarDate {7, 4, 1976});
    QCOMPARE(list.Entry(0).text, std::string("March 5, 1960"));
    QCOMPARE(list.Entry(0).date, (CalendarDate {7, 4, 1976}));
}

void TestRecentList::updateComparesWholeTextsExactly()
{
    RecentList list;
    list.Load(Dates({A}));
    list.Update("march 5, 1960", DateFrom(A));
    list.Update("March 5, 196", DateFrom(A));
    QCOMPARE(list.Count(), 3);
    QCOMPARE(list.Entry(0).text, std::string("March 5, 196"));
    QCOMPARE(list.Entry(1).text, std::string("march 5, 1960"));
    QCOMPARE(list.Entry(2).text, std::string("March 5, 1960"));
}

void TestRecentList::captions()
{
    RecentList list;
    list.Load(Dates({A, B, C, D}));
    QCOMPARE(list.Caption(0), std::string("&1 March 5, 1960"));
    QCOMPARE(list.Caption(1), std::string("&2 July 4, 1976"));
    QCOMPARE(list.Caption(3), std::string("&4 February 29, 2000"));
    list.Update("December 31, 1999", DateFrom(C));
    QCOMPARE(list.Caption(0), std::string("&1 December 31, 1999"));
    QCOMPARE(list.Caption(2), std::string("&3 July 4, 1976"));
}

void TestRecentList::datesForTheSettingsFile()
{
    RecentList list;
    QCOMPARE(list.Dates(), (std::array<CalendarDate, 4> {}));
    list.Load(Dates({A, "0/9/1990", B}));
    list.Update(DateText(DateFrom(C)), DateFrom(C));
    QCOMPARE(list.Dates(), Dates({C, A, B}));
}

void TestRecentList::entryOutsideTheList()
{
    RecentList list;
    list.Load(Dates({A}));
    QCOMPARE(list.Entry(-1).text, std::string());
    QCOMPARE(list.Entry(4).date, CalendarDate {});
    QCOMPARE(list.Caption(4), std::string());
}

QTEST_GUILESS_MAIN(TestRecentList)
#include "tst_recentlist.moc"
