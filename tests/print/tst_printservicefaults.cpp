// SPDX-License-Identifier: GPL-3.0-or-later
// The print system through the CUPS client library against a print service
// that misbehaves on purpose (fakeippservice.h): every request it fails, in
// every way it can fail, ends within the call's deadline with an answer that
// is not "done", a reason that names what went wrong, a job that was
// created cancelled again, and no request repeated without end.
#include "print/cupsprintsystem.h"

#include "fakeippservice.h"
#include "privatecupsd.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

using namespace kel;
using kel::test::answers;
using kel::test::ClientOfPrintServer;
using kel::test::FakeIppService;

Q_DECLARE_METATYPE(FakeIppService::Operation)
Q_DECLARE_METATYPE(FakeIppService::Fault)

namespace {

StopWhen in(int milliseconds)
{
    return StopWhen(StopWhen::Clock::now() + std::chrono::milliseconds(milliseconds));
}

// Texts that say nothing of the cause: what the library leaves in errno or
// its last error when the fault was somewhere else.
void verifyNamesACause(const QString &error)
{
    QVERIFY2(!error.trimmed().isEmpty(), "no reason given");
    for (const char *meaningless : {"Bad file descriptor", "(Success)", "Success", "Unknown error"})
        QVERIFY2(!error.contains(QLatin1String(meaningless)), qPrintable(error));
}

// A document bigger than one write, so that a service that goes away
// half-way goes away while the document is being sent.
QByteArray document()
{
    QByteArray pdf("%PDF-1.4\n");
    pdf += QByteArray(300 * 1024, 'x');
    pdf += "\n%%EOF\n";
    return pdf;
}

PrintQueue desk()
{
    PrintQueue q;
    q.name = QStringLiteral("desk");
    q.makeAndModel = QStringLiteral("Test printer");
    return q;
}

} // namespace

class TestPrintServiceFaults : public QObject
{
    Q_OBJECT
private slots:
    void jobNotDoneUnlessTheServiceSaidSo_data();
    void jobNotDoneUnlessTheServiceSaidSo();
    void redirectsFollowedUpToTheLimit_data();
    void redirectsFollowedUpToTheLimit();
    void printerListFaults_data();
    void printerListFaults();
    void wellBehavedServiceTakesTheJob();
    void refusedConnectionIsNamed();
};

void TestPrintServiceFaults::jobNotDoneUnlessTheServiceSaidSo_data()
{
    QTest::addColumn<FakeIppService::Operation>("operation");
    QTest::addColumn<FakeIppService::Fault>("fault");
    QTest::addColumn<int>("answer");     // PrintAnswer
    QTest::addColumn<bool>("cancelled"); // the job was created, so it is to go again
    using F = FakeIppService::Fault;
    using A = PrintAnswer;
    const auto send = FakeIppService::SendDocument;
    const auto create = FakeIppService::CreateJob;
    QTest::newRow("Send-Document never answered") << send << F::Hang << int(A::TimedOut) << true;
    QTest::newRow("Send-Document: connection closed half-way")
            << send << F::Close << int(A::Unreachable) << true;
    QTest::newRow("Send-Document: closed without an answer")
            << send << F::EmptyClose << int(A::Unreachable) << true;
    QTest::newRow("Send-Document refused") << send << F::Refuse << int(A::Refused) << true;
    QTest::newRow("Send-Document redirected in a loop")
            << send << F::Redirect << int(A::Refused) << true;
    QTest::newRow("Send-Document answered with garbage")
            << send << F::Garbage << int(A::Unreachable) << true;
    QTest::newRow("Send-Document wants a password")
            << send << F::Unauthorized << int(A::Refused) << true;
    QTest::newRow("Create-Job never answered") << create << F::Hang << int(A::TimedOut) << false;
    QTest::newRow("Create-Job: connection closed")
            << create << F::Close << int(A::Unreachable) << false;
    QTest::newRow("Create-Job refused") << create << F::Refuse << int(A::Refused) << false;
    QTest::newRow("Create-Job redirected in a loop")
            << create << F::Redirect << int(A::Refused) << false;
    QTest::newRow("Create-Job answered with garbage")
            << create << F::Garbage << int(A::Unreachable) << false;
}

