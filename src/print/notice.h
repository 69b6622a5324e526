// SPDX-License-Identifier: GPL-3.0-or-later
// The publisher's notice that follows the product name on every printout.
#pragma once

namespace kel {

constexpr const char *ProductName = "KELVANE";
constexpr const char *PublisherNotice = "Biorhythm charts - (c) 2026 The Kelvane developers";

} // namespace kel
