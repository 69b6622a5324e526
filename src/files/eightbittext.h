// SPDX-License-Identifier: GPL-3.0-or-later
// The program's data files and printed lines are plain 8-bit text of no
// declared encoding: UTF-8 where the bytes are valid UTF-8, otherwise one
// character per byte (Latin-1).
#pragma once

#include <QByteArrayView>
#include <QString>

namespace kel {

QString decodeEightBitText(QByteArrayView bytes);

} // namespace kel
