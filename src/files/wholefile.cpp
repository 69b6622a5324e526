// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

namespace {

constexpr int RandomLength = 6;
// As the kernel counts links on the way to a file.
constexpr int MaxLinkHops = 40;

// Writes the bytes to a hidden file in the target's folder and renames it over the target once
// they are flushed and closed. The order is open, write as often as needed, then commit. fd_ and
// temporary_ tell discard what it still has to close and remove. fail keeps the first error, which
// makes later writes and the commit return false until the next open.
QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString text(const char *source)
{
    return QCoreApplication::translate("kel::WholeFile", source);
}

QString reason(int errorNumber)
{
    return qt_error_string(errorNumber);
}

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return text(QT_TRANSLATE_NOOP("kel::WholeFile", "a folder"));
    if (S_ISFIFO(mode))
        //: A named pipe in the file system
        return text(QT_TRANSLATE_NOOP("kel::WholeFile", "a FIFO"));
    if (S_ISSOCK(mode))
        return text(QT_TRANSLATE_NOOP("kel::WholeFile", "a socket"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return text(QT_TRANSLATE_NOOP("kel::WholeFile", "a device"));
    return text(QT_TRANSLATE_NOOP("kel::WholeFile", "something other than a file"));
}

QString refusedKind(mode_t mode)
{
    if (S_ISDIR(mode))
        //: Why a file could not be saved
        return text(QT_TRANSLATE_NOOP("kel::WholeFile", "it is a folder, not a file"));
    //: Why a file could not be saved; %1 is "a FIFO", "a socket", "a device"...
    return text(QT_TRANSLATE_NOOP(
                        "kel::WholeFile",
                        "it is %1, not an ordinary file, and Kelvane saves only ordinary files"))
            .arg(kindOf(mode));
}

// The longest name the folder takes, in bytes.
qsizetype nameLimit(const QByteArray &folder)
{
    const long limit = ::pathconf(folder.constData(), _PC_NAME_MAX);
    return limit > 0 ? static_cast<qsizetype>(limit) : qsizetype {NAME_MAX};
}

// The first `bytes` bytes of a UTF-8 name, never ending inside a character.
QByteArray cutName(const QByteArray &name, qsizetype bytes)
{
    if (name.size() <= bytes)
        return name;
    qsizetype end = std::max<qsizetype>(bytes, 0);
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.left(end);
}

QByteArray randomLetters()
{
    static constexpr char Chars[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray s;
    for (int i = 0; i < RandomLength; ++i)
        s += Chars[QRandomGenerator::global()->bounded(int(sizeof Chars - 1))];
    return s;
}

} // namespace

WholeFile::WholeFile(QString target, WholeFileRules rules)
    : target_(std::move(target)), rules_(std::move(rules))
{ }

WholeFile::~WholeFile()
{
    discard();
}

bool WholeFile::resolveTarget()
{
    QString path = QFileInfo(target_).absoluteFilePath();
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        const QByteArray native = encoded(path);
        struct stat st
        { };
        if (::lstat(native.constData(), &st) != 0) {
            if (errno != ENOENT) {
                fail(errno);
                return false;
            }
            final_ = path;
            return true;
        }
        if (S_ISLNK(st.st_mode)) {
            if (!rules_.followLinks) {
                //: Why a file could not be saved
                failWith(text(QT_TRANSLATE_NOOP("kel::WholeFile",
                                                "it is a symbolic link, and this file is never "
                                                "saved through one")));
                return false;
            }
            QByteArray to(PATH_MAX, '\0');
            const ssize_t n = ::readlink(native.constData(), to.data(), size_t(to.size()));
            if (n < 0 || n >= to.size()) {
                fail(n < 0 ? errno : ENAMETOOLONG);
                return false;
            }
            to.truncate(n);
            const QString next = QFile::decodeName(to);
            path = QDir::isAbsolutePath(next)
                    ? next
                    : QDir::cleanPath(QFileInfo(path).absolutePath() + QLatin1Char('/') + next);
            continue;
        }
        if (!S_ISREG(st.st_mode)) {
            failWith(refusedKind(st.st_mode));
            return false;
        }
        final_ = path;
        replacing_ = true;
        oldUid_ = st.st_uid;
        oldGid_ = st.st_gid;
        oldMode_ = st.st_mode & 0777;
        return true;
    }
    fail(ELOOP);
    return false;
}

bool WholeFile::open()
{
    discard();
    failed_ = false;
    wrote_ = false;
    removedIncomplete_ = false;
    replacing_ = false;
    error_.clear();
    written_.clear();
    if (!resolveTarget())
        return false;
    if (const int e = faultAt(SaveStep::Create)) {
        fail(e);
        return false;
    }

    const QFileInfo info(final_);
    const QByteArray folder = encoded(info.absolutePath());
    QByteArray prefix = encoded(rules_.temporaryPrefix);
    QByteArray suffix = encoded(rules_.temporarySuffix);
    if (prefix.isEmpty()) {
        // Hidden and named after the target, so that a left-over file (the
        // program killed mid-save) says what it was; a name near the limit is
        // cut short, or a long name could never be saved.
        suffix = QByteArrayLiteral(".part");
        const qsizetype room = nameLimit(folder) - 2 - RandomLength - suffix.size();
        prefix = '.' + cutName(encoded(info.fileName()), room) + '.';
    }
    // Private until it is whole and takes the old file's mode; a new file of
    // the user's gets 0666 less the umask, as any other.
    const mode_t createMode = rules_.mode >= 0 || replacing_ ? 0600 : 0666;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = folder + '/' + prefix + randomLetters() + suffix;
        fd_ = ::open(temporary_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     createMode);
        error = errno;
        if (fd_ < 0 && error != EEXIST)
            break;
    }
    if (fd_ < 0) {
        temporary_.clear();
        fail(error);
        return false;
    }
    // Held until the file is renamed or removed, so that no other run takes
    // it for one left behind.
    ::flock(fd_, LOCK_EX);
    return true;
}

