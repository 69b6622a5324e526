// SPDX-License-Identifier: GPL-3.0-or-later
//
// The program's data files (info.txt, info.prt, kel.hlp, kel.ini) and the
// files a help page refers to are read by this one reader. It reads only
// ordinary files, never more of them than a limit far above any real content,
// and decodes their 8-bit text; whatever stops it is told in one sentence that
// names the file.
#pragma once

#include <QByteArray>
#include <QString>

#include "files/result.h"

namespace kel {

inline constexpr qint64 OneMegabyte = qint64 {1024} * 1024;

// What a file is to the user, and how much of it is read.
struct DataFileKind
{
    const char *name;        // what the messages call it: "help file"
    const char *use;         // what the program does with it: "show", "print"
    qint64 maxBytes;         // a larger file is refused unread
    qsizetype maxLineLength; // longer lines are broken into lines of this length; 0 keeps them
    qsizetype maxLines = 0;  // a text of more lines (once broken) is refused; 0: no limit
};

// A line of thousands of characters is no text anyone wrote, and laying out one
// of a million characters takes minutes; broken up, every character is kept.
inline constexpr qsizetype MaxTextLineLength = 4000;

// Far more lines than any information text, far fewer than a megabyte of
// nothing but line ends, which a text box takes seconds and half a gigabyte
// to hold (every line is a block of its own).
inline constexpr qsizetype MaxTextLines = 10000;

inline constexpr DataFileKind InformationText {"information text", "show", OneMegabyte,
                                               MaxTextLineLength, MaxTextLines};
inline constexpr DataFileKind InformationPrintout {"information file", "print", OneMegabyte,
                                                   MaxTextLineLength, MaxTextLines};
inline constexpr DataFileKind HelpFile {"help file", "show", 4 * OneMegabyte, 0};
inline constexpr DataFileKind HelpPage {"help page", "show", 4 * OneMegabyte, 0};
inline constexpr DataFileKind HelpPicture {"picture", "show", 4 * OneMegabyte, 0};
inline constexpr DataFileKind HelpStyleSheet {"style sheet", "show", OneMegabyte, 0};
// kel.ini is a few dozen bytes; the reader takes no more than its start.
inline constexpr DataFileKind SettingsText {"settings file", "read", qint64 {64} * 1024, 0};

enum class DataFileFault {
    None,
    NotFound, // nothing there, or a link to nothing
    Folder,
    NotOrdinary, // a FIFO, device or socket: reading it could block or never end
    Unreadable,  // the system refused the open or a read
    TooLarge,    // beyond the kind's limit
    Empty,
    NotADocument, // binary data where text is expected
    TooDeep,      // a page nested deeper than any real one
    TooManyLines,
};

// The sentence for the user of every fault; empty for None. `detail` is the
// system's reason for Unreadable and the limit for TooDeep and TooManyLines.
QString dataFileFaultText(const DataFileKind &kind, const QString &path, DataFileFault fault,
                          const QString &detail = {});

// What a read gives: the content, or a failed result with the sentence for
// the user and, beside it, which fault it was (None when the read worked).
struct DataFileBytes
{
    QByteArray bytes;
    Result result = Result::done();
    DataFileFault fault = DataFileFault::None;
};

struct DataFileText
{
    QString text;
    Result result = Result::done();
    DataFileFault fault = DataFileFault::None;
};

// The file's bytes. The file type and size are checked before it is opened
// and again on the open file (it may have been replaced in between), and the
// read stops one byte past the limit in case the size lies (as it does for
// files of the kernel).
DataFileBytes readDataFileBytes(const QString &path, const DataFileKind &kind);

// The same for a file of which the beginning is enough: a larger one gives
// its first maxBytes bytes, and *cut is set.
DataFileBytes readDataFileStart(const QString &path, const DataFileKind &kind, bool *cut);

// The file as text: valid UTF-8 as it is, any other 8-bit text one character
// per byte (Latin-1); lines beyond the kind's length broken up; refused when
// it then has more lines than the kind takes.
DataFileText readDataFile(const QString &path, const DataFileKind &kind);

// Breaks every line longer than `maxLength` characters with line feeds into
// lines of that length (a UTF-16 pair is never split). CR, LF and CR LF end lines.
QString breakLongLines(const QString &text, qsizetype maxLength);

// The lines of a text: CR LF, LF and CR end a line, and the last line end
// closes the last line ("a\n" is one line, "" none).
qsizetype countLines(QStringView text);

} // namespace kel
