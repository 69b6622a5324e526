// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/eightbittext.h"

#include <QStringDecoder>

namespace kel {

// Decodes the input as UTF-8 and, if any of it is invalid, drops that result and rereads every
// byte as Latin-1.
QString decodeEightBitText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes.data(), bytes.size());
    return text;
}

} // namespace kel
