#pragma once
#include <string>
#include <string_view>

#include "host/HostLink.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Shell.h"
#include "platform/ToolWindowState.h"
#include "platform/ToolWindowView.h"
#include "platform/WindowControl.h"

namespace vosktel::host {

inline constexpr std::wstring_view NotRegisteredMessage =
    L"BricsCAD が登録されていません、\nBricsCAD が起動中に[登録]ボタンをクリックして下さい．";

// Starting the host from AppFullName, and "ACT": bringing a running host's main window to the front.
class Launcher {
public:
    Launcher(platform::Files& files, platform::Shell& shell, platform::WindowControl& windowControl,
             platform::Dialogs& dialogs, HostLink& host, platform::ToolWindowView& view,
             const platform::ToolWindowState& state);

    // True when AppFullName named an existing file and the shell was asked to open it.
    bool LaunchHost();
    // Restores and fronts the host's main window, or starts the host; tells the user when nothing
    // is registered.
    void FrontOrLaunchHost();

private:
    platform::Files& files_;
    platform::Shell& shell_;
    platform::WindowControl& windowControl_;
    platform::Dialogs& dialogs_;
    HostLink& host_;
    platform::ToolWindowView& view_;
    const platform::ToolWindowState& state_;
};

}  // namespace vosktel::host
