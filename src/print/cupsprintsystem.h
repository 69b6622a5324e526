// SPDX-License-Identifier: GPL-3.0-or-later
// The print system through the CUPS client library: the service named by the
// usual settings (CUPS_SERVER, client.conf; the local service by default).
// Every request goes over a connection of its own whose waits end when the
// call's StopWhen is reached, so a service that hangs cannot hold a call.
// The library is loaded at the first call, not at start; where it cannot be,
// every call answers that the service cannot be reached, and says why.
#pragma once

#include "print/printsystem.h"

#include <memory>

namespace kel {

std::shared_ptr<PrintSystem> makeCupsPrintSystem();
// The same through the library of the given file name (what dlopen takes).
std::shared_ptr<PrintSystem> makeCupsPrintSystem(const QByteArray &library);

} // namespace kel
