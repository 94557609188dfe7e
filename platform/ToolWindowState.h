#pragma once
#include <string>

namespace vosktel::platform {

// The tool window's fields that outlive one event. The window's logic owns them and hands them to
// the services that read or write them.
struct ToolWindowState {
    // The full path of the host's executable; empty when nothing is registered.
    std::wstring AppFullName;
    // Set once a poll cycle has seen the host's main window: only a host seen before can go away.
    bool ijRun = false;
    // The settings pass has run to its end, so what the window holds came from the file.
    bool settingsRead = false;
};

}  // namespace vosktel::platform
