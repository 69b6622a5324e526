// SPDX-License-Identifier: GPL-3.0-or-later
// The program's files missing, damaged or in the way, nowhere to write, a
// print job that cannot be written, and the window closed at awkward moments.
// Each fault must end in a message that names the file and says what happened
// or what is used instead, with the program still working (views open and
// close) and nothing lost (the dates the user set are there at the next start,
// or, where nothing can be written, named in the message).
//
// The failures are made real in ways that hold for root too: a folder, a FIFO
// or a dangling link in the file's place, and a link to a file whose read
// fails in the kernel. The permission rows need a normal user: run as root,
// they run again in a child process as "nobody". A full disk is a real small
// file system, mounted in a private mount namespace of a child process.
#include "../rerun.h"
#include "../support/testfiles.h"
#include "../window/kelfixture.h"
#include "../window/plotwidgets.h"
#include "../window/viewcontrols.h"

#include "../print/fakeprintsystem.h"
#include "../print/fulldisk.h"

#include "files/datafile.h"
#include "print/qttextprinter.h"
#include "support/recordingprinter.h"
#include "window/clientarea.h"
#include "window/helpwindow.h"
#include "window/plotview.h"
#include "window/printflow.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <grp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kel;
using kel::test::dateTextOf;
using kel::test::informationOkButton;
using kel::test::informationPrintButton;
using kel::test::informationText;
using kel::test::KelFixture;
using kel::test::plotWidgets;
using kel::test::PlotWidgets;
using kel::test::ranAsNormalUser;
using kel::test::ranInPrivateMountNamespace;
using kel::test::readBytes;
using kel::test::settingsText;
using kel::test::toolbarOf;
using kel::test::writeBytes;

namespace {

const QDate Today(2026, 12, 22);
const QByteArray ShippedIni = settingsText("3,15,1960");
// The birth date the user sets after each fault; it must survive the run.
constexpr CalendarDate NewBirth {5, 17, 1984};

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Opening it succeeds but every read fails with an I/O error: reading a
// process's memory at address 0, which is never mapped.
const char *const FailingRead = "/proc/self/mem";

// Why a damage cannot be made here; empty when it can.
QString cannotMake(const QString &how)
{
    if (how == QLatin1String("read error") && !QFileInfo(QLatin1String(FailingRead)).isFile())
        return QStringLiteral("no /proc here to make a read fail");
    if (how == QLatin1String("no permission") && ::geteuid() == 0)
        return QStringLiteral("root reads files whatever their permissions");
    if ((how == QLatin1String("link to private file") || how.contains(QLatin1String("device node")))
        && ::geteuid() != 0)
        return QStringLiteral("only root makes device nodes and other users' files");
    return {};
}

// Dates a link's target holds, where a link leads to a readable file.
const QByteArray TargetIni = settingsText("7,4,1980");

// The folder beside kel.ini that stands for the rest of the machine: the
// targets of links (another user's file, a device) are made there.
QString elsewhere(const QString &path)
{
    const QString dir = QFileInfo(path).absolutePath() + QStringLiteral("/elsewhere");
    QDir().mkpath(dir);
    return dir;
}

void makeNullDevice(const QString &path)
{
    QCOMPARE(::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
}

// Puts the damage named by `how` where `path` is: "missing", "empty",
// "bytes:<content>", "folder", "fifo", "dangling link", "read error",
// "no permission", "link to file", "link to private file" (another user's
// 0600 file), "device node", "link to device node" or "socket".
void applyDamage(const QString &path, const QString &how)
{
    QFile::remove(path);
    if (how == QLatin1String("missing"))
        return;
    if (how == QLatin1String("link to file") || how == QLatin1String("link to private file")) {
        const QString target = elsewhere(path) + QStringLiteral("/someones-file");
        QVERIFY(writeBytes(target, TargetIni));
        if (how == QLatin1String("link to private file")) {
            const passwd *nobody = ::getpwnam("nobody");
            QVERIFY(nobody);
            QCOMPARE(::chown(QFile::encodeName(target).constData(), nobody->pw_uid, nobody->pw_gid),
                     0);
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0600), 0);
        }
        QVERIFY(QFile::link(target, path));
        return;
    }
    if (how == QLatin1String("device node")) {
        makeNullDevice(path);
        return;
    }
    if (how == QLatin1String("link to device node")) {
        const QString node = elsewhere(path) + QStringLiteral("/a-device");
        makeNullDevice(node);
        QVERIFY(QFile::link(node, path));
        return;
    }
    if (how == QLatin1String("socket")) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(s >= 0);
        sockaddr_un a {};
        a.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(size_t(native.size()) < sizeof a.sun_path);
        std::memcpy(a.sun_path, native.constData(), size_t(native.size()));
        const int bound = ::bind(s, reinterpret_cast<const sockaddr *>(&a), sizeof a);
        ::close(s);
        QCOMPARE(bound, 0);
        return;
    }
    if (how == QLatin1String("empty") || how.startsWith(QLatin1String("bytes:"))) {
        QVERIFY(writeBytes(path, how.mid(6).toLatin1()));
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
        QVERIFY(writeBytes(path, ShippedIni));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        return;
    }
    QFAIL(qPrintable(QStringLiteral("unknown damage ") + how));
}

// Works the program as a user would after the fault: a new birth date
// through the date view, the plot view and the information view opened and
// closed again.
void useTheProgram(MainWindow &w)
{
    w.openDates();
    QCOMPARE(w.currentView(), kel::View::Dates);
    w.setBirthDate(NewBirth);
    w.confirmDates();
    QCOMPARE(w.currentView(), kel::View::Idle);
    QVERIFY(w.windowTitle().contains(dateTextOf(NewBirth)));
    w.openPlot();
    QCOMPARE(w.currentView(), kel::View::Plot);
    QVERIFY(plotWidgets(w).dayScrollBar->isVisible());
    plotWidgets(w).okButton->click();
    QCOMPARE(w.currentView(), kel::View::Idle);
    w.openInformation();
    QCOMPARE(w.currentView(), kel::View::Information);
    QVERIFY(informationText(w)->isVisible());
    informationOkButton(w)->click();
    QCOMPARE(w.currentView(), kel::View::Idle);
    QVERIFY(toolbarOf(w)->isVisible());
}

// The next start reads what the last run saved, without a complaint.
void checkKeptAtNextStart(KelFixture &f, const CalendarDate &birth,
                          std::optional<bool> writable = std::nullopt)
{
    f.messages.clear();
    MainWindow &again = f.start(Today, writable);
    QCoreApplication::processEvents();
    QCOMPARE(again.dates().birth, birth);
    QVERIFY(again.recentList().count() >= 1);
    QCOMPARE(again.recentList().entry(0).date, birth);
    QVERIFY2(f.messages.empty(), qPrintable(f.messages.empty() ? QString() : f.messages[0].text));
}

QString allMessages(const KelFixture &f)
{
    QStringList all;
    for (const Message &m : f.messages)
        all << m.title + QStringLiteral(": ") + m.text;
    return all.join(QStringLiteral(" | "));
}

// A window of its own on the given folders (the fixture's one is for the
// fixture's folders).
std::unique_ptr<MainWindow> startOn(const Handlers &handlers, const QString &programDir,
                                    const QString &userDir, std::optional<bool> writable)
{
    StartupOptions o;
    o.handlers = &handlers;
    o.programDir = programDir;
    o.userConfigDir = userDir;
    o.programDirWritable = writable;
    o.today = Today;
    o.quitOnExit = false;
    auto w = std::make_unique<MainWindow>(o);
    w->show();
    QCoreApplication::processEvents();
    return w;
}

// Works the program after the fault, then leaves it by Exit; false when a
// check failed on the way (the test then ends there).
bool usedAndExited(MainWindow &w)
{
    useTheProgram(w);
    if (QTest::currentTestFailed())
        return false;
    w.exitProgram();
    return true;
}

// The end of a fault that the program got over: worked and left by Exit
// without a word, and the next start has the new birth date.
void usedExitedAndKept(KelFixture &f, MainWindow &w)
{
    if (!usedAndExited(w))
        return;
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
    checkKeptAtNextStart(f, NewBirth);
}

// The view of a printout ("chart" or "information"), opened, with its Print
// and OK buttons.
struct PrintoutView
{
    QPushButton *print = nullptr;
    QPushButton *ok = nullptr;
};

PrintoutView openPrintout(MainWindow &w, const QString &printout)
{
    if (printout == QLatin1String("chart")) {
        w.openPlot();
        const PlotWidgets ui = plotWidgets(w);
        return {ui.printButton, ui.okButton};
    }
    w.openInformation();
    return {informationPrintButton(w), informationOkButton(w)};
}

