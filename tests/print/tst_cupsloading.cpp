// SPDX-License-Identifier: GPL-3.0-or-later
// When the print service's client library is loaded: not at start, nor when
// the print system is made, but at its first call; and what every call
// answers when the library is not installed or is not the right one. Calls
// are made on a thread of their own, as the window makes them.
#include "print/cupsprintsystem.h"

#include <QtTest>

#include <future>

using namespace kel;

namespace {

StopWhen in(int milliseconds)
{
    return StopWhen(StopWhen::Clock::now() + std::chrono::milliseconds(milliseconds));
}

// Whether a file whose name starts with name is mapped into this process.
bool mapped(const QByteArray &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.mid(line.lastIndexOf('/') + 1).startsWith(name))
            return true;
    return false;
}

PrinterList printersOffThread(PrintSystem &system)
{
    return std::async(std::launch::async, [&system] { return system.printers(in(20000)); }).get();
}

JobResult submitOffThread(PrintSystem &system)
{
    PrintQueue queue;
    queue.name = QStringLiteral("desk");
    return std::async(std::launch::async,
                      [&system, queue] {
                          return system.submit(queue, QStringLiteral("Kelvane chart"),
                                               QByteArray("%PDF-1.4\n%%EOF\n"), in(20000));
                      })
            .get();
}

// The service's address: a socket nobody listens on, so that no call reaches
// a service of the machine's.
class NoService
{
public:
    NoService()
    {
        qputenv("CUPS_SERVER", dir_.filePath(QStringLiteral("cups.sock")).toLocal8Bit());
        qputenv("CUPS_SERVERROOT", dir_.path().toLocal8Bit());
    }
    ~NoService()
    {
        qunsetenv("CUPS_SERVER");
        qunsetenv("CUPS_SERVERROOT");
    }
    NoService(const NoService &) = delete;
    NoService &operator=(const NoService &) = delete;

private:
    QTemporaryDir dir_;
};

} // namespace

class TestCupsLoading : public QObject
{
    Q_OBJECT
private slots:
    void loadedAtTheFirstCall();
    void libraryThatCannotBeUsed_data();
    void libraryThatCannotBeUsed();
};

// Runs first: nothing of this process has asked the print service yet.
void TestCupsLoading::loadedAtTheFirstCall()
{
    const NoService none;
    QVERIFY2(!mapped("libcups.so"), "loaded at start");
    const auto system = makeCupsPrintSystem();
    QVERIFY2(!mapped("libcups.so"), "loaded when the print system was made");

    const PrinterList list = printersOffThread(*system);
    QVERIFY2(mapped("libcups.so.2"), "not loaded by the first call");
    // The library's own answer: the service is not there, not that the
    // library is missing.
    QCOMPARE(int(list.answer), int(PrintAnswer::Unreachable));
    QVERIFY2(!list.error.contains(QStringLiteral("client library")), qPrintable(list.error));
    const JobResult job = submitOffThread(*system);
    QCOMPARE(int(job.answer), int(PrintAnswer::Unreachable));
    QVERIFY2(!job.error.contains(QStringLiteral("client library")), qPrintable(job.error));
}

void TestCupsLoading::libraryThatCannotBeUsed_data()
{
    QTest::addColumn<QByteArray>("library");
    QTest::addColumn<QStringList>("told"); // what every call's error says, in pieces
    QTest::newRow("not installed")
            << QByteArray("libkelvane-absent-print-client.so.2")
            << QStringList {"the print service's client library "
                            "libkelvane-absent-print-client.so.2 could not be loaded",
                            "cannot open shared object file"};
    // A library that is there but is not the print service's: the first
    // function looked for is named.
    QTest::newRow("without the service's functions")
            << QByteArray("libc.so.6")
            << QStringList {"the print service's client library libc.so.6 has no function "
                            "cupsAddOption"};
}

// Every call says the service cannot be reached and why, names the library,
// and the program goes on: a second call answers the same.
void TestCupsLoading::libraryThatCannotBeUsed()
{
    QFETCH(QByteArray, library);
    QFETCH(QStringList, told);
    const NoService none;
    const auto system = makeCupsPrintSystem(library);
    for (int call = 0; call < 2; ++call) {
        const PrinterList list = printersOffThread(*system);
        QCOMPARE(int(list.answer), int(PrintAnswer::Unreachable));
        QVERIFY(list.printers.empty());
        const JobResult job = submitOffThread(*system);
        QCOMPARE(int(job.answer), int(PrintAnswer::Unreachable));
        QCOMPARE(job.jobId, 0);
        for (const QString &piece : told) {
            QVERIFY2(list.error.contains(piece), qPrintable(list.error));
            QVERIFY2(job.error.contains(piece), qPrintable(job.error));
        }
    }
}

QTEST_GUILESS_MAIN(TestCupsLoading)
#include "tst_cupsloading.moc"
