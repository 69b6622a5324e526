// The program's files missing, damaged or in the way, nowhere to write, a
// print job that cannot be written, and the window closed at awkward moments.
// Each fault must end in a message that names the file and says what happened
// or what is used instead, with the program still working (views open and
// close) and nothing lost (the dates the user set are there at the next start,
// or, where nothing can be written, named in the message).
//
// The failures are made real in ways that hold for root too: a folder, a FIFO
// or a dangling link in the file's place, and a link to a file whose read
// fails in the kernel. Only the permission rows need a normal user.
#include "../window/kelfixture.h"

#include "../print/fakeprintsystem.h"
#include "../print/fulldisk.h"

#include "print/qttextprinter.h"
#include "print/recordingprinter.h"
#include "window/clientarea.h"
#include "window/helpwindow.h"
#include "window/plotview.h"
#include "window/printflow.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using namespace kel;
using kel::test::KelFixture;
using kel::test::Text;

namespace {

const QDate Today(2026, 12, 22);
const QByteArray ShippedIni("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
// The birth date the user sets after each fault; it must survive the run.
constexpr CalendarDate NewBirth{5, 17, 1984};

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// Opening it succeeds but every read fails with an I/O error: reading a
// process's memory at address 0, which is never mapped.
const char* const FailingRead = "/proc/self/mem";

// Why a damage cannot be made here; empty when it can.
QString CannotMake(const QString& how)
{
    if (how == QLatin1String("read error") && !QFileInfo(QLatin1String(FailingRead)).isFile())
        return QStringLiteral("no /proc here to make a read fail");
    if (how == QLatin1String("no permission") && ::geteuid() == 0)
        return QStringLiteral("root reads files whatever their permissions");
    return {};
}

// Puts the damage named by `how` where `path` is: "missing", "empty",
// "bytes:<content>", "folder", "fifo", "dangling link", "read error" or
// "no permission".
void Damage(const QString& path, const QString& how)
{
    QFile::remove(path);
    if (how == QLatin1String("missing")) return;
    if (how == QLatin1String("empty") || how.startsWith(QLatin1String("bytes:"))) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(how.mid(6).toLatin1());
        return;
    }
    if (how == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
        return;
    }
    if (how == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        return;
    }
    if (how == QLatin1String("dangling link")) {
        QVERIFY(QFile::link(path + QStringLiteral(".gone"), path));
        return;
    }
    if (how == QLatin1String("read error")) {
        QVERIFY(QFile::link(QLatin1String(FailingRead), path));
        return;
    }
    if (how == QLatin1String("no permission")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("3,15,1960\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
        f.close();
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        return;
    }
    QFAIL(qPrintable(QStringLiteral("unknown damage ") + how));
}

// Works the program as a user would after the fault: a new birth date
// through the date view, the plot view and the information view opened and
// closed again.
void UseTheProgram(FrmKel& w)
{
    w.ShowView(2);
    QCOMPARE(w.CurrentView, 1);
    w.dates.birth = NewBirth;
    w.ConfirmDates();
    QCOMPARE(w.CurrentView, -1);
    QVERIFY(w.windowTitle().contains(Text(NewBirth)));
    w.ShowView(3);
    QCOMPARE(w.CurrentView, 2);
    QVERIFY(w.plot->day_scroll->isVisible());
    w.plot->plot_done[1]->click();
    QCOMPARE(w.CurrentView, -1);
    w.ShowView(4);
    QCOMPARE(w.CurrentView, 0);
    QVERIFY(w.instruct->isVisible());
    w.instruct_done->click();
    QCOMPARE(w.CurrentView, -1);
    QVERIFY(w.Toolbar->isVisible());
}

// The next start reads what the last run saved, without a complaint.
void CheckKeptAtNextStart(KelFixture& f, const CalendarDate& birth, std::optional<bool> writable = std::nullopt)
{
    f.messages.clear();
    FrmKel& again = f.start(Today, writable);
    QCoreApplication::processEvents();
    QCOMPARE(again.dates.birth, birth);
    QVERIFY(again.recent.Count() >= 1);
    QCOMPARE(again.recent.Entry(0).date, birth);
    QVERIFY2(f.messages.empty(), qPrintable(f.messages.empty() ? QString() : f.messages[0].text));
}

QString AllMessages(const KelFixture& f)
{
    QStringList all;
    for (const Message& m : f.messages) all << m.title + QStringLiteral(": ") + m.text;
    return all.join(QStringLiteral(" | "));
}

// A printer made by the print flow instead of the system's.
struct PrinterStandIn {
    explicit PrinterStandIn(std::function<std::unique_ptr<TextPrinter>()> make)
    {
        SetPrinterFactory([this, make] {
            ++made;
            return make();
        });
    }
    ~PrinterStandIn() { SetPrinterFactory({}); }
    int made = 0;
};

}  // namespace

class TestFaults : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::c()); }

    void settingsFile_data();
    void settingsFile();
    void readOnlyPlaces_data();
    void readOnlyPlaces();
    void nowhereToWriteAtExit();
    void dataFiles_data();
    void dataFiles();
    void printOutputFails_data();
    void printOutputFails();
    void printSystemFails_data();
    void printSystemFails();
    void closedDuringTripleSearch();
    void closedWhileMessageOpen_data();
    void closedWhileMessageOpen();
};

