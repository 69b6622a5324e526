// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/datafile.h"

#include "files/eightbittext.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

namespace {

QString megabytes(qint64 bytes)
{
    return bytes % OneMegabyte == 0 ? QStringLiteral("%1 MB").arg(bytes / OneMegabyte)
                                    : QStringLiteral("%1 bytes").arg(bytes);
}

DataFileBytes failedRead(const DataFileKind &kind, const QString &path, DataFileFault fault,
                         const QString &detail = {})
{
    return {{}, Result::failed(dataFileFaultText(kind, path, fault, detail)), fault};
}

DataFileFault faultOfType(mode_t mode)
{
    if (S_ISDIR(mode))
        return DataFileFault::Folder;
    if (!S_ISREG(mode))
        return DataFileFault::NotOrdinary;
    return DataFileFault::None;
}

DataFileBytes failedWithErrno(const DataFileKind &kind, const QString &path, int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return failedRead(kind, path, DataFileFault::NotFound);
    return failedRead(kind, path, DataFileFault::Unreadable, qt_error_string(error));
}

struct FileDescriptor
{
    int fd;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

QString dataFileFaultText(const DataFileKind &kind, const QString &path, DataFileFault fault,
                          const QString &detail)
{
    const QString name = QString::fromLatin1(kind.name);
    const QString use = QString::fromLatin1(kind.use);
    const QString file = QStringLiteral("The %1 %2").arg(name, QDir::toNativeSeparators(path));
    QString what;
    switch (fault) {
    case DataFileFault::None:
        return {};
    case DataFileFault::NotFound:
        what = QStringLiteral("was not found.");
        break;
    case DataFileFault::Folder:
        what = QStringLiteral("is a folder, not a file.");
        break;
    case DataFileFault::NotOrdinary:
        what = QStringLiteral("is not an ordinary file.");
        break;
    case DataFileFault::Unreadable:
        what = QStringLiteral("could not be read (%1).").arg(detail);
        break;
    case DataFileFault::TooLarge:
        what = QStringLiteral("is larger than %1, far more than any %2 holds; it was not read.")
                       .arg(megabytes(kind.maxBytes), name);
        break;
    case DataFileFault::Empty:
        what = QStringLiteral("is empty; there is nothing to %1.").arg(use);
        break;
    case DataFileFault::NotADocument:
        what = QStringLiteral("is not a help document that Kelvane can %1.").arg(use);
        break;
    case DataFileFault::TooDeep:
        what = QStringLiteral(
                       "nests its parts more than %1 levels deep, deeper than any help page; "
                       "Kelvane does not %2 it.")
                       .arg(detail, use);
        break;
    case DataFileFault::TooManyLines:
        what = QStringLiteral(
                       "has more than %1 lines, far more than any %2; Kelvane does not %3 it.")
                       .arg(detail, name, use);
        break;
    }
    return file + QLatin1Char(' ') + what;
}

namespace {

// keepStart: a file beyond the limit gives its first maxBytes bytes and
// *cut, instead of the TooLarge fault.
DataFileBytes readBytes(const QString &path, const DataFileKind &kind, bool keepStart, bool *cut)
{
    if (cut)
        *cut = false;
    const QByteArray local = QFile::encodeName(path);
    // The type is known before the open: opening a FIFO waits for a writer,
    // and opening a device can have effects of its own.
    struct stat before
    { };
    if (::stat(local.constData(), &before) != 0)
        return failedWithErrno(kind, path, errno);
    if (const DataFileFault f = faultOfType(before.st_mode); f != DataFileFault::None)
        return failedRead(kind, path, f);
    if (before.st_size > kind.maxBytes && !keepStart)
        return failedRead(kind, path, DataFileFault::TooLarge);

    // Non-blocking, in case something else stands there by now; checked again
    // on what was opened.
    FileDescriptor file {::open(local.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0)
        return failedWithErrno(kind, path, errno);
    struct stat opened
    { };
    if (::fstat(file.fd, &opened) != 0)
        return failedWithErrno(kind, path, errno);
    if (const DataFileFault f = faultOfType(opened.st_mode); f != DataFileFault::None)
        return failedRead(kind, path, f);
    if (opened.st_size > kind.maxBytes && !keepStart)
        return failedRead(kind, path, DataFileFault::TooLarge);

    QByteArray bytes;
    bytes.resize(static_cast<qsizetype>(
            std::min<qint64>(kind.maxBytes, std::max<qint64>(opened.st_size, 0)) + 1));
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > kind.maxBytes) {
                if (!keepStart)
                    return failedRead(kind, path, DataFileFault::TooLarge);
                if (cut)
                    *cut = true;
                bytes.truncate(kind.maxBytes);
                return {bytes};
            }
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, kind.maxBytes + 1));
        }
        const ssize_t n =
                ::read(file.fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failedWithErrno(kind, path, errno);
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return {bytes};
}

} // namespace

DataFileBytes readDataFileBytes(const QString &path, const DataFileKind &kind)
{
    return readBytes(path, kind, false, nullptr);
}

DataFileBytes readDataFileStart(const QString &path, const DataFileKind &kind, bool *cut)
{
    return readBytes(path, kind, true, cut);
}

DataFileText readDataFile(const QString &path, const DataFileKind &kind)
{
    DataFileBytes read = readDataFileBytes(path, kind);
    if (!read.result)
        return {{}, read.result, read.fault};
    QString text = decodeEightBitText(read.bytes);
    if (kind.maxLineLength > 0)
        text = breakLongLines(text, kind.maxLineLength);
    if (kind.maxLines > 0 && countLines(text) > kind.maxLines) {
        const DataFileBytes failed = failedRead(
                kind, path, DataFileFault::TooManyLines,
                QLocale(QLocale::English).toString(static_cast<qlonglong>(kind.maxLines)));
        return {{}, failed.result, failed.fault};
    }
    return {text};
}

qsizetype countLines(QStringView text)
{
    qsizetype lines = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == QLatin1Char('\n')) {
            ++lines;
        } else if (text[i] == QLatin1Char('\r')) {
            ++lines;
            if (i + 1 < n && text[i + 1] == QLatin1Char('\n'))
                ++i;
        }
    }
    // A last line without its line end.
    if (n > 0 && text[n - 1] != QLatin1Char('\n') && text[n - 1] != QLatin1Char('\r'))
        ++lines;
    return lines;
}

QString breakLongLines(const QString &text, qsizetype maxLength)
{
    if (maxLength <= 0)
        return text;
    QString out;
    bool broken = false;
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        if (!lineEnd && lineLength >= maxLength && !c.isLowSurrogate()) {
            if (!broken) {
                out.reserve(text.size() + text.size() / maxLength + 1);
                out.append(QStringView(text).left(i));
                broken = true;
            }
            out.append(QLatin1Char('\n'));
            lineLength = 0;
        }
        if (broken)
            out.append(c);
        lineLength = lineEnd ? 0 : lineLength + 1;
    }
    return broken ? out : text;
}

} // namespace kel
