// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/handlers.h"

#include "print/printsystem.h"
#include "window/messages.h"
#include "window/printflow.h"

namespace kel {

// Supplies the window's default handlers: one constant empty set, built on first use.
const Handlers &Handlers::real()
{
    static const Handlers None;
    return None;
}

} // namespace kel
