// SPDX-License-Identifier: GPL-3.0-or-later
// The order of a date's parts and the text between them, read from a date
// format of the kind a locale gives, for the date editor's fields.
#include "calendar/dateeditor.h"

#include <QtTest>

using namespace kel;

// Feeds date formats to dateOrderOf and checks the order of month, day and year it returns, with
// the two texts that stand between them. Each row is one format; the test slot turns the parts
// into letters so that a failure shows the order at a glance. Formats that do not hold each part
// exactly once must give the fallback: month, day, year, with a space and then a comma and space.
class TestDateOrderFormat : public QObject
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
        // The text after the last part is dropped along with the weekday; only what lies between
        // two parts is kept.
        QTest::newRow("year first, quoted text as it stands") << "yyyy'年'M'月'd'日' dddd"
                                                              << "YMD"
                                                              << "年"
                                                              << "月";
        // Within quotes a doubled quote stands for one, so 'o''' reads as o'. With the spaces on
        // either side the first separator is " o' ".
        QTest::newRow("a quote within quotes") << "d 'o''' MMMM yyyy"
                                               << "DMY"
                                               << " o' "
                                               << " ";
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
        // One letter for each part, in order: day, month, year gives "DMY".
        for (DatePart p : order.parts)
            parts += p == DatePart::Month ? 'M' : p == DatePart::Day ? 'D' : 'Y';
        QTEST(parts, "parts");
        // Separator 0 stands between the first and second part, separator 1 between the second and
        // third.
        QTEST(QString::fromStdString(order.separators[0]), "first");
        QTEST(QString::fromStdString(order.separators[1]), "second");
    }
};

QTEST_GUILESS_MAIN(TestDateOrderFormat)
#include "tst_dateorderformat.moc"
