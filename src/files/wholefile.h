// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a file so that it is either there whole or not changed at all: a
// printout saved as a PDF on a nearly full disk must not be left cut off and
// called saved.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace kel {

// A new file being written beside the one it will replace. Nothing is at the
// target until commit() has checked every write, the flush to disk and the
// close, and renamed the new file into place.
class WholeFile
{
public:
    explicit WholeFile(QString target);
    ~WholeFile(); // a file not committed is removed
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    // Makes the new file beside the target; false when its folder does not
    // take one (missing, not writable), error() then says why.
    bool open();
    // Writes all of bytes (after open()); a failed write is kept for commit.
    bool write(QByteArrayView bytes);
    // Flushes, closes and renames over the target. On any failure the new
    // file is removed, the target is left as it was, and false is returned.
    bool commit();

    // Why it failed, as the system says it ("No space left on device").
    QString error() const { return error_; }
    // Whether part of the file had been written (and was then removed).
    bool removedIncomplete() const { return removedIncomplete_; }
    const QString &target() const { return target_; }

private:
    void fail(int errorNumber);
    void discard();

    QString target_;
    QString temporary_;
    int fd_ = -1;
    bool wrote_ = false; // some bytes reached the new file
    bool failed_ = false;
    bool removedIncomplete_ = false;
    QString error_;
};

// The whole save in one call: open, write, commit. On failure *error is a
// sentence naming the file as `kind` ("PDF file") and saying why.
bool saveWholeFile(const QString &target, QByteArrayView bytes, const QString &kind, QString *error);

// "The <kind> "<target>" could not be written: <why>." and, where part of it
// had been written, that the incomplete file was removed.
QString wholeFileError(const WholeFile &file, const QString &kind);

} // namespace kel
