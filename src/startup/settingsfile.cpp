#include "startup/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryFile>

#include <string_view>

namespace kel {

namespace {

// kel.ini is a few dozen bytes; anything far larger is not a settings file, and
// reading it whole would only waste memory.
constexpr qint64 MaxSettingsSize = 64 * 1024;

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

QString DefaultsUsed()
{
    return QStringLiteral("%1 is used as the birth date, and the recent list is empty.")
        .arg(QString::fromStdString(DateText(DefaultBirthDate)));
}

bool DirIsWritable(const QString& dir)
{
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) return false;
    // Permission bits and ACLs do not tell the whole story (read-only mounts,
    // root); only a real file settles it. The probe is removed when it goes.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".kel-write-test-XXXXXX")));
    return probe.open();
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* why)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *why = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *why = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *why = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

SettingsFile::SettingsFile(QString programDir, QString userConfigDir)
    : programDir_(programDir.isEmpty() ? QString() : QDir::cleanPath(programDir)),
      userDir_(userConfigDir.isEmpty() ? QString() : QDir::cleanPath(userConfigDir))
{
}

void SettingsFile::setProgramDirWritableForTest(std::optional<bool> writable) { writableOverride_ = writable; }

QString SettingsFile::programFilePath() const { return QDir(programDir_).filePath(QString::fromLatin1(FileName)); }

QString SettingsFile::userFilePath() const
{
    if (userDir_.isEmpty()) return {};
    return QDir(userDir_).filePath(QString::fromLatin1(FileName));
}

bool SettingsFile::programDirWritable() const
{
    if (writableOverride_) return *writableOverride_;
    // Decided once, so that a run reads and writes the same copy.
    if (!writableFound_) writableFound_ = DirIsWritable(programDir_);
    return *writableFound_;
}

SettingsFile::Loaded SettingsFile::load()
{
    // A read-only install reads the user's copy once there is one. A writable
    // program folder keeps its own copy, unless a save had to go to the user
    // folder because the program folder's copy could not be written.
    const QString program = programFilePath();
    const QString user = userFilePath();
    const bool userExists = !user.isEmpty() && QFileInfo::exists(user);
    readPath_ = program;
    if (programDirWritable()) {
        // A save that could not replace the program folder's copy went to the
        // user folder; that newer copy holds the dates of the last run.
        const QFileInfo programInfo(program);
        if (userExists && (!programInfo.isFile() || QFileInfo(user).lastModified() > programInfo.lastModified()))
            readPath_ = user;
    } else if (userExists) {
        readPath_ = user;
    }

    Loaded loaded;
    loaded.record.birth = DefaultBirthDate;
    const QFileInfo info(readPath_);
    const QString shown = Shown(readPath_);
    if (!info.exists()) {
        loaded.message = QStringLiteral("The settings file %1 was not found. %2").arg(shown, DefaultsUsed());
        return loaded;
    }
    if (info.isDir()) {
        loaded.message = QStringLiteral("The settings file %1 is a folder, not a file. %2").arg(shown, DefaultsUsed());
        return loaded;
    }
    if (!info.isFile()) {
        loaded.message =
            QStringLiteral("The settings file %1 is not an ordinary file. %2").arg(shown, DefaultsUsed());
        return loaded;
    }
    QFile file(readPath_);
    const auto unreadable = [&] {
        loaded.message = QStringLiteral("The settings file %1 could not be read (%2). %3")
                             .arg(shown, file.errorString(), DefaultsUsed());
        return loaded;
    };
    if (!file.open(QIODevice::ReadOnly)) return unreadable();
    QByteArray bytes = file.read(MaxSettingsSize + 1);
    if (file.error() != QFileDevice::NoError) return unreadable();
    const bool tooLarge = bytes.size() > MaxSettingsSize;
    if (tooLarge) bytes.truncate(MaxSettingsSize);

    const SettingsReadResult read =
        ParseSettings(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    loaded.record = read.record;
    QString problem = QString::fromStdString(read.problem);
    if (tooLarge) {
        problem += (problem.isEmpty() ? QString() : QStringLiteral(" ")) +
                   QStringLiteral("The file is far larger than a settings file; only its beginning was read.");
    }
    if (!problem.isEmpty()) {
        loaded.message = QStringLiteral("There is a problem with the settings file %1.\n%2").arg(shown, problem);
    }
    return loaded;
}

bool SettingsFile::save(const SettingsRecord& record, QString* errorMessage)
{
    const std::string text = FormatSettings(record);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    writePath_.clear();
    QStringList failures;

    if (programDirWritable()) {
        const QString path = programFilePath();
        QString why;
        if (WriteWhole(path, bytes, &why)) {
            writePath_ = path;
            return true;
        }
        failures << QStringLiteral("%1 could not be written (%2).").arg(Shown(path), why);
    } else {
        failures << QStringLiteral("The program folder %1 is not writable.").arg(Shown(programDir_));
    }

    // The user folder is the fallback both for a read-only install and for a
    // program folder that refused the write.
    const QString user = userFilePath();
    if (user.isEmpty()) {
        failures << QStringLiteral("No folder for the user's settings is known.");
    } else if (!QDir().mkpath(userDir_)) {
        failures << QStringLiteral("The folder %1 could not be created.").arg(Shown(userDir_));
    } else {
        QString why;
        if (WriteWhole(user, bytes, &why)) {
            writePath_ = user;
            return true;
        }
        failures << QStringLiteral("%1 could not be written (%2).").arg(Shown(user), why);
    }

    if (errorMessage) {
        *errorMessage = QStringLiteral("The birth date and the recent birth dates could not be saved.\n") +
                        failures.join(QLatin1Char('\n'));
    }
    return false;
}

}  // namespace kel
