// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/settingsfile.h"

#include "files/datafile.h"
#include "files/messagelanguage.h"
#include "files/runlock.h"
#include "files/wholefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QTemporaryFile>

#include <string_view>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

namespace {

constexpr int TemporaryRandomLength = 6;

QString temporaryPrefix()
{
    return QString::fromLatin1(SettingsFile::FileName) + QStringLiteral(".save-");
}

QString translated(const char *source)
{
    return QCoreApplication::translate("kel::SettingsFile", source);
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString errorText(int error)
{
    return qt_error_string(error);
}

// A date inside a translated sentence, in the translation's words and order.
QString messageDate(const CalendarDate &d)
{
    const QLocale language = messageLanguage();
    if (language.language() == QLocale::English || language.language() == QLocale::C)
        return QString::fromStdString(dateText(d));
    return QCoreApplication::translate("kel::DateTexts", "%1 %2, %3",
                                       "A long date: %1 the month's name, %2 the day, %3 the year")
            .arg(language.monthName(d.month, QLocale::LongFormat), QString::number(d.day),
                 QString::number(d.year));
}

QString defaultsUsed()
{
    //: %1 is the date used when kel.ini gives none
    return translated(
                   QT_TRANSLATE_NOOP("kel::SettingsFile",
                                     "%1 is used as the birth date, and the recent list is empty."))
            .arg(messageDate(DefaultBirthDate));
}

QString readerText(const char *source)
{
    return QCoreApplication::translate("kel::SettingsReader", source);
}

// What the reader found, in the language of the other messages. The fields
// and records are quoted as the file holds them, so they are not regrouped.
QString problemSentence(const SettingsProblem &p)
{
    using Kind = SettingsProblem::Kind;
    const QString defaultDate = messageDate(DefaultBirthDate);
    const QString field = QString::fromStdString(p.field);
    const QString record = QString::fromStdString(p.record);
    switch (p.kind) {
    case Kind::NoDates:
        //: %1 is the date used instead
        return readerText(
                       QT_TRANSLATE_NOOP("kel::SettingsReader",
                                         "kel.ini holds no dates; %1 is used as the birth date."))
                .arg(defaultDate);
    case Kind::BirthIncomplete:
        //: %1 is the date used instead
        return readerText(QT_TRANSLATE_NOOP("kel::SettingsReader",
                                            "kel.ini ends before the birth date is complete; %1 "
                                            "is used instead, and the recent list is empty."))
                .arg(defaultDate);
    case Kind::BirthNotNumber:
        //: %1 is the text found in the file, %2 the date used instead
        return readerText(QT_TRANSLATE_NOOP("kel::SettingsReader",
                                            "The birth date in kel.ini holds \"%1\", which is not "
                                            "a number; %2 is used instead."))
                .arg(field, defaultDate);
    case Kind::BirthOutOfRange:
        //: %1 is the number found in the file, %2 the date used instead
        return readerText(QT_TRANSLATE_NOOP("kel::SettingsReader",
                                            "The birth date in kel.ini holds %1, which is out of "
                                            "range for a date; %2 is used instead."))
                .arg(field, defaultDate);
    case Kind::BirthOutsideYears:
        //: %1 is the date as in the file (month/day/year), %2 and %3 the years, %4 the date used instead
        return readerText(QT_TRANSLATE_NOOP("kel::SettingsReader",
                                            "The birth date in kel.ini (%1) is outside the years "
                                            "%2 to %3; %4 is used instead."))
                .arg(record, QString::number(FirstYear), QString::number(LastYear), defaultDate);
    case Kind::BirthNotValid:
        //: %1 is the date as in the file (month/day/year), %2 the date used instead
        return readerText(QT_TRANSLATE_NOOP("kel::SettingsReader",
                                            "The birth date in kel.ini is not a valid date (%1); "
                                            "%2 is used instead."))
                .arg(record, defaultDate);
    case Kind::RecentNotValid: {
        QStringList labels;
        for (const SettingsProblem::Entry &e : p.recent)
            //: An entry of the recent list: %1 its place (1 the most recent), %2 the date as in the file (month/day/year)
            labels << readerText(QT_TRANSLATE_NOOP("kel::SettingsReader", "%1 (%2)"))
                              .arg(messageNumber(e.number), QString::fromStdString(e.record));
        if (labels.size() == 1)
            //: %1 is the entry: its place and the date as in the file
            return readerText(QT_TRANSLATE_NOOP("kel::SettingsReader",
                                                "Recent birth date %1 in kel.ini is not a valid "
                                                "date and is left out."))
                    .arg(labels.first());
        //: %1 lists the entries: their places and the dates as in the file
        return readerText(QT_TRANSLATE_NOOP("kel::SettingsReader",
                                            "Recent birth dates %1 in kel.ini are not valid dates "
                                            "and are left out."))
                .arg(messageLanguage().createSeparatedList(labels));
    }
    case Kind::EndsEarly:
        //: %1 is how many of the numbers the file holds
        return readerText(QT_TRANSLATE_NOOP("kel::SettingsReader",
                                            "kel.ini ends after %1 of its 15 numbers; the missing "
                                            "recent birth dates are left empty."))
                .arg(messageNumber(p.numbersRead));
    case Kind::MoreText:
        return readerText(QT_TRANSLATE_NOOP("kel::SettingsReader",
                                            "kel.ini holds more than its five dates; the rest of "
                                            "the file is ignored."));
    }
    return {};
}

QString problemNotice(const SettingsReadResult &read)
{
    // English is the reader's own text, which the fuzzer checks as well.
    const QLocale language = messageLanguage();
    if (language.language() == QLocale::English || language.language() == QLocale::C)
        return QString::fromStdString(read.problem);
    QStringList sentences;
    for (const SettingsProblem &p : read.problems)
        sentences << problemSentence(p);
    return sentences.join(QLatin1Char(' '));
}

bool dirIsWritable(const QString &dir)
{
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    // Permission bits and ACLs do not tell the whole story (read-only mounts,
    // root); only a real file settles it. The probe is removed when it goes.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".kel-write-test-XXXXXX")));
    return probe.open();
}

QString kindOf(mode_t mode)
{
    if (S_ISLNK(mode))
        //: What stands where kel.ini should be: "... is a symbolic link, not an ordinary file"
        return translated(QT_TRANSLATE_NOOP("kel::SettingsFile", "a symbolic link"));
    if (S_ISDIR(mode))
        return translated(QT_TRANSLATE_NOOP("kel::SettingsFile", "a folder"));
    if (S_ISFIFO(mode))
        return translated(QT_TRANSLATE_NOOP("kel::SettingsFile", "a FIFO"));
    if (S_ISSOCK(mode))
        return translated(QT_TRANSLATE_NOOP("kel::SettingsFile", "a socket"));
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return translated(QT_TRANSLATE_NOOP("kel::SettingsFile", "a device"));
    return translated(QT_TRANSLATE_NOOP("kel::SettingsFile", "something else"));
}

// Whether a save may replace what stands at path: nothing at all, or an
// ordinary file (not a link to one) that this process can read and write.
struct Replaceable
{
    using Why = SettingsFile::Why; // never FolderNotWritable
    Why why = Why::None;
    QString text;                    // why not, as a sentence naming the file
    std::optional<struct stat> file; // the ordinary file found there, if any
};

Replaceable checkReplaceable(const QString &path)
{
    Replaceable r;
    const QByteArray native = QFile::encodeName(path);
    struct stat st
    { };
    if (::lstat(native.constData(), &st) != 0) {
        if (errno == ENOENT)
            return r;
        r.why = Replaceable::Why::Unreadable;
        //: %1 is the file, %2 the system's reason
        r.text = translated(QT_TRANSLATE_NOOP("kel::SettingsFile",
                                              "%1 cannot be read (%2) and is left untouched."))
                         .arg(shownPath(path), errorText(errno));
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.why = Replaceable::Why::NotOrdinary;
        //: %1 is the file, %2 what it is ("a symbolic link", "a folder"...)
        r.text = translated(QT_TRANSLATE_NOOP(
                                    "kel::SettingsFile",
                                    "%1 is %2, not an ordinary file, and is left untouched."))
                         .arg(shownPath(path), kindOf(st.st_mode));
        return r;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        r.why = Replaceable::Why::Unreadable;
        r.text = translated(QT_TRANSLATE_NOOP("kel::SettingsFile",
                                              "%1 cannot be read (%2) and is left untouched."))
                         .arg(shownPath(path), errorText(errno));
        return r;
    }
    ::close(fd);
    if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0) {
        r.why = Replaceable::Why::ReadOnly;
        r.text = translated(QT_TRANSLATE_NOOP("kel::SettingsFile",
                                              "%1 is read-only and is left as it is."))
                         .arg(shownPath(path));
        return r;
    }
    r.file = st;
    return r;
}

// Creates the missing folders of dir, each private to the user (0700).
Result makePrivateFolder(const QString &dir)
{
    const QString clean = QDir::cleanPath(QDir(dir).absolutePath());
    QStringList missing;
    QString at = clean;
    while (!QFileInfo::exists(at)) {
        missing.prepend(at);
        const QString up = QFileInfo(at).path();
        if (up == at)
            break;
        at = up;
    }
    for (const QString &folder : missing) {
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return Result::failed(errorText(errno));
    }
    if (!QFileInfo(clean).isDir())
        //: Why a folder could not be made: something else stands there
        return Result::failed(translated(QT_TRANSLATE_NOOP("kel::SettingsFile", "not a folder")));
    // A folder of the user's own that was made open to others (by hand, an
    // older copy, a backup tool) is made private as well; a link in its
    // place, and a folder of another user's (root saving a user's copy),
    // are left as they are. The folders above it are not the program's.
    const int fd = ::open(QFile::encodeName(clean).constData(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
        ::fchmod(fd, st.st_mode & 07700);
    if (fd >= 0)
        ::close(fd);
    return Result::done();
}

// The name of a save's temporary file: kel.ini.save- and six letters or digits.
bool isTemporaryName(const QString &fileName)
{
    const QString prefix = temporaryPrefix();
    if (fileName.size() != prefix.size() + TemporaryRandomLength || !fileName.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < fileName.size(); ++i) {
        const QChar c = fileName[i];
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
              || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))))
            return false;
    }
    return true;
}

