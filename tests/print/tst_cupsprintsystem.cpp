// SPDX-License-Identifier: GPL-3.0-or-later
// The print system through the CUPS client library, against a print service
// of the test's own (a private cupsd on its own socket and a loopback port)
// and against none at all: the printers and the default it reports, a job
// taken with its title and document, a job refused, and a service that does
// not answer (stopped with SIGSTOP) or is gone. Every call is made on a
// thread of its own, as the window makes it.
#include "print/cupsprintsystem.h"

#include "privatecupsd.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace kel;
using kel::test::answers;
using kel::test::ClientOfPrivateCupsd;
using kel::test::PrivateCupsd;

namespace {

// The deadline is a fixed moment counted from this call, so it is built inside the lambdas, when
// the print call is about to start. The flag is passed as a bare pointer and must outlive the call
// that watches it.
StopWhen in(int milliseconds, const std::atomic<bool> *cancelled = nullptr)
{
    return StopWhen(StopWhen::Clock::now() + std::chrono::milliseconds(milliseconds), cancelled);
}

PrinterList printers(PrintSystem &system, int milliseconds = 20000)
{
    PrinterList list;
    // When the helper reports that nothing came back, the error gets a text of its own, which lets
    // a test tell a call that hung from one that ended with an error.
    if (!answers<PrinterList>([&system, milliseconds] { return system.printers(in(milliseconds)); },
                              &list))
        list.error = QStringLiteral("no answer at all");
    return list;
}

JobResult submit(PrintSystem &system, const QString &printer, const QString &title,
                 const QByteArray &pdf, int milliseconds = 20000)
{
    PrintQueue queue;
    queue.name = printer;
    JobResult result;
    // The queue, title and document are captured by value, so the calling thread works on copies
    // of its own. The system is captured by reference.
    if (!answers<JobResult>(
                [&system, queue, title, pdf, milliseconds] {
                    return system.submit(queue, title, pdf, in(milliseconds));
                },
                &result))
        result.error = QStringLiteral("no answer at all");
    return result;
}

// The pointer leads into the list and is void once the list is assigned again, so the tests look a
// printer up anew after each query. An unknown name gives null.
const PrintQueue *find(const PrinterList &list, const QString &name)
{
    for (const PrintQueue &q : list.printers)
        if (q.name == name)
            return &q;
    return nullptr;
}

// Keeps the order of the list, so comparing the joined text checks the order of the printers as
// well as their names.
QString names(const PrinterList &list)
{
    QStringList names;
    for (const PrintQueue &q : list.printers)
        names << q.name;
    return names.join(QLatin1Char(','));
}

const QByteArray Document("%PDF-1.4\n% a stand-in document\n%%EOF\n");

} // namespace

class TestCupsPrintSystem : public QObject
{
    Q_OBJECT
private slots:
    void noServiceIsUnreachable_data();
    void noServiceIsUnreachable();
    void printersAndTheDefault();
    void jobTakenThenRefused();
    void serviceThatDoesNotAnswer_data();
    void serviceThatDoesNotAnswer();
    void givingUpEndsTheCall();

private:
    // Starts the service or says why the test cannot run here.
    bool startService(PrivateCupsd &service)
    {
        // The two ways of failing are kept apart: the service cannot be run on this machine at
        // all, or it could be but did not start. Either way the reason is left in skipReason_.
        if (const QString why = PrivateCupsd::cannotRun(); !why.isEmpty()) {
            skipReason_ = why;
            return false;
        }
        QString why;
        if (!service.start(&why)) {
            skipReason_ = QStringLiteral("the private print service did not start: ") + why;
            return false;
        }
        return true;
    }
    // QSKIP returns from the function it stands in, so startService cannot skip the test itself.
    // It leaves the reason here and the test slot does the skipping.
    QString skipReason_;
};

void TestCupsPrintSystem::noServiceIsUnreachable_data()
{
    QTest::addColumn<bool>("socket");
    QTest::newRow("a socket with no service") << true;
    QTest::newRow("a loopback port with no service") << false;
}

