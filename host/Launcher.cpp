/*
 * Starts the host by having the shell open AppFullName for the tool window, or brings a running
 * host's main window forward, restoring it first when minimised. FrontOrLaunchHost looks for the
 * window first and launches only when none is found.
 */
#include "host/Launcher.h"

namespace vosktel::host {

Launcher::Launcher(platform::Files& files, platform::Shell& shell, platform::WindowControl& windowControl,
                   platform::Dialogs& dialogs, HostLink& host, platform::ToolWindowView& view,
                   const platform::ToolWindowState& state)
    : files_(files),
      shell_(shell),
      windowControl_(windowControl),
      dialogs_(dialogs),
      host_(host),
      view_(view),
      state_(state) {}

bool Launcher::LaunchHost() {
    // A missing file fails without calling the shell, which FrontOrLaunchHost reports as the
    // not-registered message.
    if (!files_.FileExists(state_.AppFullName)) return false;
    shell_.Open(view_.Handle(), state_.AppFullName);
    return true;
}

void Launcher::FrontOrLaunchHost() {
    const auto hostWindow = host_.FindHostMainWindow();
    if (hostWindow != 0) {
        // A minimised window is restored before it is put in front.
        if (windowControl_.IsIconic(hostWindow)) windowControl_.OpenIcon(hostWindow);
        windowControl_.SetForeground(hostWindow);
        return;
    }
    if (!LaunchHost()) dialogs_.ShowMessage(NotRegisteredMessage);
}

}  // namespace vosktel::host
