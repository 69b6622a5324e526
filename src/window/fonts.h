// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the window's layout, asked for by the names the layout gives
// them ("Arial", "MS Sans Serif", "Times New Roman", "Comic Sans MS").
#pragma once

#include <QFont>
#include <QString>

namespace kel {

// A font of one of the layout's families with its style hint, made once per
// family and hint and copied from then on. Its family is the layout's name;
// Qt finds the installed family that stands for it through fontconfig's
// fallback search, once per family and style, and keeps what it found, and
// makes one engine per size and weight.
//
// Nothing is looked up here: naming the installed family beside the layout's
// one would need fontconfig asked ahead of Qt, which before Qt has read its
// font list loads fontconfig's configuration once more, and through a font
// at a default size loads an engine and a font file no text is drawn with.
QFont layoutFont(const QString &family, QFont::StyleHint hint = QFont::SansSerif);

} // namespace kel
