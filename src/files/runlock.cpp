// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/runlock.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

namespace {
// Each try loses only to a run that removed the file between our open and
// our lock; a few are plenty.
constexpr int Attempts = 8;

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
} // namespace

RunLock::~RunLock()
{
    unlock();
}

RunLock::Result RunLock::lock(const QString &path)
{
    unlock();
    const QByteArray native = QFile::encodeName(path);
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // Looked at before the open: opening a FIFO or a device can wait or
        // have effects of its own.
        struct stat before
        { };
        if (::lstat(native.constData(), &before) == 0 && !S_ISREG(before.st_mode))
            return Result::Unavailable;
        const int fd =
                ::open(native.constData(),
                       O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0)
            return Result::Unavailable;
        struct stat opened
        { };
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            return Result::Unavailable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            ::close(fd);
            return e == EWOULDBLOCK || e == EINTR ? Result::HeldElsewhere : Result::Unavailable;
        }
        // The run that held it may have removed the file between our open
        // and our lock: then the lock is on a file nobody else will find.
        struct stat now
        { };
        if (::lstat(native.constData(), &now) != 0 || !sameFile(now, opened)) {
            ::close(fd);
            continue;
        }
        // Ours now. What a copy that ended left in it (an older one wrote its
        // host's name and machine id) goes, and the file becomes private.
        if (opened.st_uid == ::geteuid())
            ::fchmod(fd, 0600);
        const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
        if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.constData(), size_t(pid.size())) < 0) {
            // The lock holds whatever the file says.
        }
        fd_ = fd;
        path_ = path;
        return Result::Locked;
    }
    return Result::Unavailable;
}

void RunLock::unlock()
{
    if (fd_ < 0)
        return;
    // Removed while still held, so that no other run locks the old file
    // just before it goes.
    ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

} // namespace kel
