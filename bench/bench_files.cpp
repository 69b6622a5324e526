// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file and the chart printout. Each figure has as its floor the
// bare work it cannot avoid: the same bytes read or written whole with Qt's
// file classes, the same 57 lines handed to the same printer.
#include "benchmarks.h"
#include "benchsupport.h"

#include "model/cycles.h"
#include "print/chartprintout.h"
#include "startup/settingsfile.h"
#include "support/recordingprinter.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace kel::bench {

namespace {

const QByteArray IniText = "3,15,1960\r\n7,4,1976\r\n12,31,1999\r\n2,29,2000\r\n0,0,0\r\n";

struct SettingsDir
{
    SettingsDir()
    {
        QDir().mkpath(userDir());
        QFile f(dir.filePath(QStringLiteral("kel.ini")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(IniText);
    }
    QString userDir() const { return dir.path() + QStringLiteral("/user"); }
    QTemporaryDir dir;
};

// As start-up reads it: the file object made, the folder's writability found
// out, the file read and parsed.
void settingsRead(benchmark::State &st)
{
    SettingsDir d;
    for (auto _ : st) {
        SettingsFile file(d.dir.path(), d.userDir());
        SettingsFile::Loaded loaded = file.load();
        benchmark::DoNotOptimize(loaded);
    }
}

void settingsReadFloor(benchmark::State &st)
{
    SettingsDir d;
    const QString path = d.dir.filePath(QStringLiteral("kel.ini"));
    for (auto _ : st) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            st.SkipWithError("cannot read kel.ini");
        QByteArray bytes = f.readAll();
        benchmark::DoNotOptimize(bytes);
    }
}

// As Exit writes it, atomically, on the file object start-up made.
void settingsWrite(benchmark::State &st)
{
    SettingsDir d;
    SettingsFile file(d.dir.path(), d.userDir());
    const SettingsRecord record = file.load().record;
    for (auto _ : st) {
        const kel::Result saved = file.save(record);
        if (!saved)
            st.SkipWithError(saved.error().toStdString().c_str());
    }
}

void settingsWriteFloor(benchmark::State &st)
{
    SettingsDir d;
    const QString path = d.dir.filePath(QStringLiteral("kel.ini"));
    for (auto _ : st) {
        QSaveFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(IniText) != IniText.size() || !f.commit())
            st.SkipWithError("cannot write kel.ini");
    }
}

void chartPrintout(benchmark::State &st)
{
    CycleTable table;
    const DayNumber birth = dateToDayNumber(BenchBirth);
    const DayNumber start = birth + 12345;
    fillCycleTable(table, start, birth);
    const ChartPrintData data {BenchBirth, dayNumberToDate(start), start, &table};
    for (auto _ : st) {
        RecordingPrinter printer;
        benchmark::DoNotOptimize(printChart(printer, data));
        benchmark::DoNotOptimize(printer);
    }
}

// The page's 57 lines already made, printed as the printout prints them.
void chartPrintoutFloor(benchmark::State &st)
{
    CycleTable table;
    const DayNumber birth = dateToDayNumber(BenchBirth);
    const DayNumber start = birth + 12345;
    fillCycleTable(table, start, birth);
    const ChartPrintData data {BenchBirth, dayNumberToDate(start), start, &table};
    RecordingPrinter made;
    printChart(made, data);
    const std::vector<std::string> lines = made.lines();
    for (auto _ : st) {
        RecordingPrinter printer;
        printer.setFont(ChartPrintFont, ChartPrintPoints);
        for (const std::string &line : lines)
            printer.continueLine(line);
        printer.newPage();
        benchmark::DoNotOptimize(printer.endDocument());
        benchmark::DoNotOptimize(printer);
    }
}

} // namespace

void RegisterFileBenchmarks()
{
    benchmark::RegisterBenchmark("settings/read", settingsRead)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("settings/floor:read-bytes", settingsReadFloor)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("settings/write", settingsWrite)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("settings/floor:write-bytes", settingsWriteFloor)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("print/chart-printout", chartPrintout)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("print/floor:57-lines", chartPrintoutFloor)
            ->Unit(benchmark::kMicrosecond);
}

} // namespace kel::bench
