// SPDX-License-Identifier: GPL-3.0-or-later
// kel.ini.lock: whatever stands in its place, the real program starts and
// ends in bounded time and memory; the lock itself holds only what a copy
// needs, is private, and tells a live holder from a file a copy left behind.

#include "../support/testfiles.h"

#include "startup/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace kel;
using namespace kel::test;

namespace {

// The start test writes these bytes as kel.ini and expects the same bytes after the program has
// ended, so they must be in exactly the form the program writes itself. A value it would reorder
// or reformat makes that comparison fail.
const QByteArray Ini = settingsText("3,15,1960");

// Gives the file type bits of what stands at path itself, or 0 when nothing is there. lstat does
// not follow links, so a link to /dev/zero reports S_IFLNK rather than the type of its target, and
// a dangling link still counts as present.
mode_t typeAt(const QString &path)
{
    struct stat st
    { };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// A copy of the program in a folder of its own, with its data files and kel.ini.
QString makeProgramFolder(const QTemporaryDir &dir)
{
    // An empty return means the program or kel.ini could not be put in place. The caller has to
    // check for it before starting anything.
    const QString program = dir.filePath(QStringLiteral("kelvane"));
    if (!QFile::copy(QStringLiteral(KEL_PROGRAM), program))
        return {};
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    const QString data = qEnvironmentVariable("KEL_DATA_DIR");
    for (const char *name : {"info.txt", "info.prt", "kel.hlp"})
        QFile::copy(data + QLatin1Char('/') + QLatin1String(name),
                    dir.filePath(QLatin1String(name)));
    if (!writeBytes(dir.filePath(QStringLiteral("kel.ini")), Ini))
        return {};
    return program;
}

// Whether some other open file holds the lock on path.
bool heldElsewhere(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // flock belongs to the open file, not to the process, so this fresh descriptor conflicts even
    // with a lock taken elsewhere in the same process. LOCK_NB makes a conflict return at once
    // with EWOULDBLOCK. If the probe does get the lock, closing the descriptor gives it up again.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// Permission bits with setuid, setgid and sticky included, so a comparison with 0600 also rules
// those out. A file that cannot be examined gives 0.
mode_t permissionsOf(const QString &path)
{
    struct stat st
    { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

class TestLockFile : public QObject
{
    Q_OBJECT

private slots:
    void realProgramStarts_data();
    void realProgramStarts();
    void lockHoldsOnlyWhatItNeeds();
    void liveOrLeftBehind_data();
    void liveOrLeftBehind();
};

void TestLockFile::realProgramStarts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("takenOver"); // used as the lock, and removed at the end
    // The rows with true have either nothing or a regular file in the lock's place. The others
    // have a link, FIFO, folder or device there, which the program must leave as it found it.
    QTest::newRow("no lock file") << "none" << true;
    QTest::newRow("left by an older copy: 0644, host name and machine id") << "older" << true;
    QTest::newRow("FIFO: used to block the start for good") << "fifo" << false;
    QTest::newRow("link to /dev/zero: used to fill memory") << "zero" << false;
    QTest::newRow("link to an ordinary file: not written through") << "link" << false;
    QTest::newRow("sparse file of 2 GB: used to be read whole") << "sparse" << true;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("device node: /dev/null's") << "device" << false;
}

void TestLockFile::realProgramStarts()
{
    QFETCH(QString, kind);
    QFETCH(bool, takenOver);
    QTemporaryDir dir;
    const QString program = makeProgramFolder(dir);
    QVERIFY(!program.isEmpty());
    const QString lock = dir.filePath(QStringLiteral("kel.ini.lock"));
    const QByteArray native = QFile::encodeName(lock);
    const QString linkTarget = dir.filePath(QStringLiteral("someone-elses"));
    if (kind == QLatin1String("older")) {
        QVERIFY(writeBytes(lock,
                           "999999\nKelvane\n" + QSysInfo::machineHostName().toUtf8()
                                   + "\n0123456789abcdef0123456789abcdef\n"));
        // Sets the mode outright, because the mode of a newly created file depends on the umask of
        // whoever runs the test.
        QVERIFY(::chmod(native.constData(), 0644) == 0);
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(native.constData(), 0644) == 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), lock));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(writeBytes(linkTarget, "not the program's"));
        QVERIFY(QFile::link(linkTarget, lock));
    } else if (kind == QLatin1String("sparse")) {
        QFile f(lock);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Growing the file by resize gives it a length without writing data. The size is
        // 2147483648 bytes, one more than a 32-bit int can hold, hence the qint64 in the first
        // factor.
        QVERIFY(f.resize(qint64 {2} * 1024 * 1024 * 1024));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(lock));
    } else if (kind == QLatin1String("device")) {
        // Making a device node needs privileges, so without them this row is skipped and the other
        // rows still run.
        if (::mknod(native.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("only root makes device nodes");
    }
    const mode_t before = typeAt(lock);

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("KEL_QUIT_AFTER_START_MS"), QStringLiteral("0"));
    // HOME and the configuration folder both point into the temporary folder, which keeps the run
    // away from the real settings of the user.
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    p.setProcessEnvironment(env);
    p.start(program, {});
    QVERIFY(p.waitForStarted());
    // A watchdog, not a measure: a start that blocks never ends by itself.
    const bool ended = p.waitForFinished(60000);
    if (!ended) {
        // A stuck child is killed and waited for first, so its error output can be collected
        // before the check on ended fails the test.
        p.kill();
        p.waitForFinished();
    }
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(ended, "the program did not start and close its window");
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, qPrintable(err));
    // It ran its Exit path: kel.ini written again.
    QCOMPARE(readBytes(dir.filePath(QStringLiteral("kel.ini"))), Ini);
    // Whatever it met, it did not hold it all in memory.
    struct rusage usage
    { };
    // RUSAGE_CHILDREN gives the peak of the largest child waited for so far, not a sum and not
    // just the latest one. One row that uses too much memory therefore makes the rows after it
    // fail here too. Linux counts in kB, so the limit of 512 * 1024 is 512 MB, well under the 2 GB
    // of the sparse file.
    QVERIFY(::getrusage(RUSAGE_CHILDREN, &usage) == 0);
    QVERIFY2(usage.ru_maxrss < 512 * 1024,
             qPrintable(QStringLiteral("%1 kB at most").arg(usage.ru_maxrss)));