void TestFaults::settingsFile_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("told");     // what the message says happened
    QTest::addColumn<QString>("instead");  // and what is used instead
    QTest::addColumn<QString>("birth");    // the birth date in use after start-up

    const QString dflt = QStringLiteral("January 1, 1970");
    QTest::newRow("missing") << "missing" << "was not found" << "January 1, 1970 is used" << dflt;
    QTest::newRow("empty") << "empty" << "holds no dates" << "January 1, 1970 is used" << dflt;
    QTest::newRow("truncated inside the birth date")
        << "bytes:7,4" << "ends before the birth date is complete" << "January 1, 1970 is used" << dflt;
    QTest::newRow("truncated inside a recent date") << "bytes:7,4,1980\r\n6,1"
                                                    << "ends after 5 of its 15 numbers"
                                                    << "left empty" << "July 4, 1980";
    QTest::newRow("zeros only") << "bytes:0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"
                                << "not a valid date (0/0/0)" << "January 1, 1970 is used" << dflt;
    QTest::newRow("binary garbage") << QStringLiteral("bytes:\x01\x7f\x1b[2J, ,,\t\x02")
                                    << "which is not a number" << "January 1, 1970 is used" << dflt;
    QTest::newRow("a folder in its place") << "folder" << "is a folder, not a file" << "January 1, 1970 is used"
                                           << dflt;
    QTest::newRow("a FIFO in its place") << "fifo" << "is not an ordinary file" << "January 1, 1970 is used"
                                         << dflt;
    QTest::newRow("a dangling link in its place")
        << "dangling link" << "was not found" << "January 1, 1970 is used" << dflt;
    QTest::newRow("every read fails")
        << "read error" << "could not be read" << "January 1, 1970 is used" << dflt;
    QTest::newRow("no read permission")
        << "no permission" << "could not be read" << "January 1, 1970 is used" << dflt;
}

void TestFaults::settingsFile()
{
    QFETCH(QString, damage);
    QFETCH(QString, told);
    QFETCH(QString, instead);
    QFETCH(QString, birth);
    if (const QString why = CannotMake(damage); !why.isEmpty()) QSKIP(qPrintable(why));
    KelFixture f;
    Damage(f.path("kel.ini"), damage);
    if (QTest::currentTestFailed()) return;

    FrmKel& w = f.start(Today);
    QTRY_COMPARE(f.messages.size(), std::size_t(1));
    const Message& m = f.messages[0];
    QCOMPARE(m.icon, MessageIcon::Warning);
    QVERIFY2(m.text.contains(Native(f.path("kel.ini"))), qPrintable(m.text));
    QVERIFY2(m.text.contains(told), qPrintable(m.text));
    QVERIFY2(m.text.contains(instead), qPrintable(m.text));
    QCOMPARE(Text(w.dates.birth), birth);
    QVERIFY(w.windowTitle().contains(birth + QStringLiteral(" (Birth)")));

    UseTheProgram(w);
    if (QTest::currentTestFailed()) return;
    w.ShowView(6);
    QVERIFY(w.exited());
    QVERIFY2(f.messages.size() == 1, qPrintable(AllMessages(f)));

    CheckKeptAtNextStart(f, NewBirth);
}

