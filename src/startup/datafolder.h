// SPDX-License-Identifier: GPL-3.0-or-later
//
// Where the program's data files are: info.txt, info.prt, kel.hlp and the
// kel.ini a first run reads.
//
// The build tree and a portable copy keep them beside the program. An
// installed copy (cmake --install, the Debian package) has kelvane.installed
// beside the program in PREFIX/lib/kelvane and its data in
// PREFIX/share/kelvane, found relative to the program so that any prefix works.
#pragma once

#include <QByteArray>
#include <QString>

namespace kel {

struct DataFolder
{
    // The folder, as a path QFile and QDir can open. A folder whose name is
    // not valid UTF-8 cannot be spelt in a QString: it is held open and
    // reached as /proc/self/fd/N for as long as the program runs.
    QString path;
    // kelvane.installed stands beside the program: its folders belong to the
    // system, and kel.ini there is only the first run's copy.
    bool installed = false;
};

// The marker file beside an installed program.
constexpr const char *InstalledMarker = "kelvane.installed";

// The data folder of the running program (found once, then remembered). Falls
// back on Qt's idea of the program's folder where /proc cannot tell.
DataFolder findDataFolder();

// The data folder of a program in programDir, given as the bytes of its path.
// For a folder whose name is not UTF-8 each call holds one more descriptor
// open; the program itself asks once, through findDataFolder().
DataFolder dataFolderFor(const QByteArray &programDir);

// The folder of the running program as the bytes of its path; empty when
// /proc/self/exe cannot be read.
QByteArray programFolderBytes();

} // namespace kel
