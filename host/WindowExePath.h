#pragma once
#include <string>

#include "platform/Processes.h"
#include "platform/WindowLookup.h"

namespace vosktel::host {

// The file of the module that registered the window's class, read from the process that owns the
// window; empty when the handle is not a window or the path cannot be read.
std::wstring GetWindowExePath(platform::WindowLookup& windows, platform::Processes& processes,
                              platform::WindowHandle window);

}  // namespace vosktel::host