// Another run writing its temporary file holds a lock on it; one that ended
// before its rename holds none. Only ordinary files of the program's own
// pattern are looked at.
void removeStaleTemporaries(const QString &dir)
{
    const QDir d(dir);
    const QStringList names = d.entryList({temporaryPrefix() + QLatin1Char('*')},
                                          QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isTemporaryName(name))
            continue;
        const QByteArray path = QFile::encodeName(d.filePath(name));
        struct stat before
        { };
        if (::lstat(path.constData(), &before) != 0 || !S_ISREG(before.st_mode))
            continue;
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened
        { };
        if (::fstat(fd, &opened) == 0 && opened.st_ino == before.st_ino
            && opened.st_dev == before.st_dev && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

// Writes bytes to a new file beside path and renames it over path, never
// through a link. A private file, and any new one, is 0600; otherwise the old
// file's mode is kept.
Result writeReplacing(const QString &path, const QByteArray &bytes,
                      const std::optional<struct stat> &old, bool privateFile,
                      const SettingsFile::SaveFault &fault)
{
    removeStaleTemporaries(QFileInfo(path).absolutePath());
    WholeFileRules rules;
    rules.followLinks = false;
    if (privateFile || !old)
        rules.mode = 0600;
    rules.readBack = true;
    rules.temporaryPrefix = temporaryPrefix();
    if (fault)
        rules.fault = [path, &fault](SaveStep step) { return fault(step, path); };
    WholeFile file(path, rules);
    if (file.open() && file.write(bytes) && file.commit())
        return Result::done();
    return Result::failed(file.error());
}

} // namespace

QString SettingsFile::defaultUserFolder()
{
    const QString app = QCoreApplication::applicationName();
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg + QLatin1Char('/') + app);
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || !QDir::isAbsolutePath(home))
        return {};
    const QString clean = QDir::cleanPath(home);
    if (clean == QLatin1String("/") || !QFileInfo(clean).isDir())
        return {};
    return clean + QStringLiteral("/.config/") + app;
}