    if (takenOver) {
        // exists() follows links and would call a dangling link absent, so typeAt also checks that
        // no directory entry remains.
        QVERIFY2(!QFileInfo::exists(lock) && typeAt(lock) == 0, "the lock was left behind");
    } else {
        QCOMPARE(typeAt(lock), before);
        if (kind == QLatin1String("link")) {
            QCOMPARE(QFileInfo(lock).symLinkTarget(), linkTarget);
            QCOMPARE(readBytes(linkTarget), QByteArray("not the program's"));
        }
    }
}

void TestLockFile::lockHoldsOnlyWhatItNeeds()
{
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("kel.ini")), Ini));
    const QString lock = dir.filePath(QStringLiteral("kel.ini.lock"));
    SettingsFile first(dir.path(), dir.filePath(QStringLiteral("config")));
    first.setProgramDirWritableForTest(true);
    const Result firstLock = first.lockForThisRun();
    QVERIFY(firstLock);
    QVERIFY(firstLock.error().isEmpty());

    // The number of the process that holds it, and nothing about the machine.
    QCOMPARE(readBytes(lock), QByteArray::number(qint64(::getpid())) + '\n');
    QCOMPARE(permissionsOf(lock), mode_t(0600));

    // A second copy (here a second window of the same process) is told.
    SettingsFile second(dir.path(), dir.filePath(QStringLiteral("config")));
    second.setProgramDirWritableForTest(true);
    // Both objects live in one process, so the refusal cannot come from comparing process numbers
    // alone: the number in the file is this process's own.
    const Result held = second.lockForThisRun();
    QVERIFY(!held);
    QVERIFY2(held.error().contains(QLatin1String("Another copy of Kelvane is running")),
             qPrintable(held.error()));

    first.unlock();
    QVERIFY(!QFileInfo::exists(lock));
    // The object that was refused tries again, which shows that a refusal leaves nothing in it
    // that blocks a later success.
    const Result secondLock = second.lockForThisRun();
    QVERIFY(secondLock);
    QVERIFY(secondLock.error().isEmpty());
}

void TestLockFile::liveOrLeftBehind_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("heldByAnotherProcess");
    QTest::addColumn<bool>("taken");
    // The parent process is alive while the test runs but does not hold the lock. A number that
    // names a running process must not be enough to refuse the lock.
    const QByteArray live = QByteArray::number(qint64(::getppid())) + '\n';
    QTest::newRow("names a live process, held by none") << live << false << true;
    QTest::newRow("names a live process on this host, held by none")
            << "1\nKelvane\n" + QSysInfo::machineHostName().toUtf8() + "\n"
            << false << true;
    // In these rows the outcome follows from whether the lock is held, whatever the file says:
    // held means refused, not held means taken.
    QTest::newRow("empty, held by another process") << QByteArray() << true << false;
    QTest::newRow("names a gone process, held by another")
            << QByteArray("999999\n") << true << false;
}

void TestLockFile::liveOrLeftBehind()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, heldByAnotherProcess);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("kel.ini.lock"));
    QVERIFY(writeBytes(lock, content));
    QProcess holder;
    if (heldByAnotherProcess) {
        // flock(1) holds the lock while its command (cat, waiting on its
        // input) runs.
        const QString flock = QStandardPaths::findExecutable(QStringLiteral("flock"));
        if (flock.isEmpty())
            QSKIP("flock (util-linux) is missing");
        holder.start(flock, {QStringLiteral("--exclusive"), lock, QStringLiteral("cat")});
        QVERIFY(holder.waitForStarted());
        // waitForStarted tells that flock runs, not that it has the lock yet. Without this wait
        // lockForThisRun could get there first and the row would fail by chance.
        QTRY_VERIFY_WITH_TIMEOUT(heldElsewhere(lock), 30000);
    }
    SettingsFile file(dir.path(), dir.filePath(QStringLiteral("config")));
    file.setProgramDirWritableForTest(true);
    const Result locked = file.lockForThisRun();
    QCOMPARE(locked.ok(), taken);
    QCOMPARE(locked.error().isEmpty(), taken);
    // A taken lock replaces the old content completely, so the longer text with a host name must
    // leave no tail behind the new number. A refused try must leave the holder's file byte for
    // byte as it was.
    QCOMPARE(readBytes(lock), taken ? QByteArray::number(qint64(::getpid())) + '\n' : content);
    if (heldByAnotherProcess) {
        // Closing the pipe gives cat its end of input. It exits, flock exits after it, and the
        // lock is released.
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        // The holder has gone: the next try takes the lock.
        QVERIFY(file.lockForThisRun());
    }
    file.unlock();
}

// The test itself needs no GUI application object, since the windowed program runs as a child
// process.
QTEST_GUILESS_MAIN(TestLockFile)
#include "tst_lockfile.moc"
