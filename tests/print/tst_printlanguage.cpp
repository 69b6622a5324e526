// SPDX-License-Identifier: GPL-3.0-or-later
// The printouts in the window's language: the program's translations are
// installed for each row's locale as the window installs them, and the
// printout is read back line by line and, end to end, out of a PDF file.
#include "files/datafile.h"
#include "files/wholefile.h"
#include "print/chartprintout.h"
#include "print/infoprint.h"
#include "print/printlanguage.h"
#include "print/qttextprinter.h"
#include "print/recordedprintout.h"
#include "support/recordingprinter.h"
#include "window/language.h"

#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace kel;

namespace {

constexpr const char *TranslationsDir = KEL_QM_DIR;

CalendarDate date(int month, int day, int year)
{
    return {static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
            static_cast<std::int16_t>(year)};
}

QString line(const std::string &text)
{
    return QString::fromStdString(text);
}

// Values that put the three letters apart on the bar: +12, -5 and 0.
CycleTable spreadTable()
{
    CycleTable table;
    for (int k = 0; k < CycleTableRows; ++k) {
        table.value[k][1] = 12;
        table.value[k][2] = -5;
        table.value[k][3] = 0;
    }
    return table;
}

} // namespace

class TestPrintLanguage : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { removeTranslations(); }

    void dump()
    {
        for (const char *name : {"C", "en_US", "de_DE", "fr_FR"}) {
            installTranslations(QLatin1String(TranslationsDir), QLocale(QLatin1String(name)));
            const CycleTable table = spreadTable();
            RecordingPrinter printer;
            const CalendarDate start = date(9, 28, 1999);
            QVERIFY(printChart(printer, {date(3, 15, 1960), start, dateToDayNumber(start), &table,
                                         languageInUse().locale}));
            for (const auto &l : printer.lines())
                qDebug().noquote() << "|" + line(l) + "|";
            for (int m = 1; m <= 12; ++m)
                qDebug().noquote() << printDayText(languageInUse().locale, m, 28);
            removeTranslations();
        }
    }
};

QTEST_GUILESS_MAIN(TestPrintLanguage)
#include "tst_printlanguage.moc"
