// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: the reader and writer of kel.ini's text, and where the
// file is read from and written to.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "../rerun.h"
#include "../support/testfiles.h"
#include "mdy.h"

#include <random>
#include <string>

#include <unistd.h>

#include "startup/settings.h"
#include "startup/settingsfile.h"

using namespace kel;
using kel::test::dateFrom;
using kel::test::mdyText;
using kel::test::readBytes;
using kel::test::writeBytes;

namespace {

// The used recent entries, space separated; checks on the way that the unused
// ones come last and are all zero.
QString usedRecent(const SettingsRecord &r)
{
    // Trouble is returned as text in place of the list, so the caller's comparison with the
    // expected list fails and names the entry.
    QStringList used;
    bool sawEmpty = false;
    for (const CalendarDate &d : r.recent) {
        if (d.month == 0) {
            sawEmpty = true;
            // Month 0 alone marks a slot as empty, but its day and year must be cleared too:
            // 0/5/1990 in a record is reported here.
            if (d.day != 0 || d.year != 0)
                return QStringLiteral("empty entry not all zero: ") + kel::test::mdyText(d);
            continue;
        }
        // The flag stays set from the first empty slot on. With 1/2/1990, an empty slot and
        // 7/4/1976, the last one is reported, because used entries must form one run from slot 0.
        if (sawEmpty)
            return QStringLiteral("used entry after an empty one: ") + kel::test::mdyText(d);
        used << kel::test::mdyText(d);
    }
    return used.join(QLatin1Char(' '));
}

// Builds a record without checking it, so a table can also ask for an entry such as "0/5/1990".
// Texts after the fourth are ignored, and slots without a text keep the value a new SettingsRecord
// has.
SettingsRecord makeRecord(const QString &birth, const QStringList &recent)
{
    SettingsRecord r;
    r.birth = dateFrom(birth);
    for (int i = 0; i < recent.size() && i < 4; ++i)
        r.recent[i] = dateFrom(recent[i]);
    return r;
}

// What the rest of the program relies on, whatever the file held.
void checkUsable(const SettingsRecord &r)
{
    // A failed QVERIFY2 or QCOMPARE returns from this helper only, not from the test that called
    // it. Callers that loop must ask QTest::currentTestFailed() afterwards, or they would run on
    // after a failure.
    QVERIFY2(isValidDate(r.birth), qPrintable(kel::test::mdyText(r.birth)));
    bool sawEmpty = false;
    for (const CalendarDate &d : r.recent) {
        // An entry is either wholly zero or a valid date, and no used entry may follow an empty
        // one. The birth date has no such empty form; it must be valid at all times.
        if (d.month == 0) {
            QCOMPARE(d, CalendarDate {});
            sawEmpty = true;
        } else {
            QVERIFY2(!sawEmpty, "used entry after an empty one");
            QVERIFY2(isValidDate(d), qPrintable(kel::test::mdyText(d)));
        }
    }
}

// Fifteen numbers in five lines of month, day and year: the birth date 3/15/1960, then four recent
// slots, of which two are used and two are empty. Many tests below expect exactly these dates, so
// a change here must be carried through to them.
const QByteArray GoodFile = "3,15,1960\r\n1,2,1990\r\n7,4,1976\r\n0,0,0\r\n0,0,0\r\n";

} // namespace

// The first group of tests calls parseSettings and formatSettings on text in memory. The second
// runs SettingsFile on real files, each test in its own temporary folder tree, to show which copy
// is read, which is written and what the user is told.
class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests. With the C locale as default, text formatted
    // through it does not vary with the settings of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // A slot whose name ends in _data fills the table for the slot of the same name without it,
    // which then runs once per row. Renaming one without the other breaks the pair.
    void parse_data();
    void parse();
    void parseKeepsMessagesPrintableAndShort();
    void parseSurvivesDamagedFiles();
    void format_data();
    void format();
    void formatRoundTrip_data();
    void formatRoundTrip();
    void everyConfirmableDateReadsBack();

    void loadFromWritableProgramFolder();
    void writabilityIsProbed();
    void loadFailures_data();
    void loadFailures();
    void loadUnreadableFile();
    void readOnlyInstallSeedsUserCopy();
    void saveToProgramFolder();
    void saveFallsBackToUserFolder();
    void saveNowhereWritable_data();
    void saveNowhereWritable();
    void saveReplacesFileWhole();
    void failedSaveKeepsOldFile();
};

