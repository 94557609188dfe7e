/*
 * A handle that IsWindow rejects gets an empty path without asking the process port for the class
 * module.
 */
#include "host/WindowExePath.h"

namespace vosktel::host {

std::wstring GetWindowExePath(platform::WindowLookup& windows, platform::Processes& processes,
                              platform::WindowHandle window) {
    if (!windows.IsWindow(window)) return {};
    return processes.WindowClassModulePath(window);
}

}  // namespace vosktel::host
