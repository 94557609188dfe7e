#include "host/Launcher.h"

namespace vosktel::host {

Launcher::Launcher(platform::Platform& platform, HostLink& host, platform::ToolWindowView& view,
                   const std::wstring& appFullName)
    : platform_(platform), host_(host), view_(view), appFullName_(appFullName) {}

bool Launcher::LaunchHost() {
    if (!platform_.files.FileExists(appFullName_)) return false;
    platform_.shell.Open(view_.Handle(), appFullName_);
    return true;
}

void Launcher::FrontOrLaunchHost() {
    const auto hostWindow = host_.FindHostMainWindow();
    if (hostWindow != 0) {
        if (platform_.windowControl.IsIconic(hostWindow)) platform_.windowControl.OpenIcon(hostWindow);
        platform_.windowControl.SetForeground(hostWindow);
        return;
    }
    if (!LaunchHost()) platform_.dialogs.ShowMessage(NotRegisteredMessage);
}

}  // namespace vosktel::host
