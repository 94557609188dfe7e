#pragma once
#include <string>
#include <string_view>

#include "host/HostLink.h"
#include "platform/Platform.h"
#include "platform/ToolWindowView.h"

namespace vosktel::host {

inline constexpr std::wstring_view NotRegisteredMessage =
    L"BricsCAD が登録されていません、\nBricsCAD が起動中に[登録]ボタンをクリックして下さい．";

// Starting the host from AppFullName, and "ACT": bringing a running host's main window to the front.
class Launcher {
public:
    Launcher(platform::Platform& platform, HostLink& host, platform::ToolWindowView& view,
             const std::wstring& appFullName);

    // True when AppFullName named an existing file and the shell was asked to open it.
    bool LaunchHost();
    // Restores and fronts the host's main window, or starts the host; tells the user when nothing
    // is registered.
    void FrontOrLaunchHost();

private:
    platform::Platform& platform_;
    HostLink& host_;
    platform::ToolWindowView& view_;
    const std::wstring& appFullName_;
};

}  // namespace vosktel::host