// After a printout failed: the view is still up and usable, and the pointer
// is back to normal.
void checkStillUsable(MainWindow &w, kel::View view, QPushButton *print)
{
    QCOMPARE(w.currentView(), view);
    QVERIFY(print->isEnabled() && print->isVisible());
    QVERIFY(!QGuiApplication::overrideCursor());
}

QString errorText(int error)
{
    return qt_error_string(error);
}

// What stands at path, in enough detail to see any change: its kind, inode,
// mode, owner, device number, size and times, and its bytes or entries; for a
// link, its target and what stands there when that is inside the test's
// folder (the kernel's own files change as they are looked at).
QString fingerprint(const QString &path, const QString &within, int depth = 0)
{
    struct stat st
    { };
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("nothing");
    QString print = QStringLiteral("mode %1 inode %2 owner %3:%4 device %5 size %6 changed %7.%8")
                            .arg(st.st_mode, 0, 8)
                            .arg(st.st_ino)
                            .arg(st.st_uid)
                            .arg(st.st_gid)
                            .arg(st.st_rdev)
                            .arg(st.st_size)
                            .arg(st.st_mtim.tv_sec)
                            .arg(st.st_mtim.tv_nsec);
    if (S_ISREG(st.st_mode))
        print += QStringLiteral(" bytes ") + QString::fromLatin1(readBytes(path).toHex());
    if (S_ISDIR(st.st_mode))
        print += QStringLiteral(" holds ")
                + QDir(path)
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                     | QDir::NoDotAndDotDot)
                          .join(QLatin1Char(','));
    if (S_ISLNK(st.st_mode)) {
        const QString target = QFile::symLinkTarget(path);
        print += QStringLiteral(" -> ") + target;
        if (depth == 0 && target.startsWith(within))
            print += QStringLiteral(" [") + fingerprint(target, within, 1) + QLatin1Char(']');
    }
    return print;
}

// A small file system of its own at a fresh folder, inside the private mount
// namespace; unmounted when it goes.
struct SmallDisk
{
    explicit SmallDisk(const char *options)
    {
        // Nothing mounted here may reach the rest of the machine.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        mounted = ::mount("kel-test", QFile::encodeName(dir.path()).constData(), "tmpfs",
                          MS_NOSUID | MS_NODEV, options)
                == 0;
    }
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    // Writes filler files until the file system takes no more: no byte left,
    // and with inodes = true no file either.
    void fill(bool inodes)
    {
        QFile big(path(QStringLiteral("filler")));
        if (big.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            const QByteArray block(4096, 'x');
            while (big.write(block) == block.size()) { }
        }
        for (int i = 0; inodes && i < 100000; ++i) {
            QFile f(path(QStringLiteral("filler-%1").arg(i)));
            if (!f.open(QIODevice::WriteOnly))
                break;
        }
    }
    QTemporaryDir dir;
    bool mounted = false;
};

QStringList temporaryFiles(const QString &dir)
{
    return QDir(dir)
            .entryList({QStringLiteral("kel.ini.*")}, QDir::AllEntries | QDir::Hidden | QDir::System)
            .filter(QRegularExpression(QStringLiteral("^kel\\.ini\\.(save-)?[A-Za-z0-9]{6}$")));
}

// A printer made by the print flow instead of the system's.
struct PrinterStandIn
{
    PrinterStandIn(Handlers &handlers, std::function<std::unique_ptr<TextPrinter>()> make)
    {
        handlers.printerFactory = [this, make] {
            ++made;
            return make();
        };
    }
    int made = 0;
};

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

// Ends the whole run with a failure when a case hangs or its memory runs
// away: these faults used to block the program for good or grow it until it
// was killed, and a test of them must fail instead of doing the same.
class Watchdog
{
public:
    explicit Watchdog(QString what, std::chrono::seconds limit = std::chrono::seconds(60),
                      qint64 growth = 1024 * OneMegabyte)
        : what_(std::move(what)), limit_(limit), growth_(growth), thread_([this] { watch(); })
    { }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    void watch()
    {
        const qint64 start = residentBytes();
        const auto deadline = std::chrono::steady_clock::now() + limit_;
        std::unique_lock<std::mutex> lock(mutex_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; })) {
            const char *why = nullptr;
            if (std::chrono::steady_clock::now() > deadline)
                why = "did not finish: the program hangs";
            if (start > 0 && residentBytes() - start > growth_)
                why = "grew the memory without bound";
            if (why) {
                std::fprintf(stderr, "FAIL!  : %s %s\n", qPrintable(what_), why);
                std::fflush(stderr);
                ::_exit(3);
            }
        }
    }

    QString what_;
    std::chrono::seconds limit_;
    qint64 growth_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// Makes a file of `size` bytes without writing them (it takes no room on disk).
void makeSparse(const QString &path, qint64 size)
{
    QFile::remove(path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(size));
}

} // namespace

class TestFaults : public QObject
{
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
    void hostileHelpPages_data();
    void hostileHelpPages();
    void oversizedDataFiles_data();
    void oversizedDataFiles();
    void printOutputFails_data();
    void printOutputFails();
    void printSystemFails_data();
    void printSystemFails();
    void closedDuringTripleSearch();
    void closedWhileMessageOpen_data();
    void closedWhileMessageOpen();

    void whichCopy_data();
    void whichCopy();
    void fullDisk_data();
    void fullDisk();
    void saveStepFails_data();
    void saveStepFails();
    void killedWhileSaving();
    void twoCopies_data();
    void twoCopies();
    void noUsableHome_data();
    void noUsableHome();
    void privateSettings_data();
    void privateSettings();
};

void TestFaults::settingsFile_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("told");    // what the message says happened
    QTest::addColumn<QString>("instead"); // and what is used instead
    QTest::addColumn<QString>("birth");   // the birth date in use after start-up
    // Whether what stands at kel.ini is no file a save may replace: it must
    // stay exactly as it was, and the dates go to the user's folder.
    QTest::addColumn<bool>("leftAlone");

    const QString dflt = QStringLiteral("January 1, 1970");
    const QString link =
            QStringLiteral("is a symbolic link, not an ordinary file, and is left untouched");
    const QString saved = QStringLiteral("Your dates are saved to");
    QTest::newRow("missing") << "missing"
                             << "was not found"
                             << "January 1, 1970 is used" << dflt << false;
    QTest::newRow("empty") << "empty"
                           << "holds no dates"
                           << "January 1, 1970 is used" << dflt << false;
    QTest::newRow("truncated inside the birth date") << "bytes:7,4"
                                                     << "ends before the birth date is complete"
                                                     << "January 1, 1970 is used" << dflt << false;
    QTest::newRow("truncated inside a recent date") << "bytes:7,4,1980\r\n6,1"
                                                    << "ends after 5 of its 15 numbers"
                                                    << "left empty"
                                                    << "July 4, 1980" << false;
    QTest::newRow("zeros only") << "bytes:0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n"
                                << "not a valid date (0/0/0)"
                                << "January 1, 1970 is used" << dflt << false;
    QTest::newRow("binary garbage")
            << QStringLiteral("bytes:\x01\x7f\x1b[2J, ,,\t\x02") << "which is not a number"
            << "January 1, 1970 is used" << dflt << false;
    QTest::newRow("a folder in its place") << "folder"
                                           << "is a folder, not a file"
                                           << "January 1, 1970 is used" << dflt << true;
    QTest::newRow("a FIFO in its place") << "fifo"
                                         << "is not an ordinary file"
                                         << "January 1, 1970 is used" << dflt << true;
    QTest::newRow("a dangling link in its place") << "dangling link"
                                                  << "was not found"
                                                  << "January 1, 1970 is used" << dflt << true;
    QTest::newRow("every read fails") << "read error"
                                      << "could not be read"
                                      << "January 1, 1970 is used" << dflt << true;
    QTest::newRow("no read permission") << "no permission"
                                        << "could not be read"
                                        << "January 1, 1970 is used" << dflt << true;
    QTest::newRow("a link to another file in its place")
            << "link to file" << link << saved << "July 4, 1980" << true;
    QTest::newRow("a link to another user's private file in its place")
            << "link to private file" << link << saved << "July 4, 1980" << true;
    QTest::newRow("a device node in its place") << "device node"
                                                << "is not an ordinary file"
                                                << "January 1, 1970 is used" << dflt << true;
    QTest::newRow("a link to a device node in its place")
            << "link to device node"
            << "is not an ordinary file"
            << "January 1, 1970 is used" << dflt << true;
    QTest::newRow("a socket in its place") << "socket"
                                           << "is not an ordinary file"
                                           << "January 1, 1970 is used" << dflt << true;
}