// A job counts as printed only when the service took its document; when it
// did not, the job it created is cancelled and the reason is its own.
void TestPrintServiceFaults::jobNotDoneUnlessTheServiceSaidSo()
{
    QFETCH(FakeIppService::Operation, operation);
    QFETCH(FakeIppService::Fault, fault);
    QFETCH(int, answer);
    QFETCH(bool, cancelled);
    FakeIppService service;
    QVERIFY(service.listening());
    service.failOn(operation, fault);
    const ClientOfPrintServer client(service.server());
    const auto system = makeCupsPrintSystem();
    const QByteArray pdf = document();
    JobResult job;
    QVERIFY2(answers<JobResult>(
                     [&] {
                         return system->submit(desk(), QStringLiteral("Kelvane"), pdf, in(2000));
                     },
                     &job),
             "the call hung past its deadline");
    QCOMPARE(int(job.answer), answer);
    QCOMPARE(job.jobId, 0);
    verifyNamesACause(job.error);
    QCOMPARE(service.requests(FakeIppService::CreateJob) > 0, true);
    if (operation == FakeIppService::CreateJob)
        QCOMPARE(service.requests(FakeIppService::SendDocument), 0);
    // The cancel goes out over a fresh connection; the service may see it a
    // moment after the call has answered.
    if (cancelled)
        QTRY_VERIFY_WITH_TIMEOUT(service.requests(FakeIppService::CancelJob) == 1, 20000);
    else
        QCOMPARE(service.requests(FakeIppService::CancelJob), 0);
    // A redirect is followed a few times at most, never in a loop.
    QVERIFY2(service.allRequests() <= 12, qPrintable(QString::number(service.allRequests())));
}

void TestPrintServiceFaults::redirectsFollowedUpToTheLimit_data()
{
    QTest::addColumn<int>("redirects");
    QTest::addColumn<QString>("host"); // where they send the request; empty: the service itself
    QTest::addColumn<bool>("done");
    // How often the refusal says the request was sent elsewhere; empty: it
    // names no count (it was not followed at all, or the job was taken).
    QTest::addColumn<QString>("count");
    QTest::newRow("3 redirects on the service: followed, the job taken") << 3 << "" << true << "";
    QTest::newRow("4 redirects: one past the limit, not taken")
            << 4 << "" << false << "HTTP 301 Moved Permanently) 4 times";
    QTest::newRow("1 redirect to another host: not followed")
            << 1 << "elsewhere.invalid" << false << "";
}

// The document request redirected a number of times before the service
// takes it: followed up to the limit, on the same service only.
void TestPrintServiceFaults::redirectsFollowedUpToTheLimit()
{
    QFETCH(int, redirects);
    QFETCH(QString, host);
    QFETCH(bool, done);
    QFETCH(QString, count);
    FakeIppService service;
    QVERIFY(service.listening());
    service.failOn(FakeIppService::SendDocument, FakeIppService::Fault::Redirect, redirects,
                   host.toStdString());
    const ClientOfPrintServer client(service.server());
    const auto system = makeCupsPrintSystem();
    const QByteArray pdf = document();
    JobResult job;
    QVERIFY(answers<JobResult>(
            [&] { return system->submit(desk(), QStringLiteral("Kelvane"), pdf, in(20000)); },
            &job));
    QCOMPARE(int(job.answer), int(done ? PrintAnswer::Done : PrintAnswer::Refused));
    QCOMPARE(job.jobId, done ? FakeIppService::JobId : 0);
    QCOMPARE(service.requests(FakeIppService::SendDocument),
             host.isEmpty() ? std::min(redirects + 1, 4) : 1);
    if (!done) {
        verifyNamesACause(job.error);
        QVERIFY2(job.error.contains(QStringLiteral("HTTP 301")), qPrintable(job.error));
        if (count.isEmpty())
            QVERIFY2(!job.error.contains(QStringLiteral(" times")), qPrintable(job.error));
        else
            QVERIFY2(job.error.contains(count), qPrintable(job.error));
        QTRY_VERIFY_WITH_TIMEOUT(service.requests(FakeIppService::CancelJob) == 1, 20000);
    } else {
        QCOMPARE(service.requests(FakeIppService::CancelJob), 0);
    }
}

