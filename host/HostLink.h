#pragma once
#include <string_view>

#include "platform/Automation.h"
#include "platform/WindowLookup.h"

namespace vosktel::host {

inline constexpr std::wstring_view HostProgId = L"BricscadApp.AcadApplication";
inline constexpr std::wstring_view HostMainWindowClass = L"BricscadMainWindow";
inline constexpr std::wstring_view CommandLineTitle = L"コマンドライン";

// The host as the tool reaches it: its running automation object and its main window.
// Nothing is cached: every call asks the platform afresh.
class HostLink {
public:
    HostLink(platform::Automation& automation, platform::WindowLookup& windows)
        : automation_(automation), windows_(windows) {}

    // True when the host's automation object is running. Raises only when HostProgId is not registered.
    bool IsHostRunning();
    // The running host's application object; raises when any step fails.
    platform::AutoObjectPtr GetHostApplication();
    // The host's top-level main window, or 0.
    platform::WindowHandle FindHostMainWindow();

private:
    platform::Automation& automation_;
    platform::WindowLookup& windows_;
};

}  // namespace vosktel::host