void TestFaults::settingsFile()
{
    QFETCH(QString, damage);
    QFETCH(QString, told);
    QFETCH(QString, instead);
    QFETCH(QString, birth);
    QFETCH(bool, leftAlone);
    if (damage == QLatin1String("no permission") && ranAsNormalUser())
        return;
    if (const QString why = cannotMake(damage); !why.isEmpty())
        QSKIP(qPrintable(why));
    KelFixture f;
    applyDamage(f.path("kel.ini"), damage);
    if (QTest::currentTestFailed())
        return;
    const QString userIni = f.userDir() + QStringLiteral("/kel.ini");
    const QString before = fingerprint(f.path("kel.ini"), f.programDir());

    MainWindow &w = f.start(Today);
    QTRY_COMPARE(f.messages.size(), std::size_t(1));
    const Message &m = f.messages[0];
    QCOMPARE(m.icon, MessageIcon::Warning);
    QVERIFY2(m.text.contains(native(f.path("kel.ini"))), qPrintable(m.text));
    QVERIFY2(m.text.contains(told), qPrintable(m.text));
    QVERIFY2(m.text.contains(instead), qPrintable(m.text));
    // Told once, at start: where the dates go instead.
    if (leftAlone)
        QVERIFY2(m.text.contains(QStringLiteral("saved to ") + native(userIni)), qPrintable(m.text));
    QCOMPARE(dateTextOf(w.dates().birth), birth);
    QVERIFY(w.windowTitle().contains(birth + QStringLiteral(" (Birth)")));

    if (!usedAndExited(w))
        return;
    QVERIFY(w.exited());
    QVERIFY2(f.messages.size() == 1, qPrintable(allMessages(f)));
    if (leftAlone) {
        QCOMPARE(fingerprint(f.path("kel.ini"), f.programDir()), before);
        QVERIFY(readBytes(userIni).startsWith("5,17,1984\r\n"));
    }
    QCOMPARE(temporaryFiles(f.programDir()), QStringList());

    checkKeptAtNextStart(f, NewBirth);
}

void TestFaults::readOnlyPlaces_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("fileWritable");
    QTest::newRow("program folder read-only") << false << true;
    QTest::newRow("kel.ini read-only in a writable folder") << true << false;
}

void TestFaults::readOnlyPlaces()
{
    QFETCH(bool, folderWritable);
    QFETCH(bool, fileWritable);
    if (!fileWritable && ranAsNormalUser())
        return;
    KelFixture f(ShippedIni.constData());
    if (!fileWritable)
        QVERIFY(QFile::setPermissions(f.path("kel.ini"),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    MainWindow &w = f.start(Today, folderWritable);
    QCoreApplication::processEvents();
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
    if (!usedAndExited(w))
        return;
    // Nothing went wrong for the user, so nothing is said; the dates went to
    // the user's folder and the program folder's copy is as it was.
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
    QCOMPARE(f.readFile("kel.ini"), ShippedIni);
    QVERIFY(QFileInfo(f.userDir() + QStringLiteral("/kel.ini")).isFile());
    checkKeptAtNextStart(f, NewBirth, folderWritable);
}

void TestFaults::nowhereToWriteAtExit()
{
    KelFixture f(ShippedIni.constData());
    // A user folder below a file cannot be made, and the program folder is
    // read-only: the dates cannot be saved anywhere.
    f.writeFile("blocker", "x");
    f.window = startOn(f.handlers, f.programDir(), f.path("blocker") + QStringLiteral("/config"),
                       false);
    MainWindow &w = *f.window;
    if (!usedAndExited(w))
        return;

    QCOMPARE(f.messages.size(), std::size_t(1));
    const Message &m = f.messages[0];
    QCOMPARE(m.icon, MessageIcon::Critical);
    QVERIFY2(m.text.contains(QStringLiteral("could not be saved")), qPrintable(m.text));
    QVERIFY2(m.text.contains(native(f.programDir())), qPrintable(m.text));
    QVERIFY2(m.text.contains(native(f.path("blocker") + QStringLiteral("/config"))),
             qPrintable(m.text));
    // The user is told the birth date, so it can be set again by hand.
    QVERIFY2(m.text.contains(dateTextOf(NewBirth)), qPrintable(m.text));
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

    const char *files[] = {"info.txt", "info.prt", "kel.hlp"};
    const struct
    {
        const char *damage;
        const char *name;
    } damages[] = {{"missing", "missing"},
                   {"folder", "a folder in its place"},
                   {"fifo", "a FIFO in its place"},
                   {"dangling link", "a dangling link in its place"},
                   {"read error", "every read fails"},
                   {"no permission", "no read permission"}};
    for (const char *file : files)
        for (const auto &d : damages) {
            // One reader, one wording for all three files.
            const QString damage = QLatin1String(d.damage);
            const QString told =
                    damage == QLatin1String("missing") || damage == QLatin1String("dangling link")
                    ? QStringLiteral("was not found")
                    : damage == QLatin1String("folder") ? QStringLiteral("is a folder, not a file")
                    : damage == QLatin1String("fifo")   ? QStringLiteral("is not an ordinary file")
                                                        : QStringLiteral("could not be read");
            const QString row =
                    QStringLiteral("%1: %2").arg(QLatin1String(file), QLatin1String(d.name));
            QTest::newRow(qPrintable(row))
                    << QString::fromLatin1(file) << QString::fromLatin1(d.damage) << told;
        }
}

void TestFaults::dataFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, damage);
    QFETCH(QString, told);
    if (damage == QLatin1String("no permission") && ranAsNormalUser())
        return;
    if (const QString why = cannotMake(damage); !why.isEmpty())
        QSKIP(qPrintable(why));
    KelFixture f(ShippedIni.constData());
    const QString path = f.dir.filePath(file);
    applyDamage(path, damage);
    if (QTest::currentTestFailed())
        return;
    PrinterStandIn printer(f.handlers, [] { return std::make_unique<RecordingPrinter>(); });
    f.answers = {MessageAnswer::Ok, MessageAnswer::Ok};

    MainWindow &w = f.start(Today);
    QCoreApplication::processEvents();
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));

    if (file == QLatin1String("info.txt")) {
        w.openInformation();
        QVERIFY(informationText(w)->isVisible());
        const QString shown = informationText(w)->toPlainText();
        QVERIFY2(shown.contains(native(path)), qPrintable(shown));
        QVERIFY2(shown.contains(told), qPrintable(shown));
        informationOkButton(w)->click();
    } else if (file == QLatin1String("info.prt")) {
        w.openInformation();
        informationPrintButton(w)->click();
        // Told before the printer is asked for, and no job is started.
        QCOMPARE(f.messages.size(), std::size_t(1));
        const Message &m = f.messages[0];
        QVERIFY2(m.text.contains(native(path)), qPrintable(m.text));
        QVERIFY2(m.text.contains(told), qPrintable(m.text));
        QCOMPARE(printer.made, 0);
        QVERIFY(informationText(w)->isVisible());
        informationOkButton(w)->click();
        f.messages.clear();
    } else {
        w.showHelpContents();
        QVERIFY(w.help());
        QVERIFY(w.help()->isVisible());
        const QString shown = w.help()->browser()->toPlainText();
        QVERIFY2(shown.contains(path), qPrintable(shown));
        QVERIFY2(shown.contains(told), qPrintable(shown));
        w.help()->close();
    }
    QCOMPARE(w.currentView(), kel::View::Idle);

    usedExitedAndKept(f, w);
}

