// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/datafile.h"

#include "files/eightbittext.h"
#include "files/messagelanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("kel::DataFiles", source);
}

QString megabytes(qint64 bytes)
{
    //: A file size limit
    return bytes % OneMegabyte == 0
            ? text(QT_TRANSLATE_NOOP("kel::DataFiles", "%1 MB")).arg(bytes / OneMegabyte)
            //: A file size limit
            : text(QT_TRANSLATE_NOOP("kel::DataFiles", "%1 bytes")).arg(bytes);
}

// What the messages call each kind of file: as a sentence's subject with its
// path (%1), and after "far more than".
struct KindWords
{
    const char *name;
    const char *subject;
    const char *any;
};

constexpr KindWords Words[] = {
        {"information text", QT_TRANSLATE_NOOP("kel::DataFiles", "The information text %1"),
         //: Ends "far more than ... holds": any information text at all
         QT_TRANSLATE_NOOP("kel::DataFiles", "any information text")},
        {"information file", QT_TRANSLATE_NOOP("kel::DataFiles", "The information file %1"),
         //: Ends "far more than ... holds": any file of information to print at all
         QT_TRANSLATE_NOOP("kel::DataFiles", "any information file")},
        {"help file", QT_TRANSLATE_NOOP("kel::DataFiles", "The help file %1"),
         //: Ends "far more than ... holds": any help file at all
         QT_TRANSLATE_NOOP("kel::DataFiles", "any help file")},
        {"help page", QT_TRANSLATE_NOOP("kel::DataFiles", "The help page %1"),
         //: Ends "far more than ... holds": any help page at all
         QT_TRANSLATE_NOOP("kel::DataFiles", "any help page")},
        {"picture", QT_TRANSLATE_NOOP("kel::DataFiles", "The picture %1"),
         //: Ends "far more than ... holds": any picture at all
         QT_TRANSLATE_NOOP("kel::DataFiles", "any picture")},
        {"style sheet", QT_TRANSLATE_NOOP("kel::DataFiles", "The style sheet %1"),
         //: Ends "far more than ... holds": any style sheet at all
         QT_TRANSLATE_NOOP("kel::DataFiles", "any style sheet")},
        {"settings file", QT_TRANSLATE_NOOP("kel::DataFiles", "The settings file %1"),
         //: Ends "far more than ... holds": any settings file at all
         QT_TRANSLATE_NOOP("kel::DataFiles", "any settings file")},
};

const KindWords *wordsOf(const DataFileKind &kind)
{
    for (const KindWords &w : Words)
        if (std::strcmp(w.name, kind.name) == 0)
            return &w;
    return nullptr;
}

bool uses(const char *use, const char *what)
{
    return std::strcmp(use, what) == 0;
}

// The whole sentence of a fault, %1 the file; null where the kind's use has
// none of its own.
const char *sentenceOf(DataFileFault fault, const char *use)
{
    switch (fault) {
    case DataFileFault::None:
        return nullptr;
    case DataFileFault::NotFound:
        return QT_TRANSLATE_NOOP("kel::DataFiles", "%1 was not found.");
    case DataFileFault::Folder:
        return QT_TRANSLATE_NOOP("kel::DataFiles", "%1 is a folder, not a file.");
    case DataFileFault::NotOrdinary:
        //: A FIFO, device or socket stands where the file should be
        return QT_TRANSLATE_NOOP("kel::DataFiles", "%1 is not an ordinary file.");
    case DataFileFault::Unreadable:
        //: %2 is the system's reason
        return QT_TRANSLATE_NOOP("kel::DataFiles", "%1 could not be read (%2).");
    case DataFileFault::TooLarge:
        //: %2 is the limit ("1 MB"), %3 the kind of file ("any help file")
        return QT_TRANSLATE_NOOP("kel::DataFiles",
                                 "%1 is larger than %2, far more than %3 holds; it was not read.");
    case DataFileFault::Empty:
        if (uses(use, "show"))
            return QT_TRANSLATE_NOOP("kel::DataFiles", "%1 is empty; there is nothing to show.");
        if (uses(use, "print"))
            return QT_TRANSLATE_NOOP("kel::DataFiles", "%1 is empty; there is nothing to print.");
        if (uses(use, "read"))
            return QT_TRANSLATE_NOOP("kel::DataFiles", "%1 is empty; there is nothing to read.");
        return nullptr;
    case DataFileFault::NotADocument:
        if (uses(use, "show"))
            return QT_TRANSLATE_NOOP("kel::DataFiles",
                                     "%1 is not a help document that Kelvane can show.");
        return nullptr;
    case DataFileFault::TooDeep:
        if (uses(use, "show"))
            //: %2 is the number of levels
            return QT_TRANSLATE_NOOP("kel::DataFiles",
                                     "%1 nests its parts more than %2 levels deep, deeper than "
                                     "any help page; Kelvane does not show it.");
        return nullptr;
    case DataFileFault::TooManyLines:
        //: %2 is the number of lines, %3 the kind of file ("any information text")
        if (uses(use, "show"))
            return QT_TRANSLATE_NOOP("kel::DataFiles",
                                     "%1 has more than %2 lines, far more than %3; Kelvane does "
                                     "not show it.");
        //: %2 is the number of lines, %3 the kind of file ("any information file")
        if (uses(use, "print"))
            return QT_TRANSLATE_NOOP("kel::DataFiles",
                                     "%1 has more than %2 lines, far more than %3; Kelvane does "
                                     "not print it.");
        return nullptr;
    }
    return nullptr;
}