void TestFaults::readOnlyPlaces_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("fileWritable");
    QTest::newRow("program folder read-only") << false << true;
    QTest::newRow("kel.ini read-only in a writable folder")
        << true << false;
}

void TestFaults::readOnlyPlaces()
{
    QFETCH(bool, folderWritable);
    QFETCH(bool, fileWritable);
    if (!fileWritable && ::geteuid() == 0) QSKIP("root writes files whatever their permissions");
    KelFixture f(ShippedIni.constData());
    if (!fileWritable)
        QVERIFY(QFile::setPermissions(f.path("kel.ini"), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    FrmKel& w = f.start(Today, folderWritable);
    QCoreApplication::processEvents();
    QVERIFY2(f.messages.empty(), qPrintable(AllMessages(f)));
    UseTheProgram(w);
    if (QTest::currentTestFailed()) return;
    w.ShowView(6);
    // Nothing went wrong for the user, so nothing is said; the dates went to
    // the user's folder and the program folder's copy is as it was.
    QVERIFY2(f.messages.empty(), qPrintable(AllMessages(f)));
    QCOMPARE(f.readFile("kel.ini"), ShippedIni);
    QVERIFY(QFileInfo(f.userDir() + QStringLiteral("/kel.ini")).isFile());
    CheckKeptAtNextStart(f, NewBirth, folderWritable);
}

void TestFaults::nowhereToWriteAtExit()
{
    KelFixture f(ShippedIni.constData());
    // A user folder below a file cannot be made, and the program folder is
    // read-only: the dates cannot be saved anywhere.
    f.writeFile("blocker", "x");
    StartupOptions o;
    o.programDir = f.programDir();
    o.userConfigDir = f.path("blocker") + QStringLiteral("/config");
    o.programDirWritable = false;
    o.today = Today;
    o.quitOnExit = false;
    f.window = std::make_unique<FrmKel>(o);
    f.window->show();
    QCoreApplication::processEvents();
    FrmKel& w = *f.window;
    UseTheProgram(w);
    if (QTest::currentTestFailed()) return;
    w.ShowView(6);

    QCOMPARE(f.messages.size(), std::size_t(1));
    const Message& m = f.messages[0];
    QCOMPARE(m.icon, MessageIcon::Critical);
    QVERIFY2(m.text.contains(QStringLiteral("could not be saved")), qPrintable(m.text));
    QVERIFY2(m.text.contains(Native(f.programDir())), qPrintable(m.text));
    QVERIFY2(m.text.contains(Native(f.path("blocker") + QStringLiteral("/config"))), qPrintable(m.text));
    // The user is told the birth date, so it can be set again by hand.
    QVERIFY2(m.text.contains(Text(NewBirth)), qPrintable(m.text));
    QCOMPARE(f.readFile("kel.ini"), ShippedIni);
    // The window is gone from the screen but the program is sound: a second
    // close neither writes nor tells again.
    QVERIFY(w.exited());
    w.close();
    QCOMPARE(f.messages.size(), std::size_t(1));
}

void TestFaults::dataFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("told");

    const char* files[] = {"info.txt", "info.prt", "kel.hlp"};
    const struct {
        const char* damage;
        const char* name;
    } damages[] = {{"missing", "missing"},
                   {"folder", "a folder in its place"},
                   {"fifo", "a FIFO in its place"},
                   {"dangling link", "a dangling link in its place"},
                   {"read error", "every read fails"},
                   {"no permission", "no read permission"}};
    for (const char* file : files)
        for (const auto& d : damages) {
            // The help window says only whether the file exists; the other
            // two say what is wrong with it.
            QString told = QStringLiteral("could not be read");
            if (QLatin1String(file) == QLatin1String("info.prt")) {
                const QString damage = QLatin1String(d.damage);
                told = damage == QLatin1String("missing") || damage == QLatin1String("dangling link")
                           ? QStringLiteral("was not found")
                       : damage == QLatin1String("folder") ? QStringLiteral("is a folder, not a file")
                       : damage == QLatin1String("fifo")   ? QStringLiteral("is not an ordinary file")
                                                           : QStringLiteral("could not be read");
            } else if (QLatin1String(file) == QLatin1String("kel.hlp")) {
                const QString damage = QLatin1String(d.damage);
                told = damage == QLatin1String("missing") || damage == QLatin1String("dangling link")
                           ? QStringLiteral("does not exist")
                           : QStringLiteral("cannot be read");
            }
            const QString row = QStringLiteral("%1: %2").arg(QLatin1String(file), QLatin1String(d.name));
            QTest::newRow(qPrintable(row)) << QString::fromLatin1(file) << QString::fromLatin1(d.damage) << told;
        }
}

void TestFaults::dataFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, told);
    if (const QString why = CannotMake(damage); !why.isEmpty()) QSKIP(qPrintable(why));
    KelFixture f(ShippedIni.constData());
    const QString path = f.dir.filePath(file);
    Damage(path, damage);
    if (QTest::currentTestFailed()) return;
    PrinterStandIn printer([] { return std::make_unique<RecordingPrinter>(); });
    f.answers = {MessageAnswer::Ok, MessageAnswer::Ok};

    FrmKel& w = f.start(Today);
    QCoreApplication::processEvents();
    QVERIFY2(f.messages.empty(), qPrintable(AllMessages(f)));

    if (file == QLatin1String("info.txt")) {
        w.ShowView(4);
        QVERIFY(w.instruct->isVisible());
        const QString shown = w.instruct->toPlainText();
        QVERIFY2(shown.contains(Native(path)), qPrintable(shown));
        QVERIFY2(shown.contains(told), qPrintable(shown));
        w.instruct_done->click();
    } else if (file == QLatin1String("info.prt")) {
        w.ShowView(4);
        w.instruct_print->click();
        // Told before the printer is asked for, and no job is started.
        QCOMPARE(f.messages.size(), std::size_t(1));
        const Message& m = f.messages[0];
        QVERIFY2(m.text.contains(Native(path)), qPrintable(m.text));
        QVERIFY2(m.text.contains(told), qPrintable(m.text));
        QCOMPARE(printer.made, 0);
        QVERIFY(w.instruct->isVisible());
        w.instruct_done->click();
        f.messages.clear();
    } else {
        w.ShowHelpContents();
        QVERIFY(w.help());
        QVERIFY(w.help()->isVisible());
        const QString shown = w.help()->browser()->toPlainText();
        QVERIFY2(shown.contains(path), qPrintable(shown));
        QVERIFY2(shown.contains(told), qPrintable(shown));
        w.help()->close();
    }
    QCOMPARE(w.CurrentView, -1);

    UseTheProgram(w);
    if (QTest::currentTestFailed()) return;
    w.ShowView(6);
    QVERIFY2(f.messages.empty(), qPrintable(AllMessages(f)));
    CheckKeptAtNextStart(f, NewBirth);
}