void TestFaults::hostileHelpPages_data()
{
    QTest::addColumn<QString>("body"); // the help file's body; OUTSIDE is a file outside its folder
    QTest::addColumn<bool>("follow");  // the page's link is followed, from the keyboard
    QTest::addColumn<QString>("told"); // what the help window says
    QTest::addColumn<bool>("refused"); // the whole help file is refused (else a note under the page)

    const QString outside = QStringLiteral("outside the help's folder");
    QTest::newRow("a picture of file:///dev/zero")
            << "<img src=\"file:///dev/zero\">" << false << outside << false;
    QTest::newRow("a picture by a relative path to a link to /dev/zero")
            << "<img src=\"zero.png\">" << false << outside << false;
    QTest::newRow("a style sheet by a link to /dev/zero")
            << "<link rel=\"stylesheet\" type=\"text/css\" href=\"zero.css\">" << false << outside
            << false;
    QTest::newRow("a followed link to a link to /dev/zero")
            << "<a href=\"zero.htm\">zero</a>" << true << outside << false;
    QTest::newRow("a picture that is a FIFO")
            << "<img src=\"fifo.png\">" << false << "is not an ordinary file" << false;
    QTest::newRow("a picture of /dev/stdin")
            << "<img src=\"file:///dev/stdin\">" << false << outside << false;
    const QString deep = QStringLiteral("nests its parts more than 32 levels deep");
    QTest::newRow("tables nested 20 deep")
            << QStringLiteral("<table><tr><td>").repeated(20) << false << deep << true;
    QTest::newRow("tables nested 5,000 deep")
            << QStringLiteral("<table><tr><td>").repeated(5000) << false << deep << true;
    QTest::newRow("a followed link to a page nested 5,000 deep")
            << "<a href=\"deep.htm\">deep</a>" << true << deep << false;
    // A file outside the folder stands in for /etc/passwd.
    QTest::newRow("a followed link to file:// outside the folder (as file:///etc/passwd)")
            << "<a href=\"file://OUTSIDE\">secret</a>" << true << outside << false;
    QTest::newRow("a followed link up and out of the folder (as ../../../../etc/passwd)")
            << "<a href=\"../../../../../../../../../..OUTSIDE\">secret</a>" << true << outside
            << false;
    QTest::newRow("a followed javascript: link") << "<a href=\"javascript:alert(1)\">script</a>"
                                                 << true << "leads outside the help" << false;
    QTest::newRow("a followed link to the web") << "<a href=\"https://example.org/\">web</a>"
                                                << true << "leads outside the help" << false;
}

void TestFaults::hostileHelpPages()
{
    QFETCH(QString, body);
    QFETCH(bool, follow);
    QFETCH(QString, told);
    QFETCH(bool, refused);
    KelFixture f(ShippedIni.constData());
    QTemporaryDir elsewhere;
    const QString secret = elsewhere.filePath(QStringLiteral("secret.txt"));
    QVERIFY(writeBytes(secret, "SECRET-LINE\n"));
    for (const char *name : {"zero.png", "zero.css", "zero.htm"})
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), f.path(name)));
    QCOMPARE(::mkfifo(QFile::encodeName(f.path("fifo.png")).constData(), 0644), 0);
    f.writeFile("deep.htm", QByteArray("<table><tr><td>").repeated(5000));
    body.replace(QStringLiteral("OUTSIDE"), secret);
    f.writeFile("kel.hlp",
                ("<html><body><h1>Hostile page</h1><p>" + body + "</p></body></html>").toUtf8());

    MainWindow &w = f.start(Today);
    {
        Watchdog guard(QString::fromLatin1(QTest::currentDataTag()));
        w.showHelpContents();
        HelpWindow *help = w.help();
        QVERIFY(help && help->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QTRY_VERIFY(help->browser()->document()->isEmpty() == false);
        if (follow) {
            QVERIFY(QTest::qWaitForWindowActive(help));
            help->browser()->setFocus();
            QTest::keyClick(help->browser(), Qt::Key_Tab);
            QTest::keyClick(help->browser(), Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        const QString shown = help->browser()->toPlainText();
        QVERIFY2(!shown.contains(QStringLiteral("SECRET-LINE")), qPrintable(shown));
        if (refused) {
            QVERIFY2(shown.contains(QStringLiteral("Help is not available")), qPrintable(shown));
            QVERIFY2(shown.contains(f.path("kel.hlp")), qPrintable(shown));
            QVERIFY2(shown.contains(told), qPrintable(shown));
        } else {
            // The page stays, with a note under it of what was not loaded.
            QVERIFY2(shown.contains(QStringLiteral("Hostile page")), qPrintable(shown));
            auto *note = help->findChild<QLabel *>(QStringLiteral("refusalNote"));
            QVERIFY(note && note->isVisible());
            QVERIFY2(note->text().contains(told), qPrintable(note->text()));
        }
        help->close();
    }

    usedExitedAndKept(f, w);
}

void TestFaults::oversizedDataFiles_data()
{
    QTest::addColumn<QString>("file");
    // "sparse <bytes>", "text <bytes>", "short lines <bytes>", "lines <count>", "one line <chars>"
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("told"); // empty: shown, with its lines broken

    QTest::newRow("info.txt of 2 GB (sparse)") << "info.txt"
                                               << "sparse 2147483648"
                                               << "is larger than 1 MB";
    QTest::newRow("info.txt of 100 MB") << "info.txt"
                                        << "text 104857600"
                                        << "is larger than 1 MB";
    QTest::newRow("info.txt of one line of 1,000,000 characters") << "info.txt"
                                                                  << "one line 1000000"
                                                                  << "";
    QTest::newRow("kel.hlp of 50 MB") << "kel.hlp"
                                      << "text 52428800"
                                      << "is larger than 4 MB";
    QTest::newRow("kel.hlp of 600 MB (sparse)") << "kel.hlp"
                                                << "sparse 629145600"
                                                << "is larger than 4 MB";
    // 2,097,152 lines of one letter: a job of 45,591 pages.
    QTest::newRow("info.prt of 4 MB") << "info.prt"
                                      << "short lines 4194304"
                                      << "is larger than 1 MB";
    QTest::newRow("info.prt of 20,000 lines") << "info.prt"
                                              << "lines 20000"
                                              << "has more than 10,000 lines";
}

void TestFaults::oversizedDataFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(QString, told);
    KelFixture f(ShippedIni.constData());
    const QString path = f.dir.filePath(file);
    const qint64 amount = content.section(QLatin1Char(' '), -1).toLongLong();
    if (content.startsWith(QLatin1String("sparse"))) {
        makeSparse(path, amount);
    } else if (content.startsWith(QLatin1String("text"))
               || content.startsWith(QLatin1String("short lines"))) {
        const QByteArray line =
                content.startsWith(QLatin1String("text")) ? "<p>A line of text.</p>\r\n" : "x\n";
        f.writeFile(qPrintable(file), line.repeated(amount / line.size() + 1).left(amount));
    } else if (content.startsWith(QLatin1String("lines"))) {
        f.writeFile(qPrintable(file), QByteArray("A line.\r\n").repeated(amount));
    } else {
        f.writeFile(qPrintable(file), QByteArray(amount, 'x') + "\r\n");
    }
    if (QTest::currentTestFailed())
        return;
    PrinterStandIn printer(f.handlers, [] { return std::make_unique<RecordingPrinter>(); });
    f.answers = {MessageAnswer::Ok};

    MainWindow *started = nullptr;
    {
        Watchdog guard(QString::fromLatin1(QTest::currentDataTag()));
        started = &f.start(Today);
        QCoreApplication::processEvents();
        QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
        MainWindow &w = *started;
        if (file == QLatin1String("info.txt")) {
            w.openInformation();
            QVERIFY(informationText(w)->isVisible());
            QCoreApplication::processEvents();
            const QString shown = informationText(w)->toPlainText();
            if (told.isEmpty()) {
                // Every character is there, in lines the view lays out at once.
                QCOMPARE(informationText(w)->document()->blockCount(), 250 + 1);
                QCOMPARE(informationText(w)->document()->firstBlock().length() - 1, 4000);
                QCOMPARE(shown.count(QLatin1Char('x')), amount);
            } else {
                QVERIFY2(shown.contains(native(path)), qPrintable(shown.left(300)));
                QVERIFY2(shown.contains(told), qPrintable(shown.left(300)));
            }
            informationOkButton(w)->click();
        } else if (file == QLatin1String("info.prt")) {
            w.openInformation();
            informationPrintButton(w)->click();
            QCOMPARE(printer.made, 0);
            QCOMPARE(f.messages.size(), std::size_t(1));
            QVERIFY2(f.messages[0].text.contains(native(path)), qPrintable(f.messages[0].text));
            QVERIFY2(f.messages[0].text.contains(told), qPrintable(f.messages[0].text));
            informationOkButton(w)->click();
            f.messages.clear();
        } else {
            w.showHelpContents();
            const QString shown = w.help()->browser()->toPlainText();
            QVERIFY2(shown.contains(path), qPrintable(shown.left(300)));
            QVERIFY2(shown.contains(told), qPrintable(shown.left(300)));
            w.help()->close();
        }
    }
    MainWindow &w = *started;
    QCOMPARE(w.currentView(), kel::View::Idle);
    usedExitedAndKept(f, w);
}

void TestFaults::printOutputFails_data()
{
    QTest::addColumn<QString>("printout"); // "chart" or "information"
    QTest::addColumn<QString>("output"); // "refused", "pdf in a missing folder", "pdf onto a folder"
    for (const char *printout : {"chart", "information"})
        for (const char *output : {"refused", "pdf in a missing folder", "pdf onto a folder"})
            QTest::addRow("%s: %s", printout, output)
                    << QString::fromLatin1(printout) << QString::fromLatin1(output);
}

void TestFaults::printOutputFails()
{
    QFETCH(QString, printout);
    QFETCH(QString, output);
    KelFixture f(ShippedIni.constData());
    QString pdf;
    if (output == QLatin1String("pdf in a missing folder"))
        pdf = f.path("no-such-folder") + QStringLiteral("/out.pdf");
    if (output == QLatin1String("pdf onto a folder")) {
        pdf = f.path("out.pdf");
        QVERIFY(QDir().mkpath(pdf));
    }
    PrinterStandIn printer(f.handlers, [pdf]() -> std::unique_ptr<TextPrinter> {
        if (!pdf.isEmpty())
            return QtTextPrinter::toPdfFile(pdf);
        auto p = std::make_unique<RecordingPrinter>();
        p->failOnEnd("The printer is out of paper.");
        return p;
    });
    f.answers = {MessageAnswer::Ok};

    MainWindow &w = f.start(Today);
    const auto [print, ok] = openPrintout(w, printout);
    const kel::View view = w.currentView();
    print->click();

    QCOMPARE(printer.made, 1);
    QVERIFY2(f.messages.size() == 2, qPrintable(allMessages(f)));
    QCOMPARE(f.messages[0].buttons, MessageButtons::OkCancel); // the printer prompt
    const Message &m = f.messages[1];
    QCOMPARE(m.icon, MessageIcon::Critical);
    QVERIFY2(m.text.contains(QStringLiteral("The printout failed.")), qPrintable(m.text));
    if (pdf.isEmpty()) {
        QVERIFY2(m.text.contains(QStringLiteral("The printer is out of paper.")),
                 qPrintable(m.text));
    } else {
        QVERIFY2(m.text.contains(pdf), qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("could not be written")), qPrintable(m.text));
        QVERIFY(!QFileInfo(pdf).isFile());
    }
    checkStillUsable(w, view, print);
    ok->click();
    QCOMPARE(w.currentView(), kel::View::Idle);

    f.messages.clear();
    usedExitedAndKept(f, w);
}

