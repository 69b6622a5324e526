// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/messagelanguage.h"

#include <QCoreApplication>

namespace kel {

QLocale messageLanguage()
{
    //: The language of this translation, as a locale name ("de", "fr"); keep "en" for English
    const QLocale named(QCoreApplication::translate("kel::Messages", "en"));
    if (named.language() == QLocale::English || named.language() == QLocale::C)
        return QLocale::c();
    return named;
}

QString messageNumber(qint64 value)
{
    QLocale language = messageLanguage();
    language.setNumberOptions({});
    return language.toString(value);
}

} // namespace kel
