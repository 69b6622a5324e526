// SPDX-License-Identifier: GPL-3.0-or-later
// The print commands on the real window against print services of the
// test's own, through the program's real print system: a loopback service
// that misbehaves on purpose (hangs on, closes during, refuses, redirects
// or garbles a request), and a private cupsd whose default printer is
// stopped or refuses jobs. What the window says is read, the PDF offered in
// place of a job that was not taken is saved and read back (pdfinfo,
// pdftotext), and so is the document a printer received.
#include "kelfixture.h"
#include "plotwidgets.h"
#include "viewcontrols.h"

#include "../print/fakeippservice.h"
#include "../print/privatecupsd.h"

#include "window/printflow.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

using namespace kel;
using kel::test::ClientOfPrintServer;
using kel::test::FakeIppService;
using kel::test::KelFixture;
using kel::test::PrivateCupsd;

Q_DECLARE_METATYPE(FakeIppService::Operation)
Q_DECLARE_METATYPE(FakeIppService::Fault)

namespace {

QString tool(const char *name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

// The page size in points of a PDF's first page ("612 x 792"), its page
// count and rotation, as pdfinfo reads them.
QString pageOf(const QByteArray &pdf)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("read.pdf"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size())
        return QStringLiteral("not written");
    out.close();
    QProcess p;
    p.start(tool("pdfinfo"), {file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("not a PDF: ") + QString::fromLocal8Bit(p.readAllStandardError());
    const QString info = QString::fromUtf8(p.readAllStandardOutput());
    const auto field = [&info](const char *name) {
        return QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(QLatin1String(name)),
                                  QRegularExpression::MultilineOption)
                .match(info)
                .captured(1)
                .trimmed();
    };
    const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("([\\d.]+) x ([\\d.]+) pts")).match(field("Page size"));
    return QStringLiteral("%1 x %2, rotated %3, %4 pages")
            .arg(qRound(size.captured(1).toDouble()))
            .arg(qRound(size.captured(2).toDouble()))
            .arg(field("Page rot"), field("Pages"));
}

QString textOf(const QByteArray &pdf)
{
    QProcess p;
    p.start(tool("pdftotext"),
            {QStringLiteral("-layout"), QStringLiteral("-"), QStringLiteral("-")});
    p.write(pdf);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString A4Page = QStringLiteral("595 x 842, rotated 0, 1 pages");
const QString LetterPage = QStringLiteral("612 x 792, rotated 0, 1 pages");

// The window with the real print system, every box and list answered by
// the test, and a PDF offered saved where the test says.
class ServiceFixture : public KelFixture
{
public:
    ServiceFixture()
    {
        handlers.printSystem = {};
        handlers.printerFactory = {};
        handlers.printerChoice = [this](const PrinterChoice &c) {
            choices.push_back(c);
            return choose < -1 ? c.preselected : choose;
        };
        handlers.saveFile = [this](const QString &, const QString &) { return pdfPath; };
        // A print command that never comes back is the fault looked for:
        // end the test rather than wait for ever.
        watchdog.setSingleShot(true);
        watchdog.setInterval(180000);
        QObject::connect(&watchdog, &QTimer::timeout, [] { qFatal("a print command hung"); });
    }
    void printChart()
    {
        window->openPlot();
        QCoreApplication::processEvents();
        watchdog.start();
        QTest::mouseClick(kel::test::plotWidgets(*window).printButton, Qt::LeftButton);
        watchdog.stop();
        QTest::mouseClick(kel::test::plotWidgets(*window).okButton, Qt::LeftButton);
    }

    QTemporaryDir out;
    QString pdfPath = out.filePath(QStringLiteral("instead.pdf"));
    std::vector<PrinterChoice> choices;
    int choose = -2; // what the list answers: the preselected entry unless set
    QTimer watchdog;
};

bool cannotRunCupsd(QString *why)
{
    *why = PrivateCupsd::cannotRun();
    return !why->isEmpty();
}

} // namespace

class TestPrintServiceWindow : public QObject
{
    Q_OBJECT
private slots:
    void jobNotTakenIsReportedWithThePdf_data();
    void jobNotTakenIsReportedWithThePdf();
    void pageFollowsThePrintersPaper_data();
    void pageFollowsThePrintersPaper();
    void stoppedDefaultIsNotPreselected();
};

void TestPrintServiceWindow::jobNotTakenIsReportedWithThePdf_data()
{
    QTest::addColumn<FakeIppService::Operation>("operation");
    QTest::addColumn<FakeIppService::Fault>("fault");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<bool>("cancelled");
    using F = FakeIppService::Fault;
    const auto send = FakeIppService::SendDocument;
    const QString notTaken = QStringLiteral("The printer \"desk\" did not accept the job");
    const QString gone = QStringLiteral("The printer \"desk\" could not be reached");
    QTest::newRow("Send-Document never answered")
            << send << F::Hang << QStringList {QStringLiteral("did not answer within 1.5 seconds")}
            << true;
    QTest::newRow("Send-Document: connection closed half-way")
            << send << F::Close << QStringList {gone} << true;
    QTest::newRow("Send-Document refused")
            << send << F::Refuse
            << QStringList {notTaken, QStringLiteral("The document was not accepted by the test")}
            << true;
    QTest::newRow("Send-Document redirected in a loop")
            << send << F::Redirect
            << QStringList {notTaken, QStringLiteral("sent the request elsewhere (HTTP 301")}
            << true;
    QTest::newRow("Send-Document answered with garbage")
            << send << F::Garbage << QStringList {gone} << true;
    QTest::newRow("Create-Job refused")
            << FakeIppService::CreateJob << F::Refuse
            << QStringList {notTaken, QStringLiteral("The document was not accepted by the test")}
            << false;
    QTest::newRow("printer list answered with garbage")
            << FakeIppService::GetPrinters << F::Garbage
            << QStringList {QStringLiteral("The print service of this computer cannot be reached")}
            << false;
    QTest::newRow("printer list redirected in a loop")
            << FakeIppService::GetPrinters << F::Redirect
            << QStringList {QStringLiteral("sent the request elsewhere")} << false;
}

// A job is printed only when the service took its document; otherwise the
// window says why, in the service's terms, and offers the same printout as
// a PDF file, and a job that was created is cancelled.
void TestPrintServiceWindow::jobNotTakenIsReportedWithThePdf()
{
    QFETCH(FakeIppService::Operation, operation);
    QFETCH(FakeIppService::Fault, fault);
    QFETCH(QStringList, told);
    QFETCH(bool, cancelled);
    if (tool("pdfinfo").isEmpty() || tool("pdftotext").isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    FakeIppService service;
    QVERIFY(service.listening());
    service.failOn(operation, fault);
    const ClientOfPrintServer client(service.server());
    ServiceFixture f;
    f.handlers.printSystemWait = std::chrono::milliseconds(1500);
    f.start(QDate(2019, 10, 1));
    f.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    f.printChart();

    QCOMPARE(f.messages.size(), std::size_t(2)); // the prompt, then the report
    const Message &report = f.messages[1];
    QCOMPARE(report.icon, MessageIcon::Critical);
    QCOMPARE(report.buttons, MessageButtons::YesNo);
    QVERIFY2(report.text.startsWith(QStringLiteral("The printout failed.")),
             qPrintable(report.text));
    for (const QString &piece : told)
        QVERIFY2(report.text.contains(piece), qPrintable(report.text));
    for (const char *meaningless : {"(Success)", "Bad file descriptor", "Unknown error"})
        QVERIFY2(!report.text.contains(QLatin1String(meaningless)), qPrintable(report.text));
    QVERIFY2(report.text.endsWith(QStringLiteral("Save the printout as a PDF file instead?")),
             qPrintable(report.text));

    // The PDF instead: the whole chart, on the locale's paper.
    const QByteArray pdf = readAll(f.pdfPath);
    QCOMPARE(pageOf(pdf), A4Page);
    const QString text = textOf(pdf);
    QVERIFY2(text.contains(QStringLiteral("KELVANE"))
                     && text.contains(QStringLiteral("Start Date: October 1, 2019")),
             qPrintable(text));
    if (cancelled)
        QTRY_VERIFY_WITH_TIMEOUT(service.requests(FakeIppService::CancelJob) == 1, 20000);
    else
        QCOMPARE(service.requests(FakeIppService::CancelJob), 0);
    QVERIFY2(service.allRequests() <= 12, qPrintable(QString::number(service.allRequests())));
}

void TestPrintServiceWindow::pageFollowsThePrintersPaper_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("page");
    QTest::newRow("Letter printer, A4 locale: Letter") << "de_DE"
                                                       << "na_letter_8.5x11in" << LetterPage;
    QTest::newRow("A4 printer, Letter locale: A4") << "en_US"
                                                   << "iso_a4_210x297mm" << A4Page;
    QTest::newRow("no medium named, Letter locale: Letter") << "en_US"
                                                            << "" << LetterPage;
    QTest::newRow("A5 printer: too short for the chart, the locale's Letter")
            << "en_US"
            << "iso_a5_148x210mm" << LetterPage;
}

// The document a printer receives is on its own paper; the chart on it is
// the same 57 lines on one page.
void TestPrintServiceWindow::pageFollowsThePrintersPaper()
{
    QFETCH(QString, locale);
    QFETCH(QString, media);
    QFETCH(QString, page);
    if (tool("pdfinfo").isEmpty() || tool("pdftotext").isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are not installed");
    FakeIppService service;
    QVERIFY(service.listening());
    service.setPrinter("desk", false, true, media.toStdString());
    const ClientOfPrintServer client(service.server());
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    ServiceFixture f;
    f.start(QDate(2019, 10, 1));
    f.answers = {MessageAnswer::Ok};
    f.printChart();
    QLocale::setDefault(before);

    QCOMPARE(f.messages.size(), std::size_t(1));
    const QByteArray pdf = service.lastDocument();
    QCOMPARE(pageOf(pdf), page);
    QStringList lines;
    for (const QString &line : textOf(pdf).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    QVERIFY2(lines.size() >= 55 && lines.first().trimmed().startsWith(QStringLiteral("KELVANE"))
                     && lines.last().contains(QStringLiteral("P-Physical")),
             qPrintable(lines.join(QLatin1Char('|'))));
}

// The default queue is stopped: the list opens on a printer that takes
// jobs, so Enter prints there; the one picked is offered first next time;
// a stopped printer picked on purpose is said to hold the job; a default
// given as queue/instance prints on its queue without a list.
void TestPrintServiceWindow::stoppedDefaultIsNotPreselected()
{
    QString why;
    if (cannotRunCupsd(&why))
        QSKIP(qPrintable(why));
    PrivateCupsd service;
    if (!service.start(&why))
        QSKIP(qPrintable(QStringLiteral("the private print service did not start: ") + why));
    const kel::test::ClientOfPrivateCupsd client(service);
    QVERIFY(service.addPrinter(QStringLiteral("desk")));
    QVERIFY(service.addPrinter(QStringLiteral("hall")));
    QVERIFY(service.addPrinter(QStringLiteral("attic")));
    QVERIFY(service.setDefault(QStringLiteral("desk")));
    QVERIFY(service.run(
            "cupsdisable",
            {QStringLiteral("-r"), QStringLiteral("Paper jam"), QStringLiteral("desk")}));
    QVERIFY(service.run("cupsdisable", {QStringLiteral("attic")}));

    ServiceFixture f;
    f.start(QDate(2019, 10, 1));

    // The real list, by Enter alone.
    f.handlers.printerChoice = {};
    QStringList shown;
    int current = -1;
    QTimer enter;
    enter.setInterval(10);
    connect(&enter, &QTimer::timeout, this, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        auto *list = dialog ? dialog->findChild<QListWidget *>() : nullptr;
        if (!list || !shown.isEmpty())
            return;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        current = list->currentRow();
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
    });
    enter.start();
    f.answers = {MessageAnswer::Ok};
    f.printChart();
    enter.stop();
    QCOMPARE(shown,
             QStringList({QStringLiteral("attic - stopped"),
                          QStringLiteral("desk, the default - stopped"), QStringLiteral("hall"),
                          QStringLiteral("Save as PDF")}));
    QCOMPARE(current, 2);
    QVERIFY2(f.messages.size() == 1, qPrintable(f.messages.back().text)); // the job went to hall
    QTRY_COMPARE_WITH_TIMEOUT(int(service.kept().size()), 1, 20000);
    QString queued;
    QVERIFY(service.run("lpstat",
                        {QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o")},
                        &queued));
    QVERIFY2(queued.contains(QStringLiteral("hall-")), qPrintable(queued));

    // Next time, with attic taking jobs again and first in the list: hall,
    // picked last, is offered first. desk, stopped, picked on purpose takes
    // the job and says it waits.
    QVERIFY(service.run("cupsenable", {QStringLiteral("attic")}));
    f.handlers.printerChoice = [&f](const PrinterChoice &c) {
        f.choices.push_back(c);
        return 1;
    };
    f.answers = {MessageAnswer::Ok};
    f.printChart();
    QCOMPARE(f.choices.size(), std::size_t(1));
    QCOMPARE(f.choices[0].preselected, 2);
    QVERIFY2(f.choices[0].text.startsWith(
                     QStringLiteral("The default printer \"desk\" cannot be reached (Paper jam).")),
             qPrintable(f.choices[0].text));
    QVERIFY2(f.messages.size() == 3, qPrintable(f.messages.back().text)); // prompt, then this
    QCOMPARE(f.messages[2].icon, MessageIcon::Information);
    QVERIFY2(f.messages[2].text.startsWith(
                     QStringLiteral("The printer \"desk\" is stopped (Paper jam)"))
                     && f.messages[2].text.contains(QStringLiteral("waits in its queue")),
             qPrintable(f.messages[2].text));
    QVERIFY(service.run("lpstat", {QStringLiteral("-o"), QStringLiteral("desk")}, &queued));
    QVERIFY2(queued.contains(QStringLiteral("desk-")), qPrintable(queued));
    QCOMPARE(int(service.kept().size()), 1);

    // The default as an instance of a queue that takes jobs: straight to it
    // (and the job held there prints too).
    QVERIFY(service.run("cupsenable", {QStringLiteral("desk")}));
    qputenv("LPDEST", "desk/duplex");
    f.answers = {MessageAnswer::Ok};
    f.printChart();
    qunsetenv("LPDEST");
    QCOMPARE(f.choices.size(), std::size_t(1));
    QVERIFY2(f.messages.size() == 4, qPrintable(f.messages.back().text)); // the prompt only
    QTRY_COMPARE_WITH_TIMEOUT(int(service.kept().size()), 3, 20000);
}

QTEST_MAIN(TestPrintServiceWindow)
#include "tst_printservicewindow.moc"
