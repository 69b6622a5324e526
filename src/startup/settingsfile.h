// SPDX-License-Identifier: GPL-3.0-or-later
// Where kel.ini lives and how it is read and written.
//
// The program's own kel.ini decides the place, once a run. Where it can be
// replaced (an ordinary file this run can read and write, in a writable folder,
// or no file at all in a writable folder), kel.ini is read and written there and
// the user's copy is ignored: a portable copy and the build tree keep their
// settings beside the program. Where it cannot (an installed copy, a read-only
// folder or file, a link or other special file in its place), the user's copy
// is read when there is one, else the program's, and the user's copy is written.
//
// A save replaces only an ordinary file it could read, or creates one where
// nothing stands; it never writes through a link. It counts as done only when
// every write, the flush to disk and the rename worked and the new file reads
// back as written; otherwise the old file stays as it was. The new file is
// written as kel.ini.save- and six letters or digits beside the old one; a save
// removes such files left by a run that ended before its rename.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "files/result.h"
#include "files/wholefile.h"
#include "startup/settings.h"

namespace kel {

class RunLock;

class SettingsFile
{
public:
    static constexpr const char *FileName = "kel.ini";

    // The user's settings folder: $XDG_CONFIG_HOME/<application name> when that
    // is an absolute path, else $HOME/.config/<application name>. Empty when
    // neither names a usable folder (HOME unset, empty, relative, not a folder,
    // or the root of the file system), so that nothing is written at the root.
    static QString defaultUserFolder();

    // userConfigDir is normally defaultUserFolder(); it need not exist yet. The
    // folder is made private (0700) when the program creates it, and the user's
    // kel.ini is always written 0600.
    SettingsFile(const QString &programDir, const QString &userConfigDir);
    ~SettingsFile();

    // Whether the program folder counts as writable. Left unset, it is found out
    // by creating and removing a file there (root ignores permission bits, so
    // tests decide it here instead). An installed copy sets it to false.
    void setProgramDirWritableForTest(std::optional<bool> writable);

    struct Loaded
    {
        SettingsRecord record; // always usable: valid birth date, valid recent dates
        // Empty when there is nothing to tell; otherwise a message for the user
        // naming the file and saying what was wrong and what is used instead,
        // or where the dates will be saved when the program's kel.ini is left
        // alone because it is no ordinary file or cannot be read.
        QString message;
    };
    Loaded load();

    // Replaces the settings file whole. Failed, with a message for the user,
    // only when the dates could be saved nowhere. Done with a notice when they
    // went elsewhere than this run keeps them: it says where and why.
    Result save(const SettingsRecord &record);

    // Claims the settings for this run with a lock file beside them,
    // kel.ini.lock (RunLock: held by the system for the life of the process,
    // private, holding only the process number). Failed, with a notice for the
    // user, when another copy of the program holds it; a lock left by a copy
    // that ended without releasing it is taken over. Where no lock can be made
    // (a FIFO, device, folder or link in its place, no locking there), the run
    // goes on unlocked.
    Result lockForThisRun();
    void unlock();

    QString readPath() const { return readPath_; }   // the file load() read or tried
    QString writePath() const { return writePath_; } // where save() last wrote; empty if it failed

    QString programFilePath() const;
    QString userFilePath() const; // empty when no user folder is known
    bool programDirWritable() const;
    // True when this run keeps its settings in the program folder's kel.ini.
    bool usesProgramCopy() const;

    // The steps of a save, for tests that make one fail. The fault returns an
    // errno value to fail that step with, or 0 to let it run; none lets every
    // step run.
    using SaveStep = kel::SaveStep;
    using SaveFault = std::function<int(SaveStep step, const QString &finalPath)>;
    void setSaveFault(SaveFault fault) { saveFault_ = std::move(fault); }

    // Why a kel.ini is not one this run keeps its settings in; None when it is.
    enum class Why { None, FolderNotWritable, ReadOnly, Unreadable, NotOrdinary };

private:
    void decidePlace() const;
    QString userFolderMissing() const;

    QString programDir_;
    QString userDir_;
    std::optional<bool> writableOverride_;
    mutable std::optional<bool> writableFound_;
    // Why the program's kel.ini is not where this run keeps its settings, and
    // that in words; decided once.
    mutable std::optional<Why> notProgramCopy_;
    mutable QString notProgramCopyText_;
    QString readPath_;
    QString writePath_;
    SaveFault saveFault_;
    std::unique_ptr<RunLock> lock_;
};

} // namespace kel