// Nobody at the address: said so, not taken for "no printer installed".
void TestCupsPrintSystem::noServiceIsUnreachable()
{
    QFETCH(bool, socket);
    QTemporaryDir dir;
    QString server;
    // CUPS takes a server name that begins with a slash as a socket path and anything else as a
    // host with an optional port, so both kinds of connection are tried.
    if (socket) {
        server = dir.filePath(QStringLiteral("cups.sock"));
    } else {
        // A port that was free a moment ago: nothing listens there.
        server = QStringLiteral("127.0.0.1:%1").arg(PrivateCupsd::freePort());
    }
    // Both variables are set before the print system is made. The empty directory as server root
    // keeps the machine's own client.conf there from steering the call elsewhere.
    qputenv("CUPS_SERVER", server.toLocal8Bit());
    qputenv("CUPS_SERVERROOT", dir.path().toLocal8Bit());
    const auto system = makeCupsPrintSystem();
    const PrinterList list = printers(*system);
    const JobResult job =
            submit(*system, QStringLiteral("any"), QStringLiteral("Kelvane information"), Document);
    // Unset before the first check, because a failed check returns from the test at once and would
    // leave the address set for the tests that follow.
    qunsetenv("CUPS_SERVER");
    qunsetenv("CUPS_SERVERROOT");

    QCOMPARE(int(list.answer), int(PrintAnswer::Unreachable));
    // With a socket the whole path must appear in the error; with a port only the host is looked
    // for.
    QVERIFY2(list.error.contains(socket ? server : QStringLiteral("127.0.0.1")),
             qPrintable(list.error));
    QVERIFY(list.printers.empty());
    QCOMPARE(int(job.answer), int(PrintAnswer::Unreachable));
    QVERIFY2(!job.error.isEmpty(), "no reason given");
}

void TestCupsPrintSystem::printersAndTheDefault()
{
    PrivateCupsd service;
    if (!startService(service))
        QSKIP(qPrintable(skipReason_));
    // Declared after the service, so it is destroyed before the service is.
    const ClientOfPrivateCupsd client(service);
    const auto system = makeCupsPrintSystem();

    // None installed: an answer with no printers, not a failure.
    PrinterList list = printers(*system);
    QCOMPARE(int(list.answer), int(PrintAnswer::Done));
    QVERIFY2(list.printers.empty(), qPrintable(names(list)));
    QCOMPARE(list.defaultPrinter, QString());

    QVERIFY(service.addPrinter(QStringLiteral("desk"), QStringLiteral("Desk printer")));
    QVERIFY(service.addPrinter(QStringLiteral("hall")));
    list = printers(*system);
    QCOMPARE(int(list.answer), int(PrintAnswer::Done));
    // Also guards the lookups below, which use the result of find() without testing it for null.
    QCOMPARE(names(list), QStringLiteral("desk,hall"));
    QCOMPARE(list.defaultPrinter, QString()); // installed, none chosen
    QCOMPARE(find(list, QStringLiteral("desk"))->description, QStringLiteral("Desk printer"));
    QVERIFY(!find(list, QStringLiteral("desk"))->stopped);
    QVERIFY(find(list, QStringLiteral("desk"))->acceptingJobs);

    // The two printers are put into different states on purpose. cupsdisable stops hall from
    // printing but leaves its queue open, while cupsreject closes desk's queue without stopping
    // it, so stopped and acceptingJobs must be reported independently.
    QVERIFY(service.setDefault(QStringLiteral("hall")));
    QVERIFY(service.run(
            "cupsdisable",
            {QStringLiteral("-r"), QStringLiteral("out of reach"), QStringLiteral("hall")}));
    QVERIFY(service.run("cupsreject", {QStringLiteral("desk")}));
    list = printers(*system);
    QCOMPARE(list.defaultPrinter, QStringLiteral("hall"));
    QVERIFY(find(list, QStringLiteral("hall"))->stopped);
    QCOMPARE(find(list, QStringLiteral("hall"))->stateMessage, QStringLiteral("out of reach"));
    QVERIFY(!find(list, QStringLiteral("desk"))->stopped);
    QVERIFY(!find(list, QStringLiteral("desk"))->acceptingJobs);

    // The user's own choice wins over the service's.
    qputenv("LPDEST", "desk");
    list = printers(*system);
    // Cleared before the comparison, so that a failure there does not leave the choice in force
    // for later tests.
    qunsetenv("LPDEST");
    QCOMPARE(list.defaultPrinter, QStringLiteral("desk"));
}

void TestCupsPrintSystem::jobTakenThenRefused()
{
    PrivateCupsd service;
    if (!startService(service))
        QSKIP(qPrintable(skipReason_));
    const ClientOfPrivateCupsd client(service);
    QVERIFY(service.addPrinter(QStringLiteral("desk")));
    const auto system = makeCupsPrintSystem();

    const JobResult taken = submit(*system, QStringLiteral("desk"),
                                   QStringLiteral("Kelvane chart, March 15, 1960"), Document);
    QVERIFY2(taken.answer == PrintAnswer::Done, qPrintable(taken.error));
    QVERIFY2(taken.jobId > 0, qPrintable(taken.error));
    // The service may finish keeping the document after it has answered the call, so this polls
    // for up to 20 seconds. The at() lookups below rely on the entry being there.
    QTRY_VERIFY_WITH_TIMEOUT(service.kept().count(taken.jobId) == 1, 20000);
    QCOMPARE(service.kept().at(taken.jobId).title, QStringLiteral("Kelvane chart, March 15, 1960"));
    // The document must arrive byte for byte as it was handed in.
    QCOMPARE(service.kept().at(taken.jobId).pdf, Document);

    QVERIFY(service.run("cupsreject", {QStringLiteral("desk")}));
    const JobResult refused = submit(*system, QStringLiteral("desk"),
                                     QStringLiteral("Kelvane information"), Document);
    QCOMPARE(int(refused.answer), int(PrintAnswer::Refused));
    QCOMPARE(refused.jobId, 0);
    QVERIFY2(refused.error.contains(QStringLiteral("not accepting jobs")),
             qPrintable(refused.error));

    // A printer the service does not know counts as refused, not unreachable, because the service
    // did answer.
    const JobResult nowhere = submit(*system, QStringLiteral("no-such-printer"),
                                     QStringLiteral("Kelvane information"), Document);
    QCOMPARE(int(nowhere.answer), int(PrintAnswer::Refused));
    QVERIFY2(!nowhere.error.isEmpty(), "no reason given");
    // Leaves time for a wrongly accepted job to turn up among the kept ones. The count must still
    // be 1, the first job alone.
    QTest::qWait(500);
    QCOMPARE(int(service.kept().size()), 1);
}

