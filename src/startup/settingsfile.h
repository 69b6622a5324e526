// Where kel.ini lives and how it is read and written.
//
// A portable install (and the build tree) keeps kel.ini beside the program.
// When the program's folder cannot be written, as in a system-wide install,
// the file lives in the user's configuration folder instead; until the first
// save there, the copy installed beside the program is read.
#pragma once

#include <QString>

#include <optional>

#include "startup/settings.h"

namespace kel {

class SettingsFile {
public:
    static constexpr const char* FileName = "kel.ini";

    // userConfigDir is normally QStandardPaths::writableLocation(AppConfigLocation);
    // it need not exist yet.
    SettingsFile(QString programDir, QString userConfigDir);

    // Whether the program folder counts as writable. Left unset, it is found out
    // by creating and removing a file there (root ignores permission bits, so
    // tests decide it here instead).
    void setProgramDirWritableForTest(std::optional<bool> writable);

    struct Loaded {
        SettingsRecord record;  // always usable: valid birth date, valid recent dates
        // Empty when the file was fine; otherwise a message for the user naming
        // the file and saying what is used instead.
        QString message;
    };
    Loaded load();

    // Replaces kel.ini whole (a crash while writing leaves the old file).
    // False, with a message for the user, only when it could be written nowhere.
    bool save(const SettingsRecord& record, QString* errorMessage);

    QString readPath() const { return readPath_; }    // the file load() read or tried
    QString writePath() const { return writePath_; }  // where save() last wrote; empty if it failed

    QString programFilePath() const;
    QString userFilePath() const;  // empty when no user folder is known
    bool programDirWritable() const;

private:
    QString programDir_;
    QString userDir_;
    std::optional<bool> writableOverride_;
    mutable std::optional<bool> writableFound_;
    QString readPath_;
    QString writePath_;
};

}  // namespace kel
