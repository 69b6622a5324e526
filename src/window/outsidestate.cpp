// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/outsidestate.h"

#include <QByteArray>
#include <QSettings>

#include <sys/stat.h>

namespace kel {

void keepToolkitSettingsOut()
{
    // No one can make a folder inside /dev/null, root neither: every save of
    // Qt's user settings fails without a word and every read finds nothing.
    // The program keeps its own settings in kel.ini, without QSettings.
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

bool keepSessionBusFromStarting()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    // Where the D-Bus library looks before it starts a bus of its own.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat st;
    if (!runtime.isEmpty() && ::stat((runtime + "/bus").constData(), &st) == 0
        && S_ISSOCK(st.st_mode))
        return false;
    // An address of no known kind: the library fails at once, without
    // starting anything, and Qt goes on without the bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    return true;
}

} // namespace kel