void TestFaults::printSystemFails_data()
{
    QTest::addColumn<QString>("printout"); // "chart" or "information"
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("told"); // what the message says happened
    const struct
    {
        const char *fault;
        const char *told;
    } faults[] = {
            {"queue rejecting jobs",
             "did not accept the job: Destination \"desk\" is not accepting jobs."},
            {"print service gone when the job is sent", "could not be reached"},
            {"print service not running", "The print service of this computer cannot be reached"},
            {"print service hanging", "did not answer within 0.3 seconds"},
            {"pdf on a full disk",
             "No space left on device. The incomplete file was removed; nothing was saved."},
    };
    for (const char *printout : {"chart", "information"})
        for (const auto &f : faults)
            QTest::addRow("%s: %s", printout, f.fault)
                    << QString::fromLatin1(printout) << QString::fromLatin1(f.fault)
                    << QString::fromLatin1(f.told);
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
    const QString smallDisk = test::fullDiskFolder();
    if (fullDisk && smallDisk.isEmpty()) {
        test::runAgainOnSmallDisk("printSystemFails", QTest::currentDataTag());
        return;
    }
    KelFixture f(ShippedIni.constData());
    auto system = std::make_shared<test::FakePrintSystem>();
    f.handlers.printSystem = system;
    f.handlers.printSystemWait = std::chrono::milliseconds(300);
    if (!fullDisk)
        system->setPrinters({test::FakePrintSystem::queueNamed(QStringLiteral("desk"))},
                            QStringLiteral("desk"));
    if (fault == QLatin1String("queue rejecting jobs"))
        system->refusal = QStringLiteral("Destination \"desk\" is not accepting jobs.");
    if (fault == QLatin1String("print service gone when the job is sent"))
        system->jobs = test::FakePrintSystem::Behaviour::Unreachable;
    if (fault == QLatin1String("print service not running"))
        system->listing = test::FakePrintSystem::Behaviour::Unreachable;
    if (fault == QLatin1String("print service hanging"))
        system->jobs = test::FakePrintSystem::Behaviour::Hang;
    QString pdf;
    if (fullDisk) {
        QVERIFY2(test::isSmallTmpfs(smallDisk), qPrintable(smallDisk));
        QVERIFY(test::fillSmallDisk(smallDisk, 4 * 1024));
        pdf = QDir(smallDisk).filePath(QStringLiteral("printout.pdf"));
        f.handlers.saveFile = [pdf](const QString &, const QString &) { return pdf; };
    }
    // OK to the prompt; the PDF offered instead is taken only on the full disk.
    f.answers = {MessageAnswer::Ok, fullDisk ? MessageAnswer::Yes : MessageAnswer::No};

    MainWindow &w = f.start(Today);
    const auto [print, ok] = openPrintout(w, printout);
    const kel::View view = w.currentView();
    print->click();

    QVERIFY2(f.messages.size() == (fullDisk ? 3u : 2u), qPrintable(allMessages(f)));
    QCOMPARE(f.messages[0].buttons, MessageButtons::OkCancel); // the printer prompt
    const Message &m = f.messages.back();
    QCOMPARE(m.icon, MessageIcon::Critical);
    QVERIFY2(m.text.contains(QStringLiteral("The printout failed.")), qPrintable(m.text));
    QVERIFY2(m.text.contains(told), qPrintable(m.text));
    if (fullDisk) {
        QVERIFY2(m.text.contains(native(pdf)), qPrintable(m.text));
        QCOMPARE(f.messages[1].buttons, MessageButtons::YesNo); // the PDF offered: no printer
        QCOMPARE(QDir(smallDisk).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList {"filler"});
        QVERIFY(QFile::remove(QDir(smallDisk).filePath(QStringLiteral("filler"))));
    } else {
        if (fault != QLatin1String("print service not running"))
            QVERIFY2(m.text.contains(QStringLiteral("\"desk\"")), qPrintable(m.text));
        QVERIFY2(m.text.contains(QStringLiteral("Save the printout as a PDF file instead?")),
                 qPrintable(m.text));
    }
    checkStillUsable(w, view, print);
    system->release();
    ok->click();
    QCOMPARE(w.currentView(), kel::View::Idle);

    f.messages.clear();
    usedExitedAndKept(f, w);
}