void TestCupsPrintSystem::serviceThatDoesNotAnswer_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("service");
    // Pairs each call with each state of the service, which gives four rows.
    for (const char *call : {"printers", "job"})
        for (const char *service : {"stopped (SIGSTOP)", "ended"})
            QTest::addRow("%s: service %s", call, service)
                    << QString::fromLatin1(call) << QString::fromLatin1(service);
}

// A service that hangs ends the call at its deadline; one that is gone is
// unreachable at once.
void TestCupsPrintSystem::serviceThatDoesNotAnswer()
{
    QFETCH(QString, call);
    QFETCH(QString, service);
    PrivateCupsd cupsd;
    if (!startService(cupsd))
        QSKIP(qPrintable(skipReason_));
    const ClientOfPrivateCupsd client(cupsd);
    QVERIFY(cupsd.addPrinter(QStringLiteral("desk")));
    QVERIFY(cupsd.setDefault(QStringLiteral("desk")));
    // The row's text decides the case: "stopped (SIGSTOP)" means a process that exists but does
    // not react, "ended" one that is gone. The printer is set up before this, while the service
    // can still answer.
    const bool hangs = service.startsWith(QLatin1String("stopped"));
    if (hangs)
        cupsd.pause();
    else
        cupsd.stop();
    const auto system = makeCupsPrintSystem();

    // Done is not an accepted answer in either case, so a result that was never filled in cannot
    // pass.
    PrintAnswer answer = PrintAnswer::Done;
    QString error;
    if (call == QLatin1String("printers")) {
        // The deadline is 1.5 seconds, short enough for the call to end by itself before the
        // helper gives up waiting for it.
        const PrinterList list = printers(*system, 1500);
        answer = list.answer;
        error = list.error;
    } else {
        const JobResult job = submit(*system, QStringLiteral("desk"),
                                     QStringLiteral("Kelvane information"), Document, 1500);
        answer = job.answer;
        error = job.error;
    }
    // Resumed before the checks, since a failed check returns at once and would skip this line.
    cupsd.resume();
    QVERIFY2(error != QStringLiteral("no answer at all"), "the call hung past its deadline");
    // A paused service still has its socket, so the call waits until time runs out. Once the
    // service has ended nobody takes the connection, and the call can fail without waiting.
    QCOMPARE(int(answer), int(hangs ? PrintAnswer::TimedOut : PrintAnswer::Unreachable));
    if (!hangs)
        QVERIFY2(error.contains(cupsd.socket()), qPrintable(error));
}

// The window stops waiting long before the deadline: the call ends too.
void TestCupsPrintSystem::givingUpEndsTheCall()
{
    PrivateCupsd cupsd;
    if (!startService(cupsd))
        QSKIP(qPrintable(skipReason_));
    const ClientOfPrivateCupsd client(cupsd);
    QVERIFY(cupsd.addPrinter(QStringLiteral("desk")));
    cupsd.pause();
    const auto system = makeCupsPrintSystem();
    // The timer and the print call each hold a share of the flag, so it lives until the last of
    // them is done, even if the test returns early. This also keeps the bare pointer given to in()
    // valid.
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    // The timer fires from this thread's event loop, so the flag is set only if events are handled
    // while the answer is awaited.
    QTimer::singleShot(500, this, [cancelled] { *cancelled = true; });
    PrinterList list;
    // An hour's deadline: only the giving up can end it within the minute.
    QVERIFY2(answers<PrinterList>(
                     [system, cancelled] { return system->printers(in(3600000, cancelled.get())); },
                     &list),
             "the call did not end when its caller gave up");
    cupsd.resume();
    // Giving up is reported with the same answer as a passed deadline; there is no separate one to
    // expect here.
    QCOMPARE(int(list.answer), int(PrintAnswer::TimedOut));
}

// Runs with a core application only: there is an event loop for the timer above, and no display is
// needed.
QTEST_GUILESS_MAIN(TestCupsPrintSystem)
#include "tst_cupsprintsystem.moc"
