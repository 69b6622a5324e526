// SPDX-License-Identifier: GPL-3.0-or-later
// What the start says about a damaged kel.ini, in the window's language: the
// program's translations are installed for each row's locale the way the
// window installs them, a kel.ini with one fault is read, and the whole
// notice is compared. The English rows are the texts the reader has always
// given.
#include "startup/settingsfile.h"
#include "window/language.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kel;

namespace {

// Checks the full text of the notice for 13 kinds of faulty settings file in four locales, 52 rows
// in all. The data function pairs the bytes of a file with the sentences expected in English,
// German and French. The test function then installs the row's translations, writes those bytes to
// a fresh folder, loads them and compares the message with the first line plus the row's
// sentences. Translations belong to the whole application, so they are taken down after each row.
constexpr const char *TranslationsDir = KEL_QM_DIR;

// The four dates after a good birth date, none of them in use.
const QByteArray NoRecent("0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");

// Matches on the language prefix, so "de_DE" gets the German line, while "C" and "en_US" fall
// through to the English one. A row in a further language needs its own branch here, or English
// would be expected for it. The %1 is left in place for the caller to fill with the path.
QString noticeStart(const QString &locale)
{
    if (locale.startsWith(QLatin1String("de")))
        return QStringLiteral("Mit der Einstellungsdatei %1 stimmt etwas nicht.\n");
    if (locale.startsWith(QLatin1String("fr")))
        return QStringLiteral("Le fichier de réglages %1 pose un problème.\n");
    return QStringLiteral("There is a problem with the settings file %1.\n");
}

} // namespace

class TestSettingsLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every data row, also after one that failed. Without it the French
    // translations of one kind would still be installed when the "C" row of the next kind runs.
    void cleanup() { removeTranslations(); }

    // Qt Test finds this by the _data suffix and runs it once, before the first row of
    // readerNotice().
    void readerNotice_data()
    {
        // The values streamed into a row must follow the order and types of these columns, and
        // QFETCH looks them up by the same names.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason"); // the notice after its first line

        // French puts a no-break space before a semicolon and inside « ».
        const QChar nb(0x00a0);
        // Turns one fault into four rows. The French text is taken by value because it is changed
        // in place.
        auto rows = [nb](const char *kind, const QByteArray &file, const QString &english,
                         const QString &german, QString french) {
            // A tilde in the French texts stands for the no-break space, which could not be told
            // from a plain one in the source. No French text can therefore expect a real tilde.
            french.replace(QLatin1Char('~'), nb);
            // Both locales expect the same English text, giving row names such as "no dates C" and
            // "no dates en_US".
            for (const char *locale : {"C", "en_US"})
                QTest::addRow("%s %s", kind, locale) << locale << file << english;
            QTest::addRow("%s de_DE", kind) << "de_DE" << file << german;
            QTest::addRow("%s fr_FR", kind) << "fr_FR" << file << french;
        };

        rows("no dates", "\r\n",
             "kel.ini holds no dates; January 1, 1970 is used as the birth date.",
             "kel.ini enthält keine Daten; als Geburtsdatum wird der 1. Januar 1970 verwendet.",
             "kel.ini ne contient aucune date~; le 1 janvier 1970 est pris comme date de "
             "naissance.");
        // Two of the three birth date numbers are there. One sentence covers both the date and the
        // empty list, with no count of numbers as in "file ends early".
        rows("birth date cut short", "3,15",
             "kel.ini ends before the birth date is complete; January 1, 1970 is used instead, "
             "and the recent list is empty.",
             "kel.ini endet, bevor das Geburtsdatum vollständig ist; stattdessen wird der 1. "
             "Januar 1970 verwendet, und die Liste der letzten Geburtsdaten ist leer.",
             "kel.ini s’arrête avant la fin de la date de naissance~; le 1 janvier 1970 est pris "
             "à la place, et la liste des dernières dates est vide.");
        // NoRecent supplies the other 12 of the 15 numbers, so the birth date is the only fault
        // and no sentence about a short file is expected.
        rows("birth field not a number", "x,15,1960\r\n" + NoRecent,
             "The birth date in kel.ini holds \"x\", which is not a number; January 1, 1970 is "
             "used instead.",
             "Das Geburtsdatum in kel.ini enthält „x“, was keine Zahl ist; stattdessen wird der "
             "1. Januar 1970 verwendet.",
             "La date de naissance dans kel.ini contient «~x~», qui n’est pas un nombre~; le 1 "
             "janvier 1970 est pris à la place.");
        // The field is quoted as the file holds it, so a placeholder in it
        // must not take the date's place.
        rows("birth field like a placeholder", "%2,15,1960\r\n" + NoRecent,
             "The birth date in kel.ini holds \"%2\", which is not a number; January 1, 1970 is "
             "used instead.",
             "Das Geburtsdatum in kel.ini enthält „%2“, was keine Zahl ist; stattdessen wird der "
             "1. Januar 1970 verwendet.",
             "La date de naissance dans kel.ini contient «~%2~», qui n’est pas un nombre~; le 1 "
             "janvier 1970 est pris à la place.");
        // Quoted as well: not regrouped as "99.999" or "99 999".
        rows("birth field out of range", "3,15,99999\r\n" + NoRecent,
             "The birth date in kel.ini holds 99999, which is out of range for a date; January "
             "1, 1970 is used instead.",
             "Das Geburtsdatum in kel.ini enthält 99999, eine Zahl, die für ein Datum zu groß "
             "oder zu klein ist; stattdessen wird der 1. Januar 1970 verwendet.",
             "La date de naissance dans kel.ini contient 99999, un nombre trop grand ou trop "
             "petit pour une date~; le 1 janvier 1970 est pris à la place.");
        // One year below the lower limit; day and month are good, so only the year can be the
        // cause.
        rows("birth year before the calendar", "3,15,1599\r\n" + NoRecent,
             "The birth date in kel.ini (3/15/1599) is outside the years 1600 to 2200; January "
             "1, 1970 is used instead.",
             "Das Geburtsdatum in kel.ini (3/15/1599) liegt außerhalb der Jahre 1600 bis 2200; "
             "stattdessen wird der 1. Januar 1970 verwendet.",
             "La date de naissance dans kel.ini (3/15/1599) n’est pas comprise entre les années "
             "1600 et 2200~; le 1 janvier 1970 est pris à la place.");
        rows("birth day not in its month", "2,30,1960\r\n" + NoRecent,
             "The birth date in kel.ini is not a valid date (2/30/1960); January 1, 1970 is used "
             "instead.",
             "Das Geburtsdatum in kel.ini ist kein gültiges Datum (2/30/1960); stattdessen wird "
             "der 1. Januar 1970 verwendet.",
             "La date de naissance dans kel.ini n’est pas une date valide (2/30/1960)~; le 1 "
             "janvier 1970 est pris à la place.");
        // Entries count from 1 at the line after the birth date. The 0,0,0 lines are unused places
        // and are not reported.
        rows("one recent date bad", "3,15,1960\r\n13,1,1990\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n",
             "Recent birth date 1 (13/1/1990) in kel.ini is not a valid date and is left out.",
             "Der Eintrag 1 (13/1/1990) der letzten Geburtsdaten in kel.ini ist kein gültiges "
             "Datum und wird ausgelassen.",
             "L’entrée n°~1 (13/1/1990) des dernières dates de naissance dans kel.ini n’est pas "
             "une date valide et est laissée de côté.");
        // The numbers are places in the list, not a count of the bad entries: the unused first
        // line still counts, which gives 2 and 4.
        rows("two recent dates bad", "3,15,1960\r\n0,0,0\r\n13,1,1990\r\n0,0,0\r\n2,30,1961\r\n",
             "Recent birth dates 2 (13/1/1990) and 4 (2/30/1961) in kel.ini are not valid dates "
             "and are left out.",
             "Die Einträge 2 (13/1/1990) und 4 (2/30/1961) der letzten Geburtsdaten in kel.ini "
             "sind keine gültigen Daten und werden ausgelassen.",
             "Les entrées n°~2 (13/1/1990) et n°~4 (2/30/1961) des dernières dates de naissance "
             "dans kel.ini ne sont pas des dates valides et sont laissées de côté.");
        // Three entries test the joining with a comma and then "and". A field that is not a number
        // gets no sentence of its own here, unlike in the birth date: x/1/1990 is listed with the
        // other invalid dates.
        rows("three recent dates bad",
             "3,15,1960\r\n13,1,1990\r\n0,0,0\r\n2,30,1961\r\nx,1,1990\r\n",
             "Recent birth dates 1 (13/1/1990), 3 (2/30/1961) and 4 (x/1/1990) in kel.ini are "
             "not valid dates and are left out.",
             "Die Einträge 1 (13/1/1990), 3 (2/30/1961) und 4 (x/1/1990) der letzten "
             "Geburtsdaten in kel.ini sind keine gültigen Daten und werden ausgelassen.",
             "Les entrées n°~1 (13/1/1990), n°~3 (2/30/1961) et n°~4 (x/1/1990) des dernières "
             "dates de naissance dans kel.ini ne sont pas des dates valides et sont laissées de "
             "côté.");
        // 3 + 3 + 2 numbers make 8 of 15. The birth date is complete, so it is kept and only the
        // missing entries are mentioned.
        rows("file ends early", "3,15,1960\r\n4,1,1990\r\n5,2",
             "kel.ini ends after 8 of its 15 numbers; the missing recent birth dates are left "
             "empty.",
             "kel.ini endet nach 8 seiner 15 Zahlen; die fehlenden letzten Geburtsdaten bleiben "
             "leer.",
             "kel.ini s’arrête après 8 de ses 15 nombres~; les dernières dates de naissance "
             "manquantes restent vides.");
        // All 15 numbers are read before the extra line, so nothing is said about the dates
        // themselves.
        rows("text after the dates", "3,15,1960\r\n" + NoRecent + "more\r\n",
             "kel.ini holds more than its five dates; the rest of the file is ignored.",
             "kel.ini enthält mehr als seine fünf Daten; der Rest der Datei wird nicht beachtet.",
             "kel.ini contient plus que ses cinq dates~; le reste du fichier est ignoré.");
        // Every sentence in the one language, in the order the file is read.
        rows("three faults at once", "2,30,1960\r\n13,1,1990\r\n4,1",
             "The birth date in kel.ini is not a valid date (2/30/1960); January 1, 1970 is used "
             "instead. Recent birth date 1 (13/1/1990) in kel.ini is not a valid date and is "
             "left out. kel.ini ends after 8 of its 15 numbers; the missing recent birth dates "
             "are left empty.",
             "Das Geburtsdatum in kel.ini ist kein gültiges Datum (2/30/1960); stattdessen wird "
             "der 1. Januar 1970 verwendet. Der Eintrag 1 (13/1/1990) der letzten Geburtsdaten "
             "in kel.ini ist kein gültiges Datum und wird ausgelassen. kel.ini endet nach 8 "
             "seiner 15 Zahlen; die fehlenden letzten Geburtsdaten bleiben leer.",
             "La date de naissance dans kel.ini n’est pas une date valide (2/30/1960)~; le 1 "
             "janvier 1970 est pris à la place. L’entrée n°~1 (13/1/1990) des dernières dates "
             "de naissance dans kel.ini n’est pas une date valide et est laissée de côté. "
             "kel.ini s’arrête après 8 de ses 15 nombres~; les dernières dates de naissance "
             "manquantes restent vides.");
    }
    void readerNotice()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        // Has to come before load(), whose message is compared just as it is returned.
        installTranslations(QLatin1String(TranslationsDir), QLocale(locale));
        QTemporaryDir program;
        QTemporaryDir user;
        // Both folders are new for each row, so no file of an earlier row can be read. The user
        // folder stays empty.
        QVERIFY(program.isValid() && user.isValid());
        const QString path = QDir(program.path()).filePath(QStringLiteral("kel.ini"));
        QFile ini(path);
        // Opened without QIODevice::Text, so the \r\n of the rows reaches the disk unchanged on
        // every platform.
        QVERIFY(ini.open(QIODevice::WriteOnly));
        QCOMPARE(ini.write(file), file.size());
        // Flushes the buffered bytes; before this, the reader could find the file still empty.
        ini.close();
        SettingsFile settings(program.path(), user.path());
        // The path is filled into the first line before the reason is joined on, so arg() never
        // sees the "%2" that one row quotes from its file.
        QCOMPARE(settings.load().message, noticeStart(locale).arg(path) + reason);
    }
};

// Runs on a QCoreApplication, which is enough to hold translators, so the test needs no display.
QTEST_GUILESS_MAIN(TestSettingsLanguage)
#include "tst_settingslanguage.moc"
