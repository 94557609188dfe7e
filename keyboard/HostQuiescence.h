#pragma once
#include "host/HostLink.h"

namespace vosktel::keyboard {

// Asks the running host whether it is idle (no command in progress). Raises on any automation
// failure; the references it takes are released before it returns.
bool HostIsQuiescent(host::HostLink& host);

}  // namespace vosktel::keyboard