void TestFaults::printOutputFails_data()
{
    QTest::addColumn<QString>("printout");  // "chart" or "information"
    QTest::addColumn<QString>("output");    // "refused", "pdf in a missing folder", "pdf onto a folder"
    for (const char* printout : {"chart", "information"})
        for (const char* output : {"refused", "pdf in a missing folder", "pdf onto a folder"})
            QTest::addRow("%s: %s", printout, output) << QString::fromLatin1(printout) << QString::fromLatin1(output);
}

void TestFaults::printOutputFails()
{
    QFETCH(QString, printout);
    QFETCH(QString, output);
    KelFixture f(ShippedIni.constData());
    QString pdf;
    if (output == QLatin1String("pdf in a missing folder")) pdf = f.path("no-such-folder") + QStringLiteral("/out.pdf");
    if (output == QLatin1String("pdf onto a folder")) {
        pdf = f.path("out.pdf");
        QVERIFY(QDir().mkpath(pdf));
    }
    PrinterStandIn printer([pdf]() -> std::unique_ptr<TextPrinter> {
        if (!pdf.isEmpty()) return QtTextPrinter::ToPdfFile(pdf);
        auto p = std::make_unique<RecordingPrinter>();
        p->failOnEnd("The printer is out of paper.");
        return p;
    });
    f.answers = {MessageAnswer::Ok};

    FrmKel& w = f.start(Today);
    QPushButton* print = nullptr;
    QPushButton* ok = nullptr;
    if (printout == QLatin1String("chart")) {
        w.ShowView(3);
        print = w.plot->plot_done[0];
        ok = w.plot->plot_done[1];
    } else {
        w.ShowView(4);
        print = w.instruct_print;
        ok = w.instruct_done;
    }
    const int view = w.CurrentView;
    print->click();

    QCOMPARE(printer.made, 1);
    QVERIFY2(f.messages.size() == 2, qPrintable(AllMessages(f)));
    QCOMPARE(f.messages[0].buttons, MessageButtons::OkCancel);  // the printer prompt
    const Message& m = f.messages[1];
    QCOMPARE(m.icon, MessageIcon::Critical);
    QVERIFY2(m.text.contains(QStringLiteral("The printout failed.")), qPrintable(m.text));
    if (pdf.isEmpty()) {
        QVERIFY2(m.text.contains(QStringLiteral("The printer is out of paper.")), qPrintable(m.text));
    } else {
        QVERIFY2(m.text.contains(pdf), qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("could not be written")), qPrintable(m.text));
        QVERIFY(!QFileInfo(pdf).isFile());
    }
    // The view is still up and usable; the pointer is back to normal.
    QCOMPARE(w.CurrentView, view);
    QVERIFY(print->isEnabled() && print->isVisible());
    QVERIFY(!QGuiApplication::overrideCursor());
    ok->click();
    QCOMPARE(w.CurrentView, -1);

    f.messages.clear();
    UseTheProgram(w);
    if (QTest::currentTestFailed()) return;
    w.ShowView(6);
    QVERIFY2(f.messages.empty(), qPrintable(AllMessages(f)));
    CheckKeptAtNextStart(f, NewBirth);
}