SettingsFile::SettingsFile(const QString &programDir, const QString &userConfigDir)
    : programDir_(programDir.isEmpty() ? QString() : QDir::cleanPath(programDir)),
      userDir_(userConfigDir.isEmpty() ? QString() : QDir::cleanPath(userConfigDir))
{ }

SettingsFile::~SettingsFile() = default;

void SettingsFile::setProgramDirWritableForTest(std::optional<bool> writable)
{
    writableOverride_ = writable;
    notProgramCopy_.reset();
}

QString SettingsFile::programFilePath() const
{
    return QDir(programDir_).filePath(QString::fromLatin1(FileName));
}

QString SettingsFile::userFilePath() const
{
    if (userDir_.isEmpty())
        return {};
    return QDir(userDir_).filePath(QString::fromLatin1(FileName));
}

bool SettingsFile::programDirWritable() const
{
    if (writableOverride_)
        return *writableOverride_;
    // Decided once, so that a run reads and writes the same copy.
    if (!writableFound_)
        writableFound_ = dirIsWritable(programDir_);
    return *writableFound_;
}

void SettingsFile::decidePlace() const
{
    if (notProgramCopy_)
        return;
    if (!programDirWritable()) {
        notProgramCopy_ = Why::FolderNotWritable;
        notProgramCopyText_ =
                translated(QT_TRANSLATE_NOOP("kel::SettingsFile",
                                             "The program folder %1 is not writable."))
                        .arg(shownPath(programDir_));
        return;
    }
    const Replaceable r = checkReplaceable(programFilePath());
    notProgramCopyText_ = r.text;
    notProgramCopy_ = r.why;
}