void TestFaults::closedDuringTripleSearch()
{
    KelFixture f(ShippedIni.constData());
    MainWindow &w = f.start(Today);
    w.setBirthDate(NewBirth);
    w.confirmDates();
    w.openPlot();
    PlotView &p = *w.plotView();
    const PlotWidgets ui = plotWidgets(w);
    p.setSearchPause(0);
    QSignalSpy finished(&p, &PlotView::searchFinished);
    // Closed from inside the first step (the start day is never tested, so
    // there always is one), while the day bar's handler runs.
    int steps = 0;
    QByteArray writtenAtClose;
    const auto conn = connect(ui.dayScrollBar, &QScrollBar::valueChanged, &w, [&] {
        if (++steps != 1)
            return;
        QVERIFY(w.close());
        writtenAtClose = f.readFile("kel.ini");
        f.writeFile("kel.ini", "written only once");
    });
    p.tripleSearch();
    QTRY_COMPARE(finished.count(), 1);
    disconnect(conn);

    QVERIFY(w.exited());
    QVERIFY(!w.isVisible());
    QVERIFY(!p.searchPending());
    const DayNumber stoppedOn = p.state().currentDay;
    QTest::qWait(30);
    QCOMPARE(p.state().currentDay, stoppedOn);
    QVERIFY2(writtenAtClose.startsWith("5,17,1984\r\n5,17,1984\r\n"), writtenAtClose.constData());
    // Closing again writes nothing more.
    w.close();
    QCOMPARE(f.readFile("kel.ini"), QByteArray("written only once"));

    f.writeFile("kel.ini", writtenAtClose);
    checkKeptAtNextStart(f, NewBirth);
    useTheProgram(*f.window);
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
    PrinterStandIn printer(f.handlers, [failPrint] {
        auto p = std::make_unique<RecordingPrinter>();
        if (failPrint)
            p->failOnEnd("The printer is out of paper.");
        return p;
    });

    // The message that closes the window, by the words it starts with.
    const QString closer = startup                      ? QStringLiteral("There is a problem")
            : when.startsWith(QLatin1String("printer")) ? QStringLiteral("Make sure printer")
            : failPrint                                 ? QStringLiteral("The printout failed")
                                                        : QStringLiteral("The birth date and");
    const MessageAnswer answer = when == QLatin1String("printer prompt cancel")
            ? MessageAnswer::Cancel
            : MessageAnswer::Ok;
    int closes = 0;
    QByteArray writtenAtClose;
    f.handlers.message = [&](const Message &m) {
        f.messages.push_back(m);
        if (m.text.startsWith(closer)) {
            ++closes;
            f.window->close();
            writtenAtClose = f.readFile("kel.ini");
            f.writeFile("kel.ini", "written only once");
        }
        return m.buttons == MessageButtons::OkCancel ? answer : MessageAnswer::Ok;
    };

    std::optional<bool> writable;
    if (when == QLatin1String("not saved")) {
        writable = false;
        f.writeFile("blocker", "x");
    }
    // Made here, not by startOn: the handler closes the window through the
    // fixture while it is shown.
    StartupOptions o;
    o.programDir = f.programDir();
    o.userConfigDir = writable ? f.path("blocker") + QStringLiteral("/config") : f.userDir();
    o.programDirWritable = writable;
    o.today = Today;
    o.quitOnExit = false;
    o.handlers = &f.handlers;
    f.window = std::make_unique<MainWindow>(o);
    f.window->show();
    QCoreApplication::processEvents();
    MainWindow &w = *f.window;

    if (!startup) {
        w.setBirthDate(NewBirth);
        w.confirmDates();
        if (when == QLatin1String("not saved")) {
            w.exitProgram();
        } else {
            w.openPlot();
            plotWidgets(w).printButton->click();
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
        QVERIFY2(f.messages[0].text.contains(dateTextOf(NewBirth)), qPrintable(f.messages[0].text));
        return;
    }
    QCOMPARE(f.readFile("kel.ini"), QByteArray("written only once"));
    const CalendarDate kept = startup ? CalendarDate {7, 4, 1980} : NewBirth;
    const QByteArray expected = startup
            ? QByteArray("7,4,1980\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n")
            : QByteArray("5,17,1984\r\n5,17,1984\r\n0,0,0\r\n0,0,0\r\n0,0,0\r\n");
    QCOMPARE(writtenAtClose, expected);
    if (when == QLatin1String("printer prompt ok") || failPrint)
        QCOMPARE(printer.made, 1);
    if (when == QLatin1String("printer prompt cancel"))
        QCOMPARE(printer.made, 0);

    // The program goes on: the next start has the dates and works.
    f.handlers.message = [&](const Message &m) {
        f.messages.push_back(m);
        return MessageAnswer::Ok;
    };
    f.writeFile("kel.ini", writtenAtClose);
    f.messages.clear();
    MainWindow &again = f.start(Today);
    QCoreApplication::processEvents();
    QCOMPARE(again.dates().birth, kept);
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
    useTheProgram(again);
}

// ---- Where kel.ini is read and written, and how it is saved ---------------

namespace {

void setTime(const QString &path, qint64 secondsFromNow)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(secondsFromNow),
                          QFileDevice::FileModificationTime));
}

void copyDataFiles(const QString &to)
{
    for (const char *name : {"info.txt", "info.prt", "kel.hlp"})
        QVERIFY(QFile::copy(QDir(kel::test::sourceDataDir()).filePath(QLatin1String(name)),
                            QDir(to).filePath(QLatin1String(name))));
}

const QByteArray UserIni = settingsText("7,4,1980", {"7,4,1980"});
// What Exit writes after the new birth date was set on ShippedIni, and on UserIni.
const QByteArray NewBirthIni = settingsText("5,17,1984", {"5,17,1984"});
const QByteArray NewBirthAfterUserIni = settingsText("5,17,1984", {"5,17,1984", "7,4,1980"});

} // namespace

void TestFaults::whichCopy_data()
{
    QTest::addColumn<QString>("programCopy"); // "portable", "read-only file" or "installed"
    QTest::addColumn<bool>("userCopyRead");   // which copy start-up reads and exit writes
    QTest::newRow("a portable copy's own kel.ini beside a newer user copy") << "portable" << false;
    QTest::newRow("a read-only kel.ini with a future time beside an older user copy")
            << "read-only file" << true;
    QTest::newRow("an installed copy with a user copy") << "installed" << true;
}

