// SPDX-License-Identifier: GPL-3.0-or-later
// A really full disk for a test, made safely: the test function runs again
// as a child process in a private mount namespace (unshare), where a tmpfs
// of a few hundred kilobytes is mounted on a new temporary folder. Only that
// file system is ever filled: the child checks that the folder is such a
// tmpfs before it writes a byte, and the mount goes with the child.
//
//   if (const QString dir = FullDiskFolder(); !dir.isEmpty()) { ...inside... }
//   else RunAgainOnSmallDisk("function", "row");  // the parent
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace kel::test {

constexpr const char *FullDiskVariable = "KEL_SMALL_DISK";
constexpr long SmallDiskKilobytes = 512;

// The small file system's folder inside the child; empty in the parent.
inline QString fullDiskFolder()
{
    return qEnvironmentVariable(FullDiskVariable);
}

// Whether `folder` is the child's tmpfs: never fill anything else.
inline bool isSmallTmpfs(const QString &folder)
{
    struct statfs fs
    { };
    if (::statfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return false;
    constexpr long TmpfsMagic = 0x01021994;
    return static_cast<long>(fs.f_type) == TmpfsMagic
            && static_cast<long long>(fs.f_blocks) * fs.f_bsize <= 2LL * SmallDiskKilobytes * 1024;
}

// Fills the small file system until only about `leave` bytes are free. The
// filler is a file named "filler" in `folder`.
inline bool fillSmallDisk(const QString &folder, qint64 leave)
{
    if (!isSmallTmpfs(folder))
        return false;
    const QByteArray filler = QFile::encodeName(QDir(folder).filePath(QStringLiteral("filler")));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    qint64 size = 0;
    for (;;) {
        const ssize_t n = ::write(fd, block.constData(), size_t(block.size()));
        if (n <= 0)
            break;
        size += n;
    }
    const bool full = errno == ENOSPC;
    const bool ok = full && ::ftruncate(fd, size > leave ? size - leave : 0) == 0;
    ::close(fd);
    return ok;
}

inline qint64 freeBytes(const QString &folder)
{
    struct statvfs fs
    { };
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
}

// In the parent: runs test function `function` (row `row`) of this program
// again in the child. Skips where a mount namespace cannot be made here
// (it needs root, or user namespaces); fails when the child fails.
inline void runAgainOnSmallDisk(const char *function, const char *row)
{
    QTemporaryDir mountPoint;
    QVERIFY(mountPoint.isValid());
    QStringList command {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                         QStringLiteral("private")};
    if (::geteuid() != 0)
        command.prepend(QStringLiteral("--map-root-user")),
                command.prepend(QStringLiteral("--user"));
    command << QStringLiteral("--") << QStringLiteral("/bin/sh") << QStringLiteral("-c")
            << QStringLiteral(
                       "mount -t tmpfs -o size=%1k,mode=0755 kelvane-small-disk \"$1\" || exit 77; "
                       "echo KEL-MOUNTED; shift; exec \"$@\"")
                       .arg(SmallDiskKilobytes)
            << QStringLiteral("sh") << mountPoint.path() << QCoreApplication::applicationFilePath()
            << QStringLiteral("%1:%2").arg(QLatin1String(function), QLatin1String(row));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(FullDiskVariable), mountPoint.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"), command);
    if (!child.waitForStarted(10000))
        QSKIP("unshare (util-linux) cannot be run here");
    QVERIFY(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (!output.contains(QLatin1String("KEL-MOUNTED")))
        QSKIP(qPrintable(QStringLiteral("no private small file system can be mounted here: ")
                         + output.trimmed()));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
    // The row ran inside and neither failed nor skipped there.
    QVERIFY2(output.contains(QLatin1String(" failed, 0 skipped"))
                     && output.contains(QLatin1String(", 0 failed,")),
             qPrintable(output));
}

} // namespace kel::test
