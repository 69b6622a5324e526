// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of every file the program saves (kel.ini, chart pictures,
// printouts as PDF): a file is either there whole or not changed at all. A
// printout saved on a nearly full disk must not be left cut off and called
// saved.
//
// The new file is written beside the file it replaces and renamed over it
// once every write, the flush to disk and the close worked. A name the user
// chose that is a symbolic link is saved in place of the link's target, as
// editors do, and the link stays; a folder, FIFO, device or socket is refused
// unopened. A replaced file keeps its mode, and its owner where the process
// may give it one (root saving over a user's file leaves it the user's).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

#include "files/result.h"

namespace kel {

// The steps of a save, for tests that make one of them fail.
enum class SaveStep { Create, Write, Flush, ReadBack, Rename };

struct WholeFileRules
{
    // A link at the target: its target is written (files the user names), or
    // the save is refused (the program's own files, which never go through one).
    bool followLinks = true;
    // Set: the saved file always has this mode (a private file). Unset: a
    // replaced file keeps its own, a new one gets 0666 less the umask.
    int mode = -1;
    // The new file is read back and compared before it takes the old one's place.
    bool readBack = false;
    // The temporary file's name: prefix, six letters or digits, suffix. An
    // empty prefix gives "." and the target's name and "." (cut short where
    // the whole would not fit the file system's limit on names), with ".part".
    QString temporaryPrefix;
    QString temporarySuffix;
    // Tests: an errno value to fail the step with, or 0 to let it run.
    std::function<int(SaveStep step)> fault;
};

// A new file being written for a target. Nothing is at the target until
// commit() has checked every write, the flush to disk and the close, and
// renamed the new file into place.
class WholeFile
{
public:
    explicit WholeFile(QString target, WholeFileRules rules = {});
    ~WholeFile(); // a file not committed is removed
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    // Finds what the target is, and makes the new file beside the file that
    // will be replaced; false when the target may not be replaced or its
    // folder takes no new file, error() then says why.
    bool open();
    // Writes all of bytes (after open()); a failed write is kept for commit.
    bool write(QByteArrayView bytes);
    // Flushes, closes and renames over the target. On any failure the new
    // file is removed, the target is left as it was, and false is returned.
    bool commit();

    // Why it failed, as the system says it ("No space left on device"), or
    // what the target is when that is why ("a FIFO, not an ordinary file").
    QString error() const { return error_; }
    // Whether part of the file had been written (and was then removed).
    bool removedIncomplete() const { return removedIncomplete_; }
    const QString &target() const { return target_; }

private:
    bool resolveTarget();
    void fail(int errorNumber);
    void failWith(const QString &why);
    int faultAt(SaveStep step) const { return rules_.fault ? rules_.fault(step) : 0; }
    bool readsBackAs(const QByteArray &written);
    // The steps of commit(), in order; each that can fail says why first.
    void keepOwnerAndMode();
    bool flushToDisk();
    bool checkReadBack();
    bool takeFinalPlace();
    void syncFolder();
    void discard();

    QString target_;
    WholeFileRules rules_;
    QString final_;
    QByteArray temporary_;
    QByteArray written_; // kept only to read back
    int fd_ = -1;
    bool replacing_ = false; // an ordinary file stands at the final path
    unsigned oldUid_ = 0, oldGid_ = 0, oldMode_ = 0;
    bool wrote_ = false; // some bytes reached the new file
    bool failed_ = false;
    bool removedIncomplete_ = false;
    QString error_;
};

// The whole save in one call: open, write, commit. The error is a sentence
// naming the file as `kind` ("PDF file") and saying why.
Result saveWholeFile(const QString &target, QByteArrayView bytes, const QString &kind,
                     const WholeFileRules &rules = {});

// "The <kind> "<target>" could not be written: <why>." and, where part of it
// had been written, that the incomplete file was removed.
QString wholeFileError(const WholeFile &file, const QString &kind);

} // namespace kel