void TestPrintServiceFaults::printerListFaults_data()
{
    QTest::addColumn<FakeIppService::Operation>("operation");
    QTest::addColumn<FakeIppService::Fault>("fault");
    QTest::addColumn<int>("answer");
    using F = FakeIppService::Fault;
    using A = PrintAnswer;
    const auto list = FakeIppService::GetPrinters;
    const auto dflt = FakeIppService::GetDefault;
    QTest::newRow("printer list never answered") << list << F::Hang << int(A::TimedOut);
    QTest::newRow("printer list: connection closed") << list << F::Close << int(A::Unreachable);
    QTest::newRow("printer list refused") << list << F::Refuse << int(A::Unreachable);
    QTest::newRow("printer list redirected in a loop")
            << list << F::Redirect << int(A::Unreachable);
    QTest::newRow("printer list answered with garbage")
            << list << F::Garbage << int(A::Unreachable);
    QTest::newRow("default never answered") << dflt << F::Hang << int(A::TimedOut);
    QTest::newRow("default answered with garbage") << dflt << F::Garbage << int(A::Unreachable);
}

void TestPrintServiceFaults::printerListFaults()
{
    QFETCH(FakeIppService::Operation, operation);
    QFETCH(FakeIppService::Fault, fault);
    QFETCH(int, answer);
    FakeIppService service;
    QVERIFY(service.listening());
    service.failOn(operation, fault);
    const ClientOfPrintServer client(service.server());
    const auto system = makeCupsPrintSystem();
    PrinterList list;
    QVERIFY2(answers<PrinterList>([&] { return system->printers(in(2000)); }, &list),
             "the call hung past its deadline");
    QCOMPARE(int(list.answer), answer);
    verifyNamesACause(list.error);
    QVERIFY2(service.allRequests() <= 12, qPrintable(QString::number(service.allRequests())));
}

// The service itself, answering well: the fake speaks enough of the
// protocol, so the faults above are the faults and nothing else.
void TestPrintServiceFaults::wellBehavedServiceTakesTheJob()
{
    FakeIppService service;
    QVERIFY(service.listening());
    const ClientOfPrintServer client(service.server());
    const auto system = makeCupsPrintSystem();
    PrinterList list;
    QVERIFY(answers<PrinterList>([&] { return system->printers(in(20000)); }, &list));
    QVERIFY2(list.answer == PrintAnswer::Done, qPrintable(list.error));
    QCOMPARE(int(list.printers.size()), 1);
    QCOMPARE(list.printers[0].name, QStringLiteral("desk"));
    QCOMPARE(list.defaultPrinter, QStringLiteral("desk"));
    JobResult job;
    const QByteArray pdf = document();
    QVERIFY(answers<JobResult>(
            [&] { return system->submit(desk(), QStringLiteral("Kelvane"), pdf, in(20000)); },
            &job));
    QCOMPARE(int(job.answer), int(PrintAnswer::Done));
    QCOMPARE(job.jobId, FakeIppService::JobId);
    QCOMPARE(service.requests(FakeIppService::SendDocument), 1);
    QCOMPARE(service.requests(FakeIppService::CancelJob), 0);
}

// Nothing listens at the address: the connection was refused, and said so.
void TestPrintServiceFaults::refusedConnectionIsNamed()
{
    const int port = kel::test::PrivateCupsd::freePort();
    const ClientOfPrintServer client("127.0.0.1:" + QByteArray::number(port));
    const auto system = makeCupsPrintSystem();
    PrinterList list;
    QVERIFY(answers<PrinterList>([&] { return system->printers(in(5000)); }, &list));
    JobResult job;
    QVERIFY(answers<JobResult>(
            [&] { return system->submit(desk(), QStringLiteral("Kelvane"), document(), in(5000)); },
            &job));
    for (const QString &error : {list.error, job.error}) {
        verifyNamesACause(error);
        QVERIFY2(error.contains(QStringLiteral("refused"), Qt::CaseInsensitive), qPrintable(error));
    }
}

QTEST_GUILESS_MAIN(TestPrintServiceFaults)
#include "tst_printservicefaults.moc"