// The English of a fault for a use that has no sentence of its own.
QString englishPredicate(const DataFileKind &kind, DataFileFault fault, const QString &detail)
{
    const QString name = QString::fromLatin1(kind.name);
    const QString use = QString::fromLatin1(kind.use);
    switch (fault) {
    case DataFileFault::Empty:
        return QStringLiteral("is empty; there is nothing to %1.").arg(use);
    case DataFileFault::NotADocument:
        return QStringLiteral("is not a help document that Kelvane can %1.").arg(use);
    case DataFileFault::TooDeep:
        return QStringLiteral("nests its parts more than %1 levels deep, deeper than any help "
                              "page; Kelvane does not %2 it.")
                .arg(detail, use);
    case DataFileFault::TooManyLines:
        return QStringLiteral("has more than %1 lines, far more than any %2; Kelvane does not %3 "
                              "it.")
                .arg(detail, name, use);
    default:
        return {};
    }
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

// Closes the descriptor on each return path of the reader; a failed open leaves a negative number,
// which is not closed.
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
    if (fault == DataFileFault::None)
        return {};
    const QString shownPath = QDir::toNativeSeparators(path);
    const KindWords *words = wordsOf(kind);
    // A kind made elsewhere keeps the English words it was given.
    const QString file = words
            ? text(words->subject).arg(shownPath)
            : QStringLiteral("The %1 %2").arg(QString::fromLatin1(kind.name), shownPath);
    const QString any =
            words ? text(words->any) : QStringLiteral("any ") + QString::fromLatin1(kind.name);
    const char *sentence = sentenceOf(fault, kind.use);
    if (!sentence)
        return file + QLatin1Char(' ') + englishPredicate(kind, fault, detail);
    // One arg() for all, so that a "%2" in a path stays as it is.
    const QString sentenceText = text(sentence);
    QString message;
    switch (fault) {
    case DataFileFault::Unreadable:
    case DataFileFault::TooDeep:
        message = sentenceText.arg(file, detail);
        break;
    case DataFileFault::TooLarge:
        message = sentenceText.arg(file, megabytes(kind.maxBytes), any);
        break;
    case DataFileFault::TooManyLines:
        message = sentenceText.arg(file, detail, any);
        break;
    default:
        message = sentenceText.arg(file);
        break;
    }
    return message;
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
        const DataFileBytes failed =
                failedRead(kind, path, DataFileFault::TooManyLines, messageNumber(kind.maxLines));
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
    // With a length of 4, "abcdefghij" becomes "abcd", "efgh" and "ij". Nothing is copied until
    // the first break is needed, so text without long lines is returned as it came.
    QString out;
    bool broken = false;
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        // A line of exactly the maximum length gets no extra break before its line end. A low
        // surrogate stays with its partner, which can make a line one unit longer than the
        // maximum.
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
