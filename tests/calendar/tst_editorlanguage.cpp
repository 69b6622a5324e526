// SPDX-License-Identifier: GPL-3.0-or-later
// The date editor in another language than English: the order of a date's
// parts and the text between them, read from a date format of the kind a
// locale gives, and months typed by the language's names.
#include "calendar/dateeditor.h"
#include "calendar/datetyping.h"

#include <QtTest>

using namespace kel;

// Checks the two things a translation changes in the date editor: how a date format turns into an
// order of parts with the texts between them, and how letters find a month among the language's
// names. Month names are tried in two ways on the same row, first as a whole word looked up at
// once and then as single keys fed to the typing, because the two can end differently when a
// letter does not fit.
class TestEditorLanguage : public QObject
{
    Q_OBJECT
private slots:
    // The order a locale's date format gives, as the window reads it from
    // the format of the translation's locale.
    void orderOfAFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("English: the weekday and its comma left out") << "dddd, MMMM d, yyyy"
                                                                     << "MDY"
                                                                     << " "
                                                                     << ", ";
        QTest::newRow("German: the day's point") << "dddd, d. MMMM yyyy"
                                                 << "DMY"
                                                 << ". "
                                                 << " ";
        QTest::newRow("French") << "dddd d MMMM yyyy"
                                << "DMY"
                                << " "
                                << " ";
        // Only the two texts between the parts are kept, so the quoted character after the day is
        // left out of the result, as is the weekday.
        QTest::newRow("year first, quoted text as it stands") << "yyyy'年'M'月'd'日' dddd"
                                                              << "YMD"
                                                              << "年"
                                                              << "月";
        // Inside quotes a doubled quote stands for one quote character, so the quoted piece reads
        // o' and joins the plain spaces on both sides of it.
        QTest::newRow("a quote within quotes") << "d 'o''' MMMM yyyy"
                                               << "DMY"
                                               << " o' "
                                               << " ";
        // A format without all three parts is not used in part: the day stands before the month
        // here, yet the result has the month first, with the English separators.
        QTest::newRow("no year: month, day, year") << "d MMMM"
                                                   << "MDY"
                                                   << " "
                                                   << ", ";
        QTest::newRow("a part twice: month, day, year") << "d MMMM yyyy d"
                                                        << "MDY"
                                                        << " "
                                                        << ", ";
        QTest::newRow("empty: month, day, year") << ""
                                                 << "MDY"
                                                 << " "
                                                 << ", ";
    }
    void orderOfAFormat()
    {
        QFETCH(QString, format);
        const DateOrder order = dateOrderOf(format.toStdString());
        QString parts;
        for (DatePart p : order.parts)
            parts += p == DatePart::Month ? 'M' : p == DatePart::Day ? 'D' : 'Y';
        // QTEST compares with the named column of the current row, so the expected texts need no
        // fetching of their own.
        QTEST(parts, "parts");
        QTEST(QString::fromStdString(order.separators[0]), "first");
        QTEST(QString::fromStdString(order.separators[1]), "second");
    }

    // The names as the window gives them, accents dropped.
    void monthsTypedByTheLanguagesNames_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("month"); // the month the letters name
        // The month typing them key by key gives: a key that cannot go on
        // with the name begins a name of its own, or is refused.
        QTest::addColumn<int>("typed");
        QTest::newRow("de: M, the first of the year") << "de"
                                                      << "M" << 3 << 3;
        QTest::newRow("de: Ma is March") << "de"
                                         << "Ma" << 3 << 3;
        // Ma still gives March, the earlier of the two months it fits; the i rules out Marz and
        // moves the value on to 5.
        QTest::newRow("de: Mai, not March") << "de"
                                            << "Mai" << 5 << 5;
        QTest::newRow("de: Marz for März") << "de"
                                           << "Marz" << 3 << 3;
        QTest::newRow("de: Okt") << "de"
                                 << "Okt" << 10 << 10;
        QTest::newRow("de: Dez") << "de"
                                 << "Dez" << 12 << 12;
        QTest::newRow("de: the whole name") << "de"
                                            << "dezember" << 12 << 12;
        QTest::newRow("de: one letter past the name; S begins September") << "de"
                                                                          << "dezembers" << 0 << 9;
        // As a whole word May fits no German name and gives 0. Key by key, M and Ma give 3, and
        // the refused y leaves that value standing.
        QTest::newRow("de: an English name is no German one; y is refused") << "de"
                                                                            << "May" << 0 << 3;
        QTest::newRow("fr: fev for février") << "fr"
                                             << "fev" << 2 << 2;
        QTest::newRow("fr: ju is June, the first") << "fr"
                                                   << "ju" << 6 << 6;
        // The letters jui still fit both juin and juillet, so the month stays 6 until the l
        // decides for 7.
        QTest::newRow("fr: juil") << "fr"
                                  << "juil" << 7 << 7;
        QTest::newRow("fr: aout for août") << "fr"
                                           << "aout" << 8 << 8;
        QTest::newRow("fr: DEC in capitals") << "fr"
                                             << "DEC" << 12 << 12;
    }
    void monthsTypedByTheLanguagesNames()
    {
        QFETCH(QString, language);
        QFETCH(QString, letters);
        QFETCH(int, month);
        // A name's place in the list is its month, counted from January as 1, so the twelve have
        // to stay in the order of the year.
        const MonthNames german = {"Januar",    "Februar", "Marz",     "April",
                                   "Mai",       "Juni",    "Juli",     "August",
                                   "September", "Oktober", "November", "Dezember"};
        const MonthNames french = {"janvier",   "fevrier", "mars",     "avril",
                                   "mai",       "juin",    "juillet",  "aout",
                                   "septembre", "octobre", "novembre", "decembre"};
        const MonthNames &names = language == QLatin1String("de") ? german : french;
        QCOMPARE(monthNamed(letters.toStdString(), names), month);

        // Typed key by key into a month field, as the view feeds them in.
        DateTyping typing;
        // Has to come before the first key: a typing that is given no names goes by the English
        // ones, as the tests of typing a date rely on.
        typing.setMonthNames(names);
        // The dates are left at January throughout, as this test looks at the values the keys give
        // and writes none of them.
        const DatePair dates {{1, 15, 1960}, {1, 1, 2000}};
        int value = 0;
        for (const QChar c : letters) {
            // Each key comes at moment 0, so no pause can cut a name in two.
            const DateTyping::Result r =
                    typing.type(dates, DateField::BirthMonth, static_cast<char>(c.toLatin1()), 0);
            // Keeps the last value given, so a refused key does not undo the month found before
            // it.
            if (r.value)
                value = *r.value;
        }
        QTEST(value, "typed");
    }
};

QTEST_GUILESS_MAIN(TestEditorLanguage)
#include "tst_editorlanguage.moc"
