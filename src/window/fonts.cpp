// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/fonts.h"

#include <QHash>
#include <utility>

namespace kel {

QFont layoutFont(const QString &family, QFont::StyleHint hint)
{
    // The window is made and drawn on the GUI thread alone.
    static QHash<std::pair<QString, int>, QFont> made;
    const std::pair<QString, int> key {family, static_cast<int>(hint)};
    if (const auto it = made.constFind(key); it != made.constEnd())
        return *it;
    QFont f;
    f.setFamilies({family});
    f.setStyleHint(hint);
    return *made.insert(key, f);
}

} // namespace kel