void TestFaults::printSystemFails_data()
{
    QTest::addColumn<QString>("printout");  // "chart" or "information"
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told");  // what the message says happened
    const struct {
        const char* fault;
        const char* told;
    } faults[] = {
        {"queue rejecting jobs", "did not accept the job: Destination \"desk\" is not accepting jobs."},
        {"print service gone when the job is sent", "could not be reached"},
        {"print service not running", "The print service of this computer cannot be reached"},
        {"print service hanging", "did not answer within 0.3 seconds"},
        {"pdf on a full disk", "No space left on device. The incomplete file was removed; nothing was saved."},
    };
    for (const char* printout : {"chart", "information"})
        for (const auto& f : faults)
            QTest::addRow("%s: %s", printout, f.fault)
                << QString::fromLatin1(printout) << QString::fromLatin1(f.fault) << QString::fromLatin1(f.told);
}

// The print system refusing, gone, not running or hanging, and the PDF
// offered instead saved onto a really full disk: each said, naming the
// printer or the file, and nothing else goes wrong.
void TestFaults::printSystemFails()
{
    QFETCH(QString, printout);
    QFETCH(QString, fault);
    QFETCH(QString, told);
    const bool fullDisk = fault == QLatin1String("pdf on a full disk");
    const QString smallDisk = test::FullDiskFolder();
    if (fullDisk && smallDisk.isEmpty()) {
        test::RunAgainOnSmallDisk("printSystemFails", QTest::currentDataTag());
        return;
    }
    KelFixture f(ShippedIni.constData());
    auto system = std::make_shared<test::FakePrintSystem>();
    struct Restore {
        ~Restore()
        {
            SetPrintSystem({});
            SetPrintSystemWait(std::chrono::milliseconds(0));
        }
    } restore;
    SetPrintSystem(system);
    SetPrintSystemWait(std::chrono::milliseconds(300));
    if (!fullDisk) system->setPrinters({test::FakePrintSystem::Queue(QStringLiteral("desk"))}, QStringLiteral("desk"));
    if (fault == QLatin1String("queue rejecting jobs"))
        system->refusal = QStringLiteral("Destination \"desk\" is not accepting jobs.");
    if (fault == QLatin1String("print service gone when the job is sent"))
        system->jobs = test::FakePrintSystem::Behaviour::Unreachable;
    if (fault == QLatin1String("print service not running"))
        system->listing = test::FakePrintSystem::Behaviour::Unreachable;
    if (fault == QLatin1String("print service hanging")) system->jobs = test::FakePrintSystem::Behaviour::Hang;
    QString pdf;
    if (fullDisk) {
        QVERIFY2(test::IsSmallTmpfs(smallDisk), qPrintable(smallDisk));
        QVERIFY(test::FillSmallDisk(smallDisk, 4 * 1024));
        pdf = QDir(smallDisk).filePath(QStringLiteral("printout.pdf"));
        SetSaveFileHandler([pdf](const QString&, const QString&) { return pdf; });
    }
    // OK to the prompt; the PDF offered instead is taken only on the full disk.
    f.answers = {MessageAnswer::Ok, fullDisk ? MessageAnswer::Yes : MessageAnswer::No};

    FrmKel& w = f.start(Today);
    QPushButton* print = nullptr;
    QPushButton* ok = nullptr;
    if (printout == QLatin1String("chart")) {
        w.ShowView(3);
        print = w.plot->plot_done[0];
        ok = w.plot->plot_done[1];
    } else {
        w.ShowView(4);
        print = w.instruct_print;
        ok = w.instruct_done;
    }
    const int view = w.CurrentView;
    print->click();

    QVERIFY2(f.messages.size() == (fullDisk ? 3u : 2u), qPrintable(AllMessages(f)));
    QCOMPARE(f.messages[0].buttons, MessageButtons::OkCancel);  // the printer prompt
    const Message& m = f.messages.back();
    QCOMPARE(m.icon, MessageIcon::Critical);
    QVERIFY2(m.text.contains(QStringLiteral("The printout failed.")), qPrintable(m.text));
    QVERIFY2(m.text.contains(told), qPrintable(m.text));
    if (fullDisk) {
        QVERIFY2(m.text.contains(Native(pdf)), qPrintable(m.text));
        QCOMPARE(f.messages[1].buttons, MessageButtons::YesNo);  // the PDF offered: no printer
        QCOMPARE(QDir(smallDisk).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"filler"});
        QVERIFY(QFile::remove(QDir(smallDisk).filePath(QStringLiteral("filler"))));
    } else {
        if (fault != QLatin1String("print service not running"))
            QVERIFY2(m.text.contains(QStringLiteral("\"desk\"")), qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("Save the printout as a PDF file instead?")), qPrintable(m.text));
    }
    // The view is still up and usable; the pointer is back to normal.
    QCOMPARE(w.CurrentView, view);
    QVERIFY(print->isEnabled() && print->isVisible());
    QVERIFY(!QGuiApplication::overrideCursor());
    system->release();
    ok->click();
    QCOMPARE(w.CurrentView, -1);

    f.messages.clear();
    UseTheProgram(w);
    if (QTest::currentTestFailed()) return;
    w.ShowView(6);
    QVERIFY2(f.messages.empty(), qPrintable(AllMessages(f)));
    CheckKeptAtNextStart(f, NewBirth);
}

