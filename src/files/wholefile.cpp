// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

namespace {
// Writes the bytes to a hidden file in the target's folder and renames it over the target once
// they are flushed and closed. The order is open, write as often as needed, then commit. fd_ and
// temporary_ tell discard what it still has to close and remove. fail keeps the first error, which
// makes later writes and the commit return false until the next open.
QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString reason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}
} // namespace

WholeFile::WholeFile(QString target) : target_(std::move(target)) { }

WholeFile::~WholeFile()
{
    discard();
}

bool WholeFile::open()
{
    discard();
    failed_ = false;
    wrote_ = false;
    removedIncomplete_ = false;
    error_.clear();
    const QFileInfo info(target_);
    const QString folder = info.absolutePath();
    struct stat existing
    { };
    if (::stat(encoded(target_).constData(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
        fail(EISDIR);
        return false;
    }
    // Hidden and named after the target, so that a left-over file (the program
    // killed mid-save) says what it was.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For "out.pdf" and the number 0xa1b2 the name is ".out.pdf.0000a1b2.part". O_EXCL refuses
        // a name that is already taken, and the loop then draws another number.
        const QString name =
                QStringLiteral(".%1.%2.part")
                        .arg(info.fileName())
                        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        temporary_ = QDir(folder).filePath(name);
        // 0666 less the umask: the mode any new file of the user's gets.
        fd_ = ::open(encoded(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            break;
        if (errno != EEXIST) {
            // errno is saved first, as later calls may change it. The name is then forgotten
            // because no file was created under it; discard would otherwise try to unlink it.
            const int e = errno;
            temporary_.clear();
            fail(e);
            return false;
        }
    }
    if (fd_ < 0) {
        temporary_.clear();
        fail(EEXIST);
        return false;
    }
    // A file that is replaced keeps its permissions.
    struct stat old
    { };
    if (::stat(encoded(target_).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd_, old.st_mode & 07777);
    return true;
}

bool WholeFile::write(QByteArrayView bytes)
{
    if (fd_ < 0 || failed_)
        return false;
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than it was given, so data and left move on by n until
        // nothing is left.
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // The reason is taken before discard, whose close and unlink may overwrite errno. A
            // write that takes 0 bytes sets no errno and is reported as a full disk.
            fail(n < 0 ? errno : ENOSPC);
            discard();
            return false;
        }
        wrote_ = true;
        data += n;
        left -= n;
    }
    return true;
}

bool WholeFile::commit()
{
    if (fd_ < 0 || failed_) {
        discard();
        return false;
    }
    // Errors of buffered writes show at the flush or at the close, not before.
    if (::fsync(fd_) != 0 && errno != EINVAL) {
        fail(errno);
        discard();
        return false;
    }
    const int fd = fd_;
    // Cleared before the close, so that discard cannot close the same number again, which may by
    // then belong to another file.
    fd_ = -1;
    if (::close(fd) != 0) {
        fail(errno);
        discard();
        return false;
    }
    if (::rename(encoded(temporary_).constData(), encoded(target_).constData()) != 0) {
        fail(errno);
        wrote_ = false; // the new file was whole; only its place was refused
        discard();
        return false;
    }
    // The rename has used up the temporary name; with it cleared, the destructor has nothing to
    // remove.
    temporary_.clear();
    // The rename itself reaches the disk with the folder.
    const int folder = ::open(encoded(QFileInfo(target_).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void WholeFile::fail(int errorNumber)
{
    if (failed_)
        return;
    failed_ = true;
    error_ = reason(errorNumber);
}

void WholeFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(encoded(temporary_).constData());
        if (wrote_)
            removedIncomplete_ = true;
        temporary_.clear();
    }
}

QString wholeFileError(const WholeFile &file, const QString &kind)
{
    QString text = QStringLiteral("The %1 \"%2\" could not be written: %3.")
                           .arg(kind, QDir::toNativeSeparators(file.target()), file.error());
    if (file.removedIncomplete())
        text += QStringLiteral(" The incomplete file was removed; nothing was saved.");
    return text;
}

bool saveWholeFile(const QString &target, QByteArrayView bytes, const QString &kind, QString *error)
{
    WholeFile file(target);
    // The chain stops at the first step that fails, and the message is built while file still
    // holds the reason.
    const bool ok = file.open() && file.write(bytes) && file.commit();
    if (!ok && error)
        *error = wholeFileError(file, kind);
    return ok;
}

} // namespace kel