bool SettingsFile::usesProgramCopy() const
{
    decidePlace();
    return *notProgramCopy_ == Why::None;
}

QString SettingsFile::userFolderMissing() const
{
    return translated(QT_TRANSLATE_NOOP(
            "kel::SettingsFile",
            "No folder for your own settings is known (HOME is not set, or names no "
            "folder of its own)."));
}

SettingsFile::Loaded SettingsFile::load()
{
    const QString program = programFilePath();
    const QString user = userFilePath();
    const bool userExists = !user.isEmpty() && QFileInfo::exists(user);
    readPath_ = usesProgramCopy() || !userExists ? program : user;

    Loaded loaded;
    loaded.record.birth = DefaultBirthDate;
    const QString shown = shownPath(readPath_);
    // Read by the reader of every data file: ordinary files only, opened
    // without waiting, and no more than the start of a file far too large.
    bool tooLarge = false;
    const DataFileBytes read = readDataFileStart(readPath_, SettingsText, &tooLarge);
    if (!read.result) {
        loaded.message = read.result.error() + QLatin1Char(' ') + defaultsUsed();
    } else {
        const QByteArray &bytes = read.bytes;
        const SettingsReadResult parsed = parseSettings(
                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        loaded.record = parsed.record;
        QString problem = problemNotice(parsed);
        if (tooLarge) {
            problem += (problem.isEmpty() ? QString() : QStringLiteral(" "))
                    + translated(QT_TRANSLATE_NOOP(
                            "kel::SettingsFile",
                            "The file is far larger than a settings file; only its "
                            "beginning was read."));
        }
        if (!problem.isEmpty())
            loaded.message =
                    translated(
                            QT_TRANSLATE_NOOP("kel::SettingsFile",
                                              "There is a problem with the settings file %1.\n%2"))
                            .arg(shown, problem);
    }

    // Said once: when the program's kel.ini is a link or another special
    // file, or cannot be read, while the user's copy does not exist yet. A
    // read-only kel.ini or folder is the user's or the system's choice and
    // needs no word.
    if (!usesProgramCopy() && readPath_ == program && !user.isEmpty()
        && (*notProgramCopy_ == Why::NotOrdinary || *notProgramCopy_ == Why::Unreadable)) {
        //: %1 is a sentence saying why kel.ini beside the program is not used, %2 the file used instead
        const QString note = translated(QT_TRANSLATE_NOOP("kel::SettingsFile",
                                                          "%1 Your dates are saved to %2 instead."))
                                     .arg(notProgramCopyText_, shownPath(user));
        loaded.message =
                loaded.message.isEmpty() ? note : loaded.message + QLatin1Char('\n') + note;
    }
    return loaded;
}

Result SettingsFile::save(const SettingsRecord &record)
{
    const std::string text = formatSettings(record);
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    writePath_.clear();
    QStringList failures;
    const QString program = programFilePath();
    const QString user = userFilePath();

    // What the user is told when the dates go to their own folder although
    // this run keeps them beside the program.
    QString movedNotice;
    if (usesProgramCopy()) {
        const Replaceable now = checkReplaceable(program);
        if (now.why == Replaceable::Why::None) {
            const Result written = writeReplacing(program, bytes, now.file, false, saveFault_);
            if (written) {
                writePath_ = program;
                return Result::done();
            }
            const QString &why = written.error();
            //: %1 is the file, %2 the reason
            failures << translated(
                                QT_TRANSLATE_NOOP("kel::SettingsFile",
                                                  "%1 could not be written (%2); it is as it was."))
                                .arg(shownPath(program), why);
            //: %1 the file beside the program, %2 the reason, %3 the file in the user's folder
            movedNotice =
                    translated(QT_TRANSLATE_NOOP(
                                       "kel::SettingsFile",
                                       "The birth date and the recent birth dates could not be "
                                       "saved to %1 (%2); "
                                       "that file is as it was.\nThey were saved to %3 instead. "
                                       "The next start of "
                                       "this copy of Kelvane reads %1 again."))
                            .arg(shownPath(program), why, shownPath(user));
        } else {
            // Something took the file's place while the program ran.
            failures << now.text;
            //: %1 is a sentence saying why kel.ini beside the program was not written, %2 the file written instead
            movedNotice =
                    translated(QT_TRANSLATE_NOOP(
                                       "kel::SettingsFile",
                                       "%1\nThe birth date and the recent birth dates were saved "
                                       "to %2, which the "
                                       "next start reads."))
                            .arg(now.text, shownPath(user));
        }
    } else {
        failures << notProgramCopyText_;
    }

    // The user folder is the place of a read-only install, a special file in
    // the program folder's kel.ini, and the fallback of a failed write there.
    if (user.isEmpty()) {
        failures << userFolderMissing();
    } else if (const Result folder = makePrivateFolder(userDir_); !folder) {
        failures << translated(QT_TRANSLATE_NOOP("kel::SettingsFile",
                                                 "The folder %1 could not be created (%2)."))
                            .arg(shownPath(userDir_), folder.error());
    } else if (const Replaceable r = checkReplaceable(user); r.why != Replaceable::Why::None) {
        failures << r.text;
    } else if (const Result written = writeReplacing(user, bytes, r.file, true, saveFault_);
               !written) {
        failures << translated(
                            QT_TRANSLATE_NOOP("kel::SettingsFile", "%1 could not be written (%2)."))
                            .arg(shownPath(user), written.error());
    } else {
        writePath_ = user;
        return movedNotice.isEmpty() ? Result::done() : Result::doneWithNotice(movedNotice);
    }

    return Result::failed(
            translated(QT_TRANSLATE_NOOP(
                    "kel::SettingsFile",
                    "The birth date and the recent birth dates could not be saved.\n"))
            + failures.join(QLatin1Char('\n')));
}

Result SettingsFile::lockForThisRun()
{
    unlock();
    const bool beside = usesProgramCopy();
    const QString folder = beside ? programDir_ : userDir_;
    if (folder.isEmpty())
        return Result::done();
    if (!beside && !makePrivateFolder(folder))
        return Result::done();
    const QString lockPath =
            QDir(folder).filePath(QString::fromLatin1(FileName) + QStringLiteral(".lock"));
    auto lock = std::make_unique<RunLock>();
    const RunLock::Result result = lock->lock(lockPath);
    if (result == RunLock::Result::Locked) {
        lock_ = std::move(lock);
        return Result::done();
    }
    if (result != RunLock::Result::HeldElsewhere)
        return Result::done();
    //: %1 is the settings file
    return Result::failed(
            translated(QT_TRANSLATE_NOOP(
                               "kel::SettingsFile",
                               "Another copy of Kelvane is running with the same settings file, "
                               "%1.\nThe birth date "
                               "and the recent birth dates of this copy are kept only if it is "
                               "closed last."))
                    .arg(shownPath(beside ? programFilePath() : userFilePath())));
}

void SettingsFile::unlock()
{
    lock_.reset();
}

} // namespace kel
