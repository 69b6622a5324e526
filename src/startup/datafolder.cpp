// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/datafolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The data folder of an installed copy, relative to the program's folder
// (set by the build from the install layout).
#ifndef KEL_INSTALLED_DATA_DIR
#    define KEL_INSTALLED_DATA_DIR "../../share/kelvane"
#endif

namespace kel {

namespace {

// A folder as a path Qt can open. Qt spells file names in UTF-8, so a name
// with other bytes would come back as another name (or none) and every file
// would be looked for elsewhere. Such a folder is opened here and reached
// through its descriptor; the descriptor stays open for the program's life.
QString usablePath(const QByteArray &dir)
{
    const QString decoded = QFile::decodeName(dir);
    if (QFile::encodeName(decoded) == dir)
        return QDir::cleanPath(decoded);
    const int fd = ::open(dir.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened keeps its (misspelt) name, so that a
    // message about a missing file still names about where it was looked for.
    if (fd < 0)
        return QDir::cleanPath(decoded);
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

bool exists(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0;
}

} // namespace

QByteArray programFolderBytes()
{
    QByteArray target(4096, Qt::Uninitialized);
    for (;;) {
        const ssize_t n =
                ::readlink("/proc/self/exe", target.data(), static_cast<size_t>(target.size()));
        if (n < 0)
            return {};
        if (n < target.size()) {
            target.truncate(n);
            break;
        }
        target.resize(target.size() * 2);
    }
    // The folder is everything before the last slash (a program replaced
    // while it runs has " (deleted)" after its own name, not in the folder's).
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0)
        return {};
    return slash == 0 ? QByteArray("/") : target.left(slash);
}

DataFolder dataFolderFor(const QByteArray &programDir)
{
    DataFolder d;
    d.installed = exists(programDir + '/' + InstalledMarker);
    d.path = usablePath(d.installed ? programDir + "/" KEL_INSTALLED_DATA_DIR : programDir);
    return d;
}

DataFolder findDataFolder()
{
    static const DataFolder Found = [] {
        QByteArray dir = programFolderBytes();
        if (dir.isEmpty())
            dir = QFile::encodeName(QCoreApplication::applicationDirPath());
        return dir.isEmpty() ? DataFolder {} : dataFolderFor(dir);
    }();
    return Found;
}

} // namespace kel