void TestFaults::whichCopy()
{
    QFETCH(QString, programCopy);
    QFETCH(bool, userCopyRead);
    const bool readOnlyFile = programCopy == QLatin1String("read-only file");
    if (readOnlyFile && ranAsNormalUser())
        return;
    KelFixture f(ShippedIni.constData());
    const QString userIni = f.userDir() + QStringLiteral("/kel.ini");
    f.writeFile("user-config/kel.ini", UserIni);
    // Times must not decide: the copy that is not read is always the newer.
    setTime(userCopyRead ? f.path("kel.ini") : userIni, 3600 * 24 * 365);
    if (readOnlyFile)
        QVERIFY(QFile::setPermissions(f.path("kel.ini"),
                                      QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const std::optional<bool> writable =
            programCopy == QLatin1String("installed") ? std::optional<bool>(false) : std::nullopt;

    MainWindow &w = f.start(Today, writable);
    QCoreApplication::processEvents();
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
    QCOMPARE(w.dates().birth,
             userCopyRead ? (CalendarDate {7, 4, 1980}) : (CalendarDate {3, 15, 1960}));
    if (!usedAndExited(w))
        return;
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
    // The copy not read is not written either.
    QCOMPARE(f.readFile("kel.ini"), userCopyRead ? ShippedIni : NewBirthIni);
    QCOMPARE(readBytes(userIni), userCopyRead ? NewBirthAfterUserIni : UserIni);
    checkKeptAtNextStart(f, NewBirth, writable);
}

void TestFaults::fullDisk_data()
{
    QTest::addColumn<QString>(
            "full"); // "program folder", "both folders" or "user folder of an installed copy"
    QTest::addColumn<bool>("noInodes"); // no file can be made there at all
    QTest::newRow("the program folder's disk has no byte left") << "program folder" << false;
    QTest::newRow("the program folder's disk has no file left") << "program folder" << true;
    QTest::newRow("the program and the user folder on one full disk") << "both folders" << false;
    QTest::newRow("an installed copy whose user folder's disk is full")
            << "user folder of an installed copy" << false;
}

void TestFaults::fullDisk()
{
    QFETCH(QString, full);
    QFETCH(bool, noInodes);
    if (ranInPrivateMountNamespace())
        return;
    KelFixture f(ShippedIni.constData());
    SmallDisk disk(noInodes ? "size=512k,nr_inodes=64,mode=0755" : "size=512k,mode=0755");
    if (!disk.mounted)
        QSKIP(qPrintable(QStringLiteral("no file system can be mounted here: ") + errorText(errno)));

    const bool installed = full == QLatin1String("user folder of an installed copy");
    const bool both = full == QLatin1String("both folders");
    // The folders the window uses; those on the small disk get their files
    // before it is filled.
    QString programDir = f.programDir();
    QString userDir = f.userDir();
    if (!installed) {
        programDir = disk.path(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        copyDataFiles(programDir);
        QVERIFY(writeBytes(programDir + QStringLiteral("/kel.ini"), ShippedIni));
    }
    if (installed || both)
        userDir = disk.path(QStringLiteral("user"));
    QVERIFY(QDir().mkpath(userDir));
    const QString userIni = userDir + QStringLiteral("/kel.ini");
    if (installed)
        QVERIFY(writeBytes(userIni, UserIni));
    const QString programIni = programDir + QStringLiteral("/kel.ini");
    const QByteArray kept = installed ? UserIni : ShippedIni;
    const QString keptPath = installed ? userIni : programIni;

    auto w = startOn(f.handlers, programDir, userDir,
                     installed ? std::optional<bool>(false) : std::nullopt);
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
    disk.fill(noInodes);
    if (!usedAndExited(*w))
        return;

    QVERIFY2(f.messages.size() == 1, qPrintable(allMessages(f)));
    const Message &m = f.messages[0];
    // Told what happened, where the dates went or that they went nowhere, and
    // the birth date in use.
    QVERIFY2(m.text.contains(errorText(ENOSPC)), qPrintable(m.text));
    QVERIFY2(m.text.contains(native(keptPath)), qPrintable(m.text));
    QVERIFY2(m.text.contains(dateTextOf(NewBirth)), qPrintable(m.text));
    if (both || installed) {
        QCOMPARE(m.icon, MessageIcon::Critical);
        QVERIFY2(m.text.startsWith(QStringLiteral(
                         "The birth date and the recent birth dates could not be saved.")),
                 qPrintable(m.text));
    } else {
        QCOMPARE(m.icon, MessageIcon::Warning);
        QVERIFY2(m.text.contains(QStringLiteral("They were saved to ") + native(userIni)),
                 qPrintable(m.text));
        QCOMPARE(readBytes(userIni), NewBirthIni);
    }
    // The old file is as it was, and no half-written file is left.
    QCOMPARE(readBytes(keptPath), kept);
    QCOMPARE(temporaryFiles(programDir), QStringList());
    QCOMPARE(temporaryFiles(userDir), QStringList());

    // The next start reads the old file whole, without a complaint.
    f.messages.clear();
    w = startOn(f.handlers, programDir, userDir,
                installed ? std::optional<bool>(false) : std::nullopt);
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
    QCOMPARE(w->dates().birth,
             installed ? (CalendarDate {7, 4, 1980}) : (CalendarDate {3, 15, 1960}));
}

void TestFaults::saveStepFails_data()
{
    QTest::addColumn<SettingsFile::SaveStep>("step");
    QTest::addColumn<int>("error");
    QTest::newRow("the new file cannot be made") << SettingsFile::SaveStep::Create << int(EDQUOT);
    QTest::newRow("a write fails") << SettingsFile::SaveStep::Write << int(EIO);
    QTest::newRow("the flush to disk fails") << SettingsFile::SaveStep::Flush << int(EIO);
    QTest::newRow("reading it back fails") << SettingsFile::SaveStep::ReadBack << int(EIO);
    QTest::newRow("the rename fails") << SettingsFile::SaveStep::Rename << int(EXDEV);
}

void TestFaults::saveStepFails()
{
    QFETCH(SettingsFile::SaveStep, step);
    QFETCH(int, error);
    KelFixture f(ShippedIni.constData());
    const QString programIni = f.path("kel.ini");
    // Only the program folder's save fails; the user folder's works.
    f.handlers.settingsSaveFault = [&](SettingsFile::SaveStep at, const QString &path) {
        return at == step && path == programIni ? error : 0;
    };
    MainWindow &w = f.start(Today);
    if (!usedAndExited(w))
        return;

    QVERIFY2(f.messages.size() == 1, qPrintable(allMessages(f)));
    const Message &m = f.messages[0];
    QCOMPARE(m.icon, MessageIcon::Warning);
    QVERIFY2(m.text.contains(QStringLiteral("could not be saved to %1 (%2)")
                                     .arg(native(programIni), errorText(error))),
             qPrintable(m.text));
    QVERIFY2(m.text.contains(QStringLiteral("They were saved to ")
                             + native(f.userDir() + QStringLiteral("/kel.ini"))),
             qPrintable(m.text));
    QVERIFY2(m.text.contains(dateTextOf(NewBirth)), qPrintable(m.text));
    QCOMPARE(f.readFile("kel.ini"), ShippedIni);
    QCOMPARE(readBytes(f.userDir() + QStringLiteral("/kel.ini")), NewBirthIni);
    QCOMPARE(temporaryFiles(f.programDir()), QStringList());
}

void TestFaults::killedWhileSaving()
{
    // A copy of the program ends between writing its new kel.ini and the
    // rename: it leaves the old kel.ini, its temporary file and its lock.
    KelFixture f(ShippedIni.constData());
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--role=killed-while-saving"), f.programDir(), f.userDir()});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAll().constData());
    QCOMPARE(f.readFile("kel.ini"), ShippedIni);
    const QStringList left = temporaryFiles(f.programDir());
    QCOMPARE(left.size(), 1);
    QCOMPARE(readBytes(f.path(qPrintable(left[0]))), NewBirthIni);
    QVERIFY(QFileInfo::exists(f.path("kel.ini.lock")));

    // Names like the temporary files' that are not the program's own, or not
    // ordinary files, are no business of a save.
    const QStringList others {
            QStringLiteral("kel.ini.backup"), QStringLiteral("kel.ini.save-1234567"),
            QStringLiteral("kel.ini.save-12345"), QStringLiteral("kel.ini.save-my_old")};
    for (const QString &name : others)
        f.writeFile(qPrintable(name), "mine");
    QVERIFY(QDir().mkpath(f.path("kel.ini.save-Folder")));
    f.writeFile("elsewhere", "the link's target");
    QVERIFY(QFile::link(f.path("elsewhere"), f.path("kel.ini.save-Link01")));

    // The next run takes over the lock without a word, and its save removes
    // the temporary file left behind.
    MainWindow &w = f.start(Today);
    QCoreApplication::processEvents();
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
    QCOMPARE(w.dates().birth, (CalendarDate {3, 15, 1960}));
    if (!usedAndExited(w))
        return;
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
    QCOMPARE(f.readFile("kel.ini"), NewBirthIni);
    QVERIFY(!QFileInfo::exists(f.path(qPrintable(left[0]))));
    QVERIFY(!QFileInfo::exists(f.path("kel.ini.lock")));
    for (const QString &name : others)
        QCOMPARE(f.readFile(qPrintable(name)), QByteArray("mine"));
    QVERIFY(QFileInfo(f.path("kel.ini.save-Folder")).isDir());
    QVERIFY(QFileInfo(f.path("kel.ini.save-Link01")).isSymLink());
    QCOMPARE(f.readFile("elsewhere"), QByteArray("the link's target"));
}

void TestFaults::twoCopies_data()
{
    QTest::addColumn<bool>("twoProcesses");
    QTest::addColumn<bool>("secondClosesLast");
    QTest::newRow("two windows, the second closed last") << false << true;
    QTest::newRow("two windows, the first closed last") << false << false;
    QTest::newRow("two processes, the second closed last") << true << true;
    QTest::newRow("two processes, the first closed last") << true << false;
}

void TestFaults::twoCopies()
{
    QFETCH(bool, twoProcesses);
    QFETCH(bool, secondClosesLast);
    KelFixture f(ShippedIni.constData());
    const CalendarDate firstBirth {7, 4, 1980};

    // The first copy: a window here, or the program in a process of its own.
    QProcess child;
    std::unique_ptr<MainWindow> first;
    if (twoProcesses) {
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--role=first-copy"), f.programDir(), f.userDir(),
                     dateTextOf(firstBirth)});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains("started") && child.waitForReadyRead(30000))
            said += child.readAll();
        QVERIFY2(said.contains("started with no message"), said.constData());
    } else {
        first = startOn(f.handlers, f.programDir(), f.userDir(), std::nullopt);
        QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
        first->setBirthDate(firstBirth);
        first->confirmDates();
    }
    const auto closeFirst = [&] {
        if (twoProcesses) {
            child.closeWriteChannel();
            QVERIFY(child.waitForFinished(30000));
            const QByteArray said = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     said.constData());
            QVERIFY2(said.contains("closed"), said.constData());
        } else {
            first->exitProgram();
        }
    };

    // The second copy is told.
    MainWindow &second = f.start(Today);
    QTRY_COMPARE(f.messages.size(), std::size_t(1));
    const Message &m = f.messages[0];
    QCOMPARE(m.icon, MessageIcon::Warning);
    QVERIFY2(m.text.contains(QStringLiteral("Another copy of Kelvane is running")),
             qPrintable(m.text));
    QVERIFY2(m.text.contains(native(f.path("kel.ini"))), qPrintable(m.text));
    QVERIFY2(m.text.contains(QStringLiteral("kept only if it is closed last")), qPrintable(m.text));
    useTheProgram(second);
    if (QTest::currentTestFailed())
        return;

    // As told: the copy closed last keeps its dates.
    if (secondClosesLast) {
        closeFirst();
        if (QTest::currentTestFailed())
            return;
        second.exitProgram();
    } else {
        second.exitProgram();
        closeFirst();
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(f.messages.size(), std::size_t(1));
    const CalendarDate last = secondClosesLast ? NewBirth : firstBirth;
    const QByteArray lastLine =
            QStringLiteral("%1,%2,%3\r\n").arg(last.month).arg(last.day).arg(last.year).toLatin1();
    QVERIFY2(f.readFile("kel.ini").startsWith(lastLine), f.readFile("kel.ini").constData());
    QVERIFY(!QFileInfo::exists(f.path("kel.ini.lock")));
    checkKeptAtNextStart(f, last);
}