void TestFaults::closedDuringTripleSearch()
{
    KelFixture f(ShippedIni.constData());
    FrmKel& w = f.start(Today);
    w.dates.birth = NewBirth;
    w.ConfirmDates();
    w.ShowView(3);
    PlotView& p = *w.plot;
    p.setSearchPause(0);
    QSignalSpy finished(&p, &PlotView::searchFinished);
    // Closed from inside the first step (the start day is never tested, so
    // there always is one), while the day bar's handler runs.
    int steps = 0;
    QByteArray writtenAtClose;
    const auto conn = connect(p.day_scroll, &QScrollBar::valueChanged, &w, [&] {
        if (++steps != 1) return;
        QVERIFY(w.close());
        writtenAtClose = f.readFile("kel.ini");
        f.writeFile("kel.ini", "written only once");
    });
    p.TripleSearch();
    QTRY_COMPARE(finished.count(), 1);
    disconnect(conn);

    QVERIFY(w.exited());
    QVERIFY(!w.isVisible());
    QVERIFY(!p.searchPending());
    const DayNumber stoppedOn = p.state.CurrentDay;
    QTest::qWait(30);
    QCOMPARE(p.state.CurrentDay, stoppedOn);
    QVERIFY2(writtenAtClose.startsWith("5,17,1984\r\n5,17,1984\r\n"), writtenAtClose.constData());
    // Closing again writes nothing more.
    w.close();
    QCOMPARE(f.readFile("kel.ini"), QByteArray("written only once"));

    f.writeFile("kel.ini", writtenAtClose);
    CheckKeptAtNextStart(f, NewBirth);
    UseTheProgram(*f.window);
}