bool WholeFile::write(QByteArrayView bytes)
{
    if (fd_ < 0 || failed_)
        return false;
    if (const int e = faultAt(SaveStep::Write)) {
        fail(e);
        discard();
        return false;
    }
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(n < 0 ? errno : ENOSPC);
            discard();
            return false;
        }
        wrote_ = true;
        data += n;
        left -= n;
    }
    if (rules_.readBack)
        written_.append(bytes.data(), bytes.size());
    return true;
}

bool WholeFile::readsBackAs(const QByteArray &written)
{
    const int check = ::open(temporary_.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (check < 0) {
        fail(errno);
        return false;
    }
    QByteArray back(written.size() + 1, '\0');
    qsizetype got = 0;
    int error = 0;
    while (got < back.size()) {
        const ssize_t n = ::read(check, back.data() + got, static_cast<size_t>(back.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        got += n;
    }
    struct stat mine
    { };
    struct stat theirs
    { };
    const bool same = ::fstat(fd_, &mine) == 0 && ::fstat(check, &theirs) == 0
            && mine.st_ino == theirs.st_ino && mine.st_dev == theirs.st_dev;
    ::close(check);
    if (error) {
        fail(error);
        return false;
    }
    if (!same || got != written.size() || back.left(got) != written) {
        //: Why a file could not be saved
        failWith(text(QT_TRANSLATE_NOOP("kel::WholeFile",
                                        "what was written did not read back the same")));
        return false;
    }
    return true;
}

bool WholeFile::commit()
{
    if (fd_ < 0 || failed_) {
        discard();
        return false;
    }
    keepOwnerAndMode();
    if (!flushToDisk() || !checkReadBack() || !takeFinalPlace()) {
        discard();
        return false;
    }
    syncFolder();
    return true;
}

void WholeFile::keepOwnerAndMode()
{
    // Root saving over a user's file leaves it the user's; a user keeps the
    // group where they belong to it. Where the owner cannot be kept, the file
    // is the saving user's.
    if (replacing_ && (::geteuid() == 0 || ::geteuid() == oldUid_)
        && ::fchown(fd_, oldUid_, oldGid_) != 0) { }
    if (rules_.mode >= 0)
        ::fchmod(fd_, static_cast<mode_t>(rules_.mode));
    else if (replacing_)
        ::fchmod(fd_, oldMode_);
}

bool WholeFile::flushToDisk()
{
    // Errors of buffered writes show at the flush, not before.
    int e = faultAt(SaveStep::Flush);
    if (e == 0 && ::fsync(fd_) != 0 && errno != EINVAL)
        e = errno;
    if (e) {
        fail(e);
        return false;
    }
    return true;
}

bool WholeFile::checkReadBack()
{
    // What the folder now holds under the temporary name must be what was
    // written, before it takes the old file's place.
    if (!rules_.readBack)
        return true;
    if (const int r = faultAt(SaveStep::ReadBack)) {
        fail(r);
        return false;
    }
    return readsBackAs(written_);
}

bool WholeFile::takeFinalPlace()
{
    int e = faultAt(SaveStep::Rename);
    if (e == 0 && ::rename(temporary_.constData(), encoded(final_).constData()) != 0)
        e = errno;
    if (e) {
        fail(e);
        wrote_ = false; // the new file was whole; only its place was refused
        return false;
    }
    temporary_.clear();
    ::close(fd_);
    fd_ = -1;
    written_.clear();
    return true;
}

void WholeFile::syncFolder()
{
    // The rename itself reaches the disk with the folder; the file is whole
    // already, so a failure here changes nothing that could be undone.
    const int folder = ::open(encoded(QFileInfo(final_).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void WholeFile::fail(int errorNumber)
{
    failWith(reason(errorNumber));
}

void WholeFile::failWith(const QString &why)
{
    if (failed_)
        return;
    failed_ = true;
    error_ = why;
}

void WholeFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(temporary_.constData());
        if (wrote_)
            removedIncomplete_ = true;
        temporary_.clear();
    }
}

QString wholeFileError(const WholeFile &file, const QString &kind)
{
    //: %1 is the kind of file as its caller words it to follow "The" ("PDF file"; in
    //: languages that need one, with its article), %2 the file, %3 the reason
    QString message =
            text(QT_TRANSLATE_NOOP("kel::WholeFile", "The %1 \"%2\" could not be written: %3."))
                    .arg(kind, QDir::toNativeSeparators(file.target()), file.error());
    if (file.removedIncomplete())
        message += text(QT_TRANSLATE_NOOP("kel::WholeFile",
                                          " The incomplete file was removed; nothing was saved."));
    return message;
}

Result saveWholeFile(const QString &target, QByteArrayView bytes, const QString &kind,
                     const WholeFileRules &rules)
{
    WholeFile file(target, rules);
    if (file.open() && file.write(bytes) && file.commit())
        return Result::done();
    return Result::failed(wholeFileError(file, kind));
}

} // namespace kel
