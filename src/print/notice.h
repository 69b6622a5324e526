// SPDX-License-Identifier: GPL-3.0-or-later
// The publisher's notice that follows the product name on every printout.
#pragma once

#include <QtGlobal>

namespace kel {

constexpr const char *ProductName = "KELVANE";
//: After the product's name at the top of every printout
constexpr const char *PublisherNotice =
        QT_TRANSLATE_NOOP("kel::Printout", "Biorhythm charts - (c) 2026 The Kelvane developers");

} // namespace kel
