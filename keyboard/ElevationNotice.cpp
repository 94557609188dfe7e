#include "keyboard/ElevationNotice.h"

namespace vosktel::keyboard {

ElevationNotice::ElevationNotice(platform::Processes& processes, platform::Dialogs& dialogs)
    : processes_(processes), dialogs_(dialogs) {}

// The process is remembered before the box opens: the box's own message loop runs further
// cycles, which must not show it again.
void ElevationNotice::CheckHostWindow(platform::WindowHandle hostWindow) {
    if (hostWindow == 0 || hostWindow == lastWindow_) return;
    lastWindow_ = hostWindow;
    const platform::ProcessId process = processes_.WindowProcess(hostWindow);
    if (process == 0 || process == lastProcess_) return;
    lastProcess_ = process;
    if (!processes_.IsElevated(process) || OwnProcessIsElevated()) return;
    dialogs_.ShowMessage(ElevatedHostMessage);
}

bool ElevationNotice::OwnProcessIsElevated() {
    if (!ownElevated_) ownElevated_ = processes_.OwnProcessIsElevated();
    return *ownElevated_;
}

}  // namespace vosktel::keyboard