void TestFaults::closedWhileMessageOpen_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("the start-up message about a bad kel.ini") << "start-up";
    QTest::newRow("the printer prompt, answered OK") << "printer prompt ok";
    QTest::newRow("the printer prompt, answered Cancel") << "printer prompt cancel";
    QTest::newRow("the message that the printout failed") << "print failed";
    QTest::newRow("the message that nothing could be saved") << "not saved";
}

void TestFaults::closedWhileMessageOpen()
{
    QFETCH(QString, when);
    const bool startup = when == QLatin1String("start-up");
    KelFixture f(startup ? "7,4,1980\r\n6,1" : ShippedIni.constData());
    const bool failPrint = when == QLatin1String("print failed");
    PrinterStandIn printer([failPrint] {
        auto p = std::make_unique<RecordingPrinter>();
        if (failPrint) p->failOnEnd("The printer is out of paper.");
        return p;
    });

    // The message that closes the window, by the words it starts with.
    const QString closer = startup                                     ? QStringLiteral("There is a problem")
                           : when.startsWith(QLatin1String("printer")) ? QStringLiteral("Make sure printer")
                           : failPrint                                 ? QStringLiteral("The printout failed")
                                                                       : QStringLiteral("The birth date and");
    const MessageAnswer answer = when == QLatin1String("printer prompt cancel") ? MessageAnswer::Cancel
                                                                                 : MessageAnswer::Ok;
    int closes = 0;
    QByteArray writtenAtClose;
    SetMessageHandler([&](const Message& m) {
        f.messages.push_back(m);
        if (m.text.startsWith(closer)) {
            ++closes;
            f.window->close();
            writtenAtClose = f.readFile("kel.ini");
            f.writeFile("kel.ini", "written only once");
        }
        return m.buttons == MessageButtons::OkCancel ? answer : MessageAnswer::Ok;
    });

    std::optional<bool> writable;
    if (when == QLatin1String("not saved")) {
        writable = false;
        f.writeFile("blocker", "x");
    }
    StartupOptions o;
    o.programDir = f.programDir();
    o.userConfigDir = writable ? f.path("blocker") + QStringLiteral("/config") : f.userDir();
    o.programDirWritable = writable;
    o.today = Today;
    o.quitOnExit = false;
    f.window = std::make_unique<FrmKel>(o);
    f.window->show();
    QCoreApplication::processEvents();
    FrmKel& w = *f.window;

    if (!startup) {
        w.dates.birth = NewBirth;
        w.ConfirmDates();
        if (when == QLatin1String("not saved")) {
            w.ShowView(6);
        } else {
            w.ShowView(3);
            w.plot->plot_done[0]->click();
        }
    }
    QTRY_COMPARE(closes, 1);
    QCoreApplication::processEvents();
    QVERIFY(w.exited());
    QVERIFY(!w.isVisible());
    // Closing again from outside neither writes nor asks again.
    const std::size_t asked = f.messages.size();
    w.close();
    QCOMPARE(f.messages.size(), asked);

    if (when == QLatin1String("not saved")) {
        QCOMPARE(f.readFile("kel.ini"), QByteArray("written only once"));
        QCOMPARE(asked, std::size_t(1));
        QVERIFY2(f.messages[0].text.contains(Text(NewBirth)), qPrintable(f.messages[0].text));
        return;
    }
    QCOMPARE(f.readFile("kel.ini"), QByteArray("written only once"));
    const CalendarDate kept = startup ? CalendarDate{7, 4, 1980} : NewBirth;
    const QByteArray expected = startup ? QByteArray("7,4,1980\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n")
                                        : QByteArray("5,17,1984\r\n5,17,1984\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
    QCOMPARE(writtenAtClose, expected);
    if (when == QLatin1String("printer prompt ok") || failPrint) QCOMPARE(printer.made, 1);
    if (when == QLatin1String("printer prompt cancel")) QCOMPARE(printer.made, 0);

    // The program goes on: the next start has the dates and works.
    SetMessageHandler([&](const Message& m) {
        f.messages.push_back(m);
        return MessageAnswer::Ok;
    });
    f.writeFile("kel.ini", writtenAtClose);
    f.messages.clear();
    FrmKel& again = f.start(Today);
    QCoreApplication::processEvents();
    QCOMPARE(again.dates.birth, kept);
    QVERIFY2(f.messages.empty(), qPrintable(AllMessages(f)));
    UseTheProgram(again);
}

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
