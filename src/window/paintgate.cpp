// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/paintgate.h"

namespace kel {

// takeRequest clears the waiting request and mayDraw uses up the swallow, so a paint calls each
// once, in that order.
bool PaintGate::takeRequest(bool resized)
{
    const bool asked = requested_ || resized;
    requested_ = false;
    return asked;
}

bool PaintGate::mayDraw(bool resized)
{
    if (swallowNext_) {
        swallowNext_ = false;
        on_ = true;
        return resized;
    }
    return on_ || resized;
}

} // namespace kel