void TestFaults::noUsableHome_data()
{
    QTest::addColumn<QString>("home"); // "unset" or the value of HOME
    QTest::addColumn<bool>("xdgConfigHome");
    QTest::newRow("HOME unset") << "unset" << false;
    QTest::newRow("HOME empty") << "" << false;
    QTest::newRow("HOME the root folder") << "/" << false;
    QTest::newRow("HOME a relative path") << "home/me" << false;
    QTest::newRow("HOME unset, XDG_CONFIG_HOME set") << "unset" << true;
}

void TestFaults::noUsableHome()
{
    QFETCH(QString, home);
    QFETCH(bool, xdgConfigHome);
    KelFixture f(ShippedIni.constData());
    const QByteArray oldHome = qgetenv("HOME");
    const bool hadHome = qEnvironmentVariableIsSet("HOME");
    const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        hadHome ? qputenv("HOME", oldHome) : qunsetenv("HOME");
        hadXdg ? qputenv("XDG_CONFIG_HOME", oldXdg) : qunsetenv("XDG_CONFIG_HOME");
    });
    if (home == QLatin1String("unset"))
        qunsetenv("HOME");
    else
        qputenv("HOME", home.toLocal8Bit());
    const QString xdg = f.path("xdg");
    if (xdgConfigHome)
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(xdg));
    else
        qunsetenv("XDG_CONFIG_HOME");

    // As root, with the program folder read-only: the window's own choice of
    // the user folder.
    StartupOptions o;
    o.programDir = f.programDir();
    o.programDirWritable = false;
    o.today = Today;
    o.quitOnExit = false;
    o.handlers = &f.handlers;
    f.window = std::make_unique<MainWindow>(o);
    MainWindow &w = *f.window;
    const QString userIni = w.settingsFile().userFilePath();
    if (xdgConfigHome) {
        QCOMPARE(QFileInfo(userIni).absolutePath(),
                 xdg + QLatin1Char('/') + QCoreApplication::applicationName());
    } else {
        // Checked before anything is saved: nothing may go to the root folder.
        QVERIFY2(userIni.isEmpty(), qPrintable(userIni));
    }
    w.show();
    QCoreApplication::processEvents();
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
    if (!usedAndExited(w))
        return;

    if (xdgConfigHome) {
        QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));
        QCOMPARE(readBytes(userIni), NewBirthIni);
        return;
    }
    QVERIFY2(f.messages.size() == 1, qPrintable(allMessages(f)));
    const Message &m = f.messages[0];
    QCOMPARE(m.icon, MessageIcon::Critical);
    QVERIFY2(m.text.contains(QStringLiteral("could not be saved")), qPrintable(m.text));
    QVERIFY2(m.text.contains(native(f.programDir())), qPrintable(m.text));
    QVERIFY2(m.text.contains(QStringLiteral("No folder for your own settings is known")),
             qPrintable(m.text));
    QVERIFY2(m.text.contains(dateTextOf(NewBirth)), qPrintable(m.text));
    QCOMPARE(f.readFile("kel.ini"), ShippedIni);
}

void TestFaults::privateSettings_data()
{
    // "user folder made", "user file readable by all", "user file, a user's",
    // "portable" or "portable, a user's" (another user's file, saved by root)
    QTest::addColumn<QString>("copy");
    QTest::newRow("the user folder is made private") << "user folder made";
    QTest::newRow("a user copy readable by all becomes private") << "user file readable by all";
    QTest::newRow("a portable copy keeps its mode") << "portable";
    QTest::newRow("a portable copy saved by root stays its owner's") << "portable, a user's";
    QTest::newRow("a user's own copy saved by root stays theirs") << "user file, a user's";
}

void TestFaults::privateSettings()
{
    QFETCH(QString, copy);
    const bool portable = copy.startsWith(QLatin1String("portable"));
    const bool othersCopy = copy.endsWith(QLatin1String(", a user's"));
    if (othersCopy && ::geteuid() != 0)
        QSKIP("only root saves another user's file");
    const mode_t oldMask = ::umask(022);
    const auto restore = qScopeGuard([oldMask] { ::umask(oldMask); });
    KelFixture f(ShippedIni.constData());
    // Not the fixture's user folder, which exists already.
    const QString config = f.path("home") + QStringLiteral("/.config");
    const QString userDir = config + QStringLiteral("/Kelvane");
    const QString userIni = userDir + QStringLiteral("/kel.ini");
    const QByteArray programIni = QFile::encodeName(f.path("kel.ini"));
    struct stat st
    { };
    const bool userFile = copy.startsWith(QLatin1String("user file"));
    if (userFile) {
        QVERIFY(QDir().mkpath(userDir));
        QVERIFY(writeBytes(userIni, UserIni));
        QCOMPARE(::chmod(QFile::encodeName(userIni).constData(), 0644), 0);
    }
    if (portable)
        QCOMPARE(::chmod(programIni.constData(), 0640), 0);
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    if (othersCopy) {
        const passwd *nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        owner = nobody->pw_uid;
        group = nobody->pw_gid;
        QCOMPARE(::chown(userFile ? QFile::encodeName(userIni).constData() : programIni.constData(),
                         owner, group),
                 0);
    }

    auto w = startOn(f.handlers, f.programDir(), userDir,
                     portable ? std::nullopt : std::optional<bool>(false));
    if (!usedAndExited(*w))
        return;
    QVERIFY2(f.messages.empty(), qPrintable(allMessages(f)));

    if (portable) {
        QCOMPARE(f.readFile("kel.ini"), NewBirthIni);
        QCOMPARE(::stat(programIni.constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        QCOMPARE(st.st_uid, owner);
        QCOMPARE(st.st_gid, group);
        QVERIFY(!QFileInfo::exists(config));
        return;
    }
    QCOMPARE(readBytes(userIni), userFile ? NewBirthAfterUserIni : NewBirthIni);
    QCOMPARE(::stat(QFile::encodeName(userIni).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    QCOMPARE(st.st_uid, owner);
    QCOMPARE(st.st_gid, group);
    QCOMPARE(::stat(QFile::encodeName(userDir).constData(), &st), 0);
    if (copy == QLatin1String("user folder made")) {
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
        QCOMPARE(::stat(QFile::encodeName(config).constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
    }
}

// ---- Other copies of the program, run by the tests above ------------------

namespace {

// A copy that ends, as if killed, between writing its kel.ini and the rename.
int killedWhileSaving(const QString &programDir, const QString &userDir)
{
    Handlers handlers;
    handlers.message = [](const Message &) { return MessageAnswer::Ok; };
    auto w = startOn(handlers, programDir, userDir, std::nullopt);
    handlers.settingsSaveFault = [](SettingsFile::SaveStep step, const QString &) {
        if (step == SettingsFile::SaveStep::Rename)
            ::raise(SIGKILL);
        return 0;
    };
    w->setBirthDate(NewBirth);
    w->confirmDates();
    w->exitProgram();
    std::puts("saved, and was not killed");
    return 3;
}

// The first of two copies: starts, says whether it was told anything, and
// closes with the given birth date when its standard input closes.
int firstCopy(const QString &programDir, const QString &userDir, const QString &birth)
{
    std::vector<QString> told;
    Handlers handlers;
    handlers.message = [&told](const Message &m) {
        told.push_back(m.text);
        return MessageAnswer::Ok;
    };
    auto w = startOn(handlers, programDir, userDir, std::nullopt);
    QCoreApplication::processEvents();
    std::printf("started with %s\n", told.empty() ? "no message" : qPrintable(told.front()));
    std::fflush(stdout);
    char buffer[256];
    while (::read(0, buffer, sizeof buffer) > 0) { }
    const QDate d = QDate::fromString(birth, QStringLiteral("MMMM d, yyyy"));
    w->setBirthDate({static_cast<std::int16_t>(d.month()), static_cast<std::int16_t>(d.day()),
                     static_cast<std::int16_t>(d.year())});
    w->confirmDates();
    w->exitProgram();
    std::printf("closed%s\n", told.size() > 1 ? " with a message" : "");
    return w->exited() && told.size() <= 1 ? 0 : 2;
}

int runRole(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    const QStringList args = QCoreApplication::arguments();
    const QString role = args.value(1);
    if (role == QLatin1String("--role=killed-while-saving"))
        return killedWhileSaving(args.value(2), args.value(3));
    if (role == QLatin1String("--role=first-copy"))
        return firstCopy(args.value(2), args.value(3), args.value(4));
    std::fprintf(stderr, "unknown role %s\n", qPrintable(role));
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strncmp(argv[1], "--role=", 7) == 0)
        return runRole(argc, argv);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestFaults tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_faults.moc"