void TestSettings::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("recent");
    QTest::addColumn<QString>("problem"); // a part of the expected problem; empty: none

    // An empty string in the last column demands that parsing reports nothing at all, not merely
    // that the text is unchecked.
    const QString noProblem;
    QTest::newRow("commas and CR LF") << GoodFile << "3/15/1960"
                                      << "1/2/1990 7/4/1976" << noProblem;
    QTest::newRow("LF only") << QByteArray("3,15,1960\n1,2,1990\n7,4,1976\n0,0,0\n0,0,0\n")
                             << "3/15/1960"
                             << "1/2/1990 7/4/1976" << noProblem;
    QTest::newRow("no line end after the fifth line")
            << QByteArray("3,15,1960\r\n1,2,1990\r\n7,4,1976\r\n0,0,0\r\n0,0,0") << "3/15/1960"
            << "1/2/1990 7/4/1976" << noProblem;
    QTest::newRow("blanks instead of commas")
            << QByteArray("3 15 1960\r\n1 2 1990\r\n7 4 1976\r\n0 0 0\r\n0 0 0\r\n") << "3/15/1960"
            << "1/2/1990 7/4/1976" << noProblem;
    QTest::newRow("numbers aligned in columns") << QByteArray(
            " 3  15  1960\r\n 1   2  1990\r\n 7   4  1976\r\n 0   0     0\r\n 0   0     0\r\n")
                                                << "3/15/1960"
                                                << "1/2/1990 7/4/1976" << noProblem;
    QTest::newRow("blanks around commas")
            << QByteArray(" 3 , 15 ,1960 \r\n 1 ,2, 1990\r\n7 ,4 ,1976\r\n0 ,0 ,0\r\n0, 0, 0\r\n")
            << "3/15/1960"
            << "1/2/1990 7/4/1976" << noProblem;
    QTest::newRow("tabs as blanks")
            << QByteArray("3\t15\t1960\n1\t2\t1990\n7\t4\t1976\n0\t0\t0\n0\t0\t0\n") << "3/15/1960"
            << "1/2/1990 7/4/1976" << noProblem;
    // Line ends only separate numbers. What counts is the order: the first three numbers are the
    // birth date and each further three are one recent entry.
    QTest::newRow("all on one line")
            << QByteArray("3,15,1960,1,2,1990,7,4,1976,0,0,0,0,0,0") << "3/15/1960"
            << "1/2/1990 7/4/1976" << noProblem;
    // Read in order, the pieces still give 3, 15, 1960, then 1, 2, 1990, then 7, 4, 1976 and six
    // zeros. The blank line in the middle adds no number.
    QTest::newRow("records split across lines")
            << QByteArray("3\r\n15,1960,1\r\n2\r\n\r\n1990 7 4\n1976,0\r\n0 0 0 0 0\r\n")
            << "3/15/1960"
            << "1/2/1990 7/4/1976" << noProblem;
    // A comma and the line end after it make one separator. If the line end closed an empty field
    // of its own, a 0 would follow 15 and the birth date would become 3/15/0.
    QTest::newRow("comma before a line end")
            << QByteArray("3,15,\r\n1960,1,2,\r\n1990,7,4,1976,0,0,0,0,0,0\r\n") << "3/15/1960"
            << "1/2/1990 7/4/1976" << noProblem;
    // Here the comma comes first on its line, so the month is an empty field and reads as 0, which
    // makes the slot empty. If the field were skipped, all later numbers would shift and the first
    // entry would read 5/1990/7.
    QTest::newRow("empty field reads as 0, not skipped")
            << QByteArray("3,15,1960\r\n,5,1990\r\n7,4,1976\r\n0,0,0\r\n0,0,0\r\n") << "3/15/1960"
            << "7/4/1976" << noProblem;
    QTest::newRow("signs and leading zeros")
            << QByteArray("+3,015,+01960\r\n1,2,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "3/15/1960"
            << "1/2/1990" << noProblem;
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows it; joined to the text, the 3 would become part of the last escape.
    QTest::newRow("byte-order mark at the start")
            << QByteArray("\xEF\xBB\xBF"
                          "3,15,1960\r\n1,2,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n")
            << "3/15/1960"
            << "1/2/1990" << noProblem;
    QTest::newRow("all-zero recent entries give an empty list")
            << QByteArray("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "3/15/1960"
            << "" << noProblem;
    // The leftover 5 and 1990 must not reach the record: usedRecent fails an empty entry that is
    // not all zero. Nothing is reported, since month 0 is the normal sign of an empty slot.
    QTest::newRow("month 0 entry is empty whatever its day and year")
            << QByteArray("3,15,1960\r\n0,5,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "3/15/1960"
            << "" << noProblem;
    // 7/4/1976 moves up from the third slot to the second, so that no used entry follows an empty
    // one.
    QTest::newRow("empty slot between used ones is closed up")
            << QByteArray("3,15,1960\r\n1,2,1990\r\n0,0,0\r\n7,4,1976\r\n0,0,0\r\n") << "3/15/1960"
            << "1/2/1990 7/4/1976" << noProblem;
    // 1600 and 2200 themselves are allowed, and 2/28/1900 is an ordinary date. The birth date may
    // appear among the recent entries as well.
    QTest::newRow("full list, years at the limits")
            << QByteArray("12,31,2200\r\n1,1,1600\r\n12,31,2200\r\n2,29,2000\r\n2,28,1900\r\n")
            << "12/31/2200"
            << "1/1/1600 12/31/2200 2/29/2000 2/28/1900" << noProblem;
    QTest::newRow("trailing blank lines are ignored") << GoodFile + "\r\n\r\n   \r\n\t\n"
                                                      << "3/15/1960"
                                                      << "1/2/1990 7/4/1976" << noProblem;
    QTest::newRow("old end-of-file mark is ignored") << GoodFile + "\x1a"
                                                     << "3/15/1960"
                                                     << "1/2/1990 7/4/1976" << noProblem;
    // The comma does not open a sixteenth field, so this is not the case of too many numbers
    // tested next.
    QTest::newRow("comma after the fifteenth number")
            << QByteArray("3,15,1960,1,2,1990,7,4,1976,0,0,0,0,0,0,\r\n") << "3/15/1960"
            << "1/2/1990 7/4/1976" << noProblem;

    // All fifteen numbers were good, so the record is kept whole; the surplus is reported but
    // changes no date.
    QTest::newRow("more numbers after the fifteenth") << GoodFile + "5,6,1970\r\n"
                                                      << "3/15/1960"
                                                      << "1/2/1990 7/4/1976"
                                                      << "more than its five dates";
    QTest::newRow("text after the fifteenth number") << GoodFile + "[View]\r\n"
                                                     << "3/15/1960"
                                                     << "1/2/1990 7/4/1976"
                                                     << "the rest of the file is ignored";
    // With no birth date to read, January 1, 1970 stands in, and the message has to say so.
    QTest::newRow("empty file") << QByteArray() << "1/1/1970"
                                << ""
                                << "holds no dates; January 1, 1970";
    QTest::newRow("only blank lines") << QByteArray("\r\n  \r\n\n") << "1/1/1970"
                                      << ""
                                      << "holds no dates";
    // A birth date is taken whole or not at all: month 3 and day 15 without a year give the
    // default date, not a mixture of the two.
    QTest::newRow("ends inside the birth date") << QByteArray("3,15") << "1/1/1970"
                                                << ""
                                                << "ends before the birth date is complete";
    // The birth date is complete, so it is kept although the file is cut short. The message counts
    // the numbers that were read.
    QTest::newRow("birth date only") << QByteArray("3,15,1960\r\n") << "3/15/1960"
                                     << ""
                                     << "ends after 3 of its 15 numbers";
    // Three numbers for the birth date, three for the first entry and two of the next make 8. The
    // unfinished 7/4 is dropped and not filled up with a zero year.
    QTest::newRow("ends inside a recent entry")
            << QByteArray("3,15,1960\r\n1,2,1990\r\n7,4") << "3/15/1960"
            << "1/2/1990"
            << "ends after 8 of its 15 numbers";
    // A bad field still takes up its place among the fifteen, so the entries after it are read
    // correctly and 1/2/1990 survives.
    QTest::newRow("birth field not a number")
            << QByteArray("3,abc,1960\r\n1,2,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << "1/2/1990"
            << "The birth date in kel.ini holds \"abc\", which is not a number; January 1, 1970 is "
               "used instead.";
    // The whole field is judged and quoted. Reading only its leading digits would silently turn
    // 15.5 into day 15.
    QTest::newRow("decimal point is not a number")
            << QByteArray("3,15.5,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << ""
            << "\"15.5\"";
    QTest::newRow("sign alone is not a number")
            << QByteArray("3,-,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << ""
            << "not a number";
    // The date fields are 16 bits wide, so 70000 has to be refused before it is stored: cut down
    // to 16 bits it would become 4464.
    QTest::newRow("birth year above 16 bits")
            << QByteArray("3,15,70000\r\n1,2,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << "1/2/1990"
            << "70000, which is out of range";
    // The largest value that fits is 32767. One more would wrap around to -32768 if it were stored
    // unchecked.
    QTest::newRow("one past the 16-bit range")
            << QByteArray("3,32768,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << ""
            << "32768, which is out of range";
    QTest::newRow("below the 16-bit range")
            << QByteArray("-32769,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << ""
            << "out of range";
    // This number is too long even for a 64-bit integer, so the range check must also cover
    // overflow during the conversion itself.
    QTest::newRow("far too many digits")
            << QByteArray("3,15,99999999999999999999999999\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n")
            << "1/1/1970"
            << ""
            << "out of range";
    // Both values fit into 16 bits, so they pass as numbers and fail only as a date. The message
    // therefore shows the full date instead of one field.
    QTest::newRow("16-bit extremes are numbers, not dates")
            << QByteArray("32767,-32768,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << ""
            << "not a valid date (32767/-32768/1960)";
    QTest::newRow("invalid birth date")
            << QByteArray("2,30,1960\r\n1,2,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << "1/2/1990"
            << "The birth date in kel.ini is not a valid date (2/30/1960); January 1, 1970 is used "
               "instead.";
    // The date editor keeps Feb 29 when the year steps to a common year, and
    // Exit writes it so: the next start must give it back.
    QTest::newRow("Feb 29 kept in the common year 1900")
            << QByteArray("2,29,1900\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "2/29/1900"
            << "" << noProblem;
    QTest::newRow("Feb 29 of a common year as birth date and recent entry")
            << QByteArray("2,29,1999\r\n2,29,1999\r\n2,29,2200\r\n0,0,0\r\n0,0,0\r\n")
            << "2/29/1999"
            << "2/29/1999 2/29/2200" << noProblem;
    QTest::newRow("no Feb 30 in a leap year")
            << QByteArray("2,30,2000\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << ""
            << "not a valid date (2/30/2000)";
    QTest::newRow("recent Apr 31 is left out")
            << QByteArray("3,15,1960\r\n4,31,1999\r\n1,2,1990\r\n0,0,0\r\n0,0,0\r\n") << "3/15/1960"
            << "1/2/1990"
            << "Recent birth date 1 (4/31/1999) in kel.ini is not a valid date and is left out.";
    // All zeros mean an empty slot among the recent entries, but as a birth date they are an error
    // and bring in the default.
    QTest::newRow("birth date all zero")
            << QByteArray("0,0,0\r\n1,2,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << "1/2/1990"
            << "not a valid date (0/0/0)";
    // 1599 and, in the next row, 2201 lie one year outside the limits, whose end years the full
    // list above accepts.
    QTest::newRow("birth year before 1600")
            << QByteArray("3,15,1599\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << ""
            << "(3/15/1599) is outside the years 1600 to 2200";
    QTest::newRow("birth year after 2200")
            << QByteArray("3,15,2201\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << ""
            << "outside the years 1600 to 2200";
    QTest::newRow("recent month 13 is left out")
            << QByteArray("3,15,1960\r\n13,5,1960\r\n1,2,1990\r\n0,0,0\r\n0,0,0\r\n") << "3/15/1960"
            << "1/2/1990"
            << "Recent birth date 1 (13/5/1960) in kel.ini is not a valid date and is left out.";
    // The message counts recent entries from 1 in file order, not counting the birth date, so the
    // bad one is number 2. The two good ones close up around it.
    QTest::newRow("recent month -1 is left out")
            << QByteArray("3,15,1960\r\n1,2,1990\r\n-1,5,1960\r\n7,4,1976\r\n0,0,0\r\n")
            << "3/15/1960"
            << "1/2/1990 7/4/1976"
            << "Recent birth date 2 (-1/5/1960)";
    QTest::newRow("recent date out of the years is left out")
            << QByteArray("3,15,1960\r\n1,2,1990\r\n7,4,1500\r\n0,0,0\r\n0,0,0\r\n") << "3/15/1960"
            << "1/2/1990"
            << "Recent birth date 2 (7/4/1500)";
    // The message shows the field as the file has it, "x" included, although it has no numeric
    // value.
    QTest::newRow("recent field not a number is left out")
            << QByteArray("3,15,1960\r\n1,x,1990\r\n7,4,1976\r\n0,0,0\r\n0,0,0\r\n") << "3/15/1960"
            << "7/4/1976"
            << "Recent birth date 1 (1/x/1990)";
    // The numbers 1, 3 and 4 are places in the file, not in the list that results, which holds
    // only 1/2/1990. 99999 does not fit into 16 bits and is still shown as written.
    QTest::newRow("several bad recent entries in one sentence")
            << QByteArray("3,15,1960\r\n13,5,1960\r\n1,2,1990\r\n2,30,1970\r\n5,99999,1980\r\n")
            << "3/15/1960"
            << "1/2/1990"
            << "Recent birth dates 1 (13/5/1960), 3 (2/30/1970) and 4 (5/99999/1980) in kel.ini "
               "are not valid dates";
    // Both sentences arrive in the one problem text, the birth date first. The expected part spans
    // the joint between them and so fixes their order.
    QTest::newRow("bad birth and bad recent entry both told")
            << QByteArray("2,30,1960\r\n13,5,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n") << "1/1/1970"
            << ""
            << "January 1, 1970 is used instead. Recent birth date 1 (13/5/1960)";
    // The length 12 is given because the text starts with a zero byte; without it, QByteArray
    // would stop there and the row would test an empty file.
    QTest::newRow("binary garbage")
            << QByteArray("\x00\xff\x01,\x80\x80\r\n\x1b[2J", 12) << "1/1/1970"
            << ""
            << "which is not a number";
}

void TestSettings::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, birth);
    QFETCH(QString, recent);
    QFETCH(QString, problem);

    // The size is passed along, so a zero byte inside the text does not end it.
    const SettingsReadResult r = parseSettings(std::string_view(text.constData(), text.size()));
    QCOMPARE(kel::test::mdyText(r.record.birth), birth);
    QCOMPARE(usedRecent(r.record), recent);
    const QString told = QString::fromStdString(r.problem);
    // A row without an expected problem demands silence. Otherwise part of the message is enough,
    // which lets a row name just the words that matter to it.
    if (problem.isEmpty()) {
        QCOMPARE(told, QString());
    } else {
        QVERIFY2(told.contains(problem), qPrintable(told));
    }
}

void TestSettings::parseKeepsMessagesPrintableAndShort()
{
    // A field of megabytes or of control characters must not end up whole in a
    // message box.
    const std::string text =
            "3," + std::string(100000, 'x') + ",1960\r\n\x07\x1b\x7f\xc3\xa9,1,1990\r\n";
    // Two fields are bad: a day of 100000 letters and a recent month made of control and non-ASCII
    // bytes. Both the cut and the replacement of unprintable bytes are needed for one message.
    const SettingsReadResult r = parseSettings(text);
    QVERIFY(!r.problem.empty());
    QVERIFY2(r.problem.size() < 400, r.problem.c_str());
    // A shortened field must end in dots, so the user can see that it was cut.
    QVERIFY(r.problem.find("xxxxxxxxxxxx...") != std::string::npos);
    // Where char is signed, bytes from 0x80 up are negative and fail the first comparison; where
    // it is unsigned, they fail the second.
    for (char c : r.problem)
        QVERIFY2(c >= 0x20 && c <= 0x7e, r.problem.c_str());
}

void TestSettings::parseSurvivesDamagedFiles()
{
    // Every cut-off and many random damages of a good file give a usable
    // record, and a file cut off before its fifteenth number never passes
    // silently.
    const std::string good(GoodFile.constData(), GoodFile.size());
    // The length of the text up to and including its last digit, 43 of 45 bytes for this file.
    // Only the final CR LF may be missing without a report.
    const std::size_t complete = good.find_last_of("0123456789") + 1;
    // The loop runs from the empty text to the whole file, so the end falls once at each byte,
    // also between CR and LF and inside a number.
    for (std::size_t n = 0; n <= good.size(); ++n) {
        const SettingsReadResult r = parseSettings(good.substr(0, n));
        checkUsable(r.record);
        // A failure inside checkUsable ends that function only; this check stops the test at the
        // first bad text.
        if (QTest::currentTestFailed())
            return;
        if (n < complete)
            QVERIFY2(!r.problem.empty(), good.substr(0, n).c_str());
    }
    // The seed is fixed and the standard lays down the sequence of mt19937, so every run makes the
    // same damages and a failure can be repeated.
    std::mt19937 random(20260101u);
    // Inserted characters are ones the reader gives a meaning to, plus an x, which makes a field
    // no number. The comma stands twice and so comes up twice as often as the others.
    const std::string alphabet = "0123456789,, \r\n\t-+x\x1a";
    for (int round = 0; round < 20000; ++round) {
        std::string text = good;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            // The position may equal the size, which is valid for an insertion at the end. The
            // other two kinds of edit test for it and then do nothing.
            const std::size_t at = random() % (text.size() + 1);
            switch (random() % 3) {
            case 0:
                // Any of the 256 byte values may be written, including zero and bytes outside
                // ASCII.
                if (at < text.size())
                    text[at] = static_cast<char>(random() % 256);
                break;
            case 1:
                text.insert(at, 1, alphabet[random() % alphabet.size()]);
                break;
            default:
                if (at < text.size())
                    text.erase(at, 1);
                break;
            }
        }
        const SettingsReadResult r = parseSettings(text);
        checkUsable(r.record);
        for (char c : r.problem)
            QVERIFY2(c >= 0x20 && c <= 0x7e, r.problem.c_str());
        if (QTest::currentTestFailed())
            return;
    }
}

void TestSettings::format_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty list") << "3/15/1960" << QStringList {}
                                << QByteArray("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
    QTest::newRow("full list")
            << "12/31/2200" << QStringList {"1/1/1600", "2/29/2000", "10/5/1999", "7/4/1976"}
            << QByteArray("12,31,2200\r\n1,1,1600\r\n2,29,2000\r\n10,5,1999\r\n7,4,1976\r\n");
    // The month is 0, so the day 5 and the year 1990 of this entry are written as zeros too. The
    // file then shows an empty slot in one form only.
    QTest::newRow("empty entry with stray numbers written as zeros")
            << "3/15/1960" << QStringList {"1/2/1990", "0/5/1990"}
            << QByteArray("3,15,1960\r\n1,2,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
}

void TestSettings::format()
{
    QFETCH(QString, birth);
    QFETCH(QStringList, recent);
    QFETCH(QByteArray, bytes);
    // The bytes are compared whole, so CR LF after all five lines, the commas and the absence of
    // padding are all part of the format.
    const std::string text = formatSettings(makeRecord(birth, recent));
    QCOMPARE(QByteArray(text.data(), text.size()), bytes);
}

void TestSettings::formatRoundTrip_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QStringList>("recent");
    QTest::newRow("empty list") << "1/1/1970" << QStringList {};
    QTest::newRow("one entry") << "2/29/1960" << QStringList {"2/29/1960"};
    QTest::newRow("full list") << "12/31/2200"
                               << QStringList {"1/1/1600", "2/29/2000", "10/5/1999", "7/4/1976"};
    // Writing and reading must agree on February 29 in a common year; if the reader refused it, a
    // date saved at exit would be lost at the next start.
    QTest::newRow("Feb 29 kept in common years")
            << "2/29/1999" << QStringList {"2/29/1999", "2/29/1900", "2/29/2200"};
}

void TestSettings::formatRoundTrip()
{
    QFETCH(QString, birth);
    QFETCH(QStringList, recent);
    const SettingsRecord record = makeRecord(birth, recent);
    // The records used here have valid dates and no gaps. Others would not come back equal, since
    // the reader closes gaps and drops bad entries.
    const SettingsReadResult back = parseSettings(formatSettings(record));
    QCOMPARE(back.record, record);
    QCOMPARE(back.problem, std::string());
}

// Every date the date editor can confirm (a day up to the longest length of
// its month, in any year from 1600 to 2200) comes back from the file as it
// was written, as the birth date and as a recent entry; a day beyond that
// length is refused.
void TestSettings::everyConfirmableDateReadsBack()
{
    // Indexed by month, with an unused 0 in front. February has 29 in every year, not only in leap
    // years, because the editor keeps that day when the year changes.
    static const int Longest[13] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const CalendarDate other {7, 4, 1976};
    for (int year = 1600; year <= 2200; ++year) {
        for (int month = 1; month <= 12; ++month) {
            // The range runs one day past the longest length, so each month also tries a date that
            // must be refused, such as 4/31 or 2/30. That makes 366 + 12 = 378 dates for each of
            // the 601 years.
            for (int day = 1; day <= Longest[month] + 1; ++day) {
                const CalendarDate d {static_cast<std::int16_t>(month),
                                      static_cast<std::int16_t>(day),
                                      static_cast<std::int16_t>(year)};
                SettingsRecord written;
                written.birth = d;
                // The date stands in the second slot behind a good one, so the test also shows
                // that reading an entry does not depend on its being first.
                written.recent = {other, d, CalendarDate {}, CalendarDate {}};
                const SettingsReadResult back = parseSettings(formatSettings(written));
                // Failures are reported by hand here, so that the message names the date and what
                // came back in its place.
                if (day <= Longest[month]) {
                    if (!(back.record == written) || !back.problem.empty())
                        QFAIL(qPrintable(kel::test::mdyText(d) + QStringLiteral(" read back as ")
                                         + kel::test::mdyText(back.record.birth)
                                         + QStringLiteral(": ")
                                         + QString::fromStdString(back.problem)));
                } else if (back.record.birth == d || back.problem.empty()) {
                    // Two things are demanded of a refused date: it is not the birth date
                    // afterwards, and a problem is told.
                    QFAIL(qPrintable(kel::test::mdyText(d) + QStringLiteral(" was accepted")));
                }
            }
        }
    }
}

// ---- The file on disk ------------------------------------------------------

namespace {

// A program folder and a user configuration folder (not yet created) in a
// fresh temporary folder.
struct Folders
{
    // QTemporaryDir removes the whole tree when it is destroyed, so each test needs its own
    // Folders object, alive for as long as its files are used.
    QTemporaryDir root;
    QString program;
    QString user;
    Folders()
    {
        program = root.filePath(QStringLiteral("program"));
        user = root.filePath(QStringLiteral("config/kelvane"));
        // Only the program folder is made. The user folder is missing two levels deep, so a save
        // that goes there has to create both config and kelvane.
        QDir().mkpath(program);
    }
    QString programIni() const { return program + QStringLiteral("/kel.ini"); }
    QString userIni() const { return user + QStringLiteral("/kel.ini"); }
};

} // namespace

void TestSettings::loadFromWritableProgramFolder()
{
    Folders f;
    QVERIFY(writeBytes(f.programIni(), GoodFile));
    // The program folder is passed with a slash at its end, which must not upset the path made
    // from it. The paths are compared as QFileInfo below, so a different spelling of the same file
    // still counts as equal.
    SettingsFile file(f.program + QStringLiteral("/"), f.user);
    // Sets the answer that the object would otherwise find by probing, so the test does not depend
    // on the rights of the user who runs it.
    file.setProgramDirWritableForTest(true);
    const SettingsFile::Loaded loaded = file.load();
    QCOMPARE(loaded.message, QString());
    QCOMPARE(kel::test::mdyText(loaded.record.birth), QStringLiteral("3/15/1960"));
    QCOMPARE(usedRecent(loaded.record), QStringLiteral("1/2/1990 7/4/1976"));
    QCOMPARE(QFileInfo(file.readPath()), QFileInfo(f.programIni()));
}

void TestSettings::writabilityIsProbed()
{
    Folders f;
    // No answer is set in this test, so programDirWritable has to find out from the disk.
    SettingsFile existing(f.program, f.user);
    QVERIFY(existing.programDirWritable());
    // The probe must leave nothing behind. Hidden entries are listed as well, so a leftover file
    // whose name starts with a dot would be seen.
    QCOMPARE(QDir(f.program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());

    SettingsFile missing(f.root.filePath(QStringLiteral("no-such-folder")), f.user);
    QVERIFY(!missing.programDirWritable());

    QVERIFY(writeBytes(f.root.filePath(QStringLiteral("plain-file")), "x"));
    // The path exists, but it is a file, so nothing can be created below it; existence alone must
    // not count as writable.
    SettingsFile notAFolder(f.root.filePath(QStringLiteral("plain-file")), f.user);
    QVERIFY(!notAFolder.programDirWritable());
}

void TestSettings::loadFailures_data()
{
    QTest::addColumn<QString>("setup"); // "missing", "folder" or the file's bytes after "bytes:"
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("birth");

    QTest::newRow("missing file") << "missing"
                                  << "was not found. January 1, 1970 is used"
                                  << "1/1/1970";
    QTest::newRow("folder named kel.ini") << "folder"
                                          << "is a folder, not a file. January 1, 1970 is used"
                                          << "1/1/1970";
    QTest::newRow("garbage") << "bytes:\x01\x02garbage"
                             << "There is a problem with the settings file"
                             << "1/1/1970";
    QTest::newRow("invalid birth date") << "bytes:2,30,1960,0,0,0,0,0,0,0,0,0,0,0,0"
                                        << "(2/30/1960); January 1, 1970 is used instead"
                                        << "1/1/1970";
    // The birth date still comes from the file: excess size is reported, but the dates at the
    // start are used.
    QTest::newRow("huge file") << "huge"
                               << "far larger than a settings file"
                               << "3/15/1960";
}

void TestSettings::loadFailures()
{
    QFETCH(QString, setup);
    QFETCH(QString, told);
    QFETCH(QString, birth);
    Folders f;
    // "missing" matches no branch, so nothing is created and load finds no file.
    if (setup == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(f.programIni()));
    } else if (setup == QLatin1String("huge")) {
        // A megabyte of blanks separates the good dates from one more number. The text is valid up
        // to that point, and the message must speak of the size.
        QVERIFY(writeBytes(f.programIni(), GoodFile + QByteArray(1 << 20, ' ') + "1"));
    } else if (setup.startsWith(QLatin1String("bytes:"))) {
        // The prefix is six characters long. toLatin1 turns each character into one byte, so the
        // control characters of the garbage row arrive unchanged.
        QVERIFY(writeBytes(f.programIni(), setup.mid(6).toLatin1()));
    }
    SettingsFile file(f.program, f.user);
    file.setProgramDirWritableForTest(true);
    const SettingsFile::Loaded loaded = file.load();
    checkUsable(loaded.record);
    QCOMPARE(kel::test::mdyText(loaded.record.birth), birth);
    QVERIFY2(loaded.message.contains(told), qPrintable(loaded.message));
    // Whatever went wrong, the message must name the file, in the separators native to the
    // platform.
    QVERIFY2(loaded.message.contains(QDir::toNativeSeparators(f.programIni())),
             qPrintable(loaded.message));
}

void TestSettings::loadUnreadableFile()
{
    // The test needs permission bits to be enforced, which does not hold for the superuser. When
    // the helper returns true, there is nothing left to do in this process.
    if (kel::test::ranAsNormalUser())
        return;
    Folders f;
    QVERIFY(writeBytes(f.programIni(), GoodFile));
    // The owner may write the file but not read it, so it exists and opening it for reading is
    // what fails. Removing it later takes rights on its folder, not on the file.
    QVERIFY(QFile::setPermissions(f.programIni(), QFileDevice::WriteOwner));
    SettingsFile file(f.program, f.user);
    file.setProgramDirWritableForTest(true);
    const SettingsFile::Loaded loaded = file.load();
    QCOMPARE(loaded.record.birth, DefaultBirthDate);
    QVERIFY2(loaded.message.contains(QStringLiteral("could not be read")),
             qPrintable(loaded.message));
}

void TestSettings::readOnlyInstallSeedsUserCopy()
{
    Folders f;
    QVERIFY(writeBytes(f.programIni(), GoodFile));

    // First run: only the installed copy exists.
    SettingsFile first(f.program, f.user);
    // Plays a read-only installation although the temporary folder can be written. The unchanged
    // program copy further down shows that the setting is obeyed.
    first.setProgramDirWritableForTest(false);
    SettingsFile::Loaded loaded = first.load();
    QCOMPARE(loaded.message, QString());
    QCOMPARE(QFileInfo(first.readPath()), QFileInfo(f.programIni()));
    QCOMPARE(kel::test::mdyText(loaded.record.birth), QStringLiteral("3/15/1960"));

    const SettingsRecord changed = makeRecord(
            QStringLiteral("5/6/1980"), {QStringLiteral("5/6/1980"), QStringLiteral("1/2/1990")});
    // The save goes to the user folder, which does not exist yet, so it has to be created on the
    // way.
    const Result saved = first.save(changed);
    QVERIFY2(saved, qPrintable(saved.error()));
    QCOMPARE(QFileInfo(first.writePath()), QFileInfo(f.userIni()));
    // The installed copy must be left exactly as it was; it is the starting point for every user
    // who has no copy yet.
    QCOMPARE(readBytes(f.programIni()), GoodFile);
    const std::string expected = formatSettings(changed);
    QCOMPARE(readBytes(f.userIni()), QByteArray(expected.data(), expected.size()));

    // Second run: the user's copy wins over the installed one.
    SettingsFile second(f.program, f.user);
    second.setProgramDirWritableForTest(false);
    loaded = second.load();
    QCOMPARE(loaded.message, QString());
    QCOMPARE(QFileInfo(second.readPath()), QFileInfo(f.userIni()));
    QCOMPARE(loaded.record, changed);
}

void TestSettings::saveToProgramFolder()
{
    Folders f;
    QVERIFY(writeBytes(f.programIni(),
                       "old text that is longer than the new one, to show truncation\r\n"));
    SettingsFile file(f.program, f.user);
    file.setProgramDirWritableForTest(true);
    const SettingsRecord record =
            makeRecord(QStringLiteral("3/15/1960"), {QStringLiteral("1/2/1990")});
    const Result saved = file.save(record);
    QVERIFY2(saved, qPrintable(saved.error()));
    QCOMPARE(QFileInfo(file.writePath()), QFileInfo(f.programIni()));
    QCOMPARE(readBytes(f.programIni()),
             QByteArray("3,15,1960\r\n1,2,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"));
    // When the program folder takes the file, no user folder may be made: a copy there would be a
    // second set of dates.
    QVERIFY(!QFileInfo::exists(f.user));
    // kel.ini must be the only entry, hidden ones included, so no temporary file from the save or
    // the probe is left.
    QCOMPARE(QDir(f.program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {QStringLiteral("kel.ini")});
}

void TestSettings::saveFallsBackToUserFolder()
{
    // The program folder takes files, but its kel.ini cannot be replaced.
    Folders f;
    // A folder with the name kel.ini stands where the file should go. Files can still be created
    // beside it, but none can take its name, so the failure comes only during the save itself.
    QVERIFY(QDir().mkpath(f.programIni()));
    SettingsFile file(f.program, f.user);
    file.setProgramDirWritableForTest(true);
    const SettingsRecord record =
            makeRecord(QStringLiteral("3/15/1960"), {QStringLiteral("1/2/1990")});
    const Result saved = file.save(record);
    QVERIFY2(saved, qPrintable(saved.error()));
    QCOMPARE(QFileInfo(file.writePath()), QFileInfo(f.userIni()));

    // The next run finds the dates where they went.
    SettingsFile next(f.program, f.user);
    next.setProgramDirWritableForTest(true);
    // The folder is still in the way, yet nothing is reported, because the user's copy is found.
    // In loadFailures the same folder leads to a message, as there is no user copy there.
    const SettingsFile::Loaded loaded = next.load();
    QCOMPARE(loaded.message, QString());
    QCOMPARE(loaded.record, record);
}

void TestSettings::saveNowhereWritable_data()
{
    QTest::addColumn<bool>("programWritable");
    QTest::addColumn<bool>("programCopyIsFolder");
    QTest::addColumn<bool>("userFolderKnown");
    // The flags are, in order: the program folder counts as writable, its kel.ini is a folder, and
    // a user folder is given. In each row both places must fail.
    QTest::newRow("read-only install, user folder cannot be made") << false << false << true;
    QTest::newRow("read-only install, no user folder known") << false << false << false;
    QTest::newRow("program copy refuses, user folder cannot be made") << true << true << true;
}

void TestSettings::saveNowhereWritable()
{
    QFETCH(bool, programWritable);
    QFETCH(bool, programCopyIsFolder);
    QFETCH(bool, userFolderKnown);
    Folders f;
    if (programCopyIsFolder)
        QVERIFY(QDir().mkpath(f.programIni()));
    // A folder below a plain file cannot be created, not even by root.
    const QString blocker = f.root.filePath(QStringLiteral("blocker"));
    QVERIFY(writeBytes(blocker, "x"));
    // An empty path stands for a user folder that could not be determined.
    SettingsFile file(f.program, userFolderKnown ? blocker + QStringLiteral("/kelvane") : QString());
    file.setProgramDirWritableForTest(programWritable);
    const Result saved = file.save(makeRecord(QStringLiteral("3/15/1960"), {}));
    QVERIFY(!saved);
    const QString &error = saved.error();
    // writePath names the file that a save went to, so it must stay empty when no place took the
    // file.
    QCOMPARE(file.writePath(), QString());
    QVERIFY2(error.startsWith(QStringLiteral(
                     "The birth date and the recent birth dates could not be saved.")),
             qPrintable(error));
    // The message has to give the reason for the place that was tried: the path of the file that
    // refused, or the statement that the folder is not writable.
    if (programWritable) {
        QVERIFY2(error.contains(QDir::toNativeSeparators(f.programIni())), qPrintable(error));
    } else {
        QVERIFY2(error.contains(QStringLiteral("is not writable")), qPrintable(error));
    }
    if (userFolderKnown)
        QVERIFY2(error.contains(QStringLiteral("could not be created")), qPrintable(error));
}

void TestSettings::saveReplacesFileWhole()
{
    // Writing goes to a new file that then takes the old one's name, so a
    // second name for the old file still shows the old text: the old file was
    // never rewritten in place, and a crash mid-write could not have damaged it.
    Folders f;
    QVERIFY(writeBytes(f.programIni(), GoodFile));
    const QString otherName = f.root.filePath(QStringLiteral("old-kel.ini"));
    // Both names lie in the same temporary tree, since a hard link cannot cross file systems. If
    // the link cannot be made, the test is skipped and not failed, because nothing about saving
    // has been shown.
    if (::link(QFile::encodeName(f.programIni()).constData(),
               QFile::encodeName(otherName).constData())
        != 0)
        QSKIP("this file system has no hard links");
    SettingsFile file(f.program, f.user);
    file.setProgramDirWritableForTest(true);
    const Result saved = file.save(makeRecord(QStringLiteral("5/6/1980"), {}));
    QVERIFY2(saved, qPrintable(saved.error()));
    QCOMPARE(readBytes(f.programIni()),
             QByteArray("5,6,1980\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"));
    // The second name still leads to the old file. Had the save truncated and rewritten that file,
    // the new text would appear here as well.
    QCOMPARE(readBytes(otherName), GoodFile);
}

void TestSettings::failedSaveKeepsOldFile()
{
    // As in loadUnreadableFile, the superuser could write to the folder in spite of its permission
    // bits, and the save would succeed.
    if (kel::test::ranAsNormalUser())
        return;
    Folders f;
    QVERIFY(QDir().mkpath(f.user));
    QVERIFY(writeBytes(f.userIni(), GoodFile));
    // The file itself could be rewritten in place; only its folder refuses new files.
    QVERIFY(QFile::setPermissions(f.user, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    SettingsFile file(f.program, f.user);
    file.setProgramDirWritableForTest(false);
    const Result saved = file.save(makeRecord(QStringLiteral("5/6/1980"), {}));
    // The rights are restored before the checks, since a failed QVERIFY leaves the function at
    // once. Without write permission on the folder, QTemporaryDir could not remove the file in it.
    QFile::setPermissions(f.user,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!saved);
    // The save had to fail without touching the old dates. Falling back to rewriting kel.ini in
    // place would have worked here and is what this comparison would reveal.
    QCOMPARE(readBytes(f.userIni()), GoodFile);
}

// Supplies main() with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
