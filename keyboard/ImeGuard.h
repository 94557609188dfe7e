#pragma once
#include "host/HostLink.h"
#include "platform/InputMethod.h"
#include "platform/WindowLookup.h"

namespace vosktel::keyboard {

// The edit window of the host's command line: the second child of the first child of the first
// child of the window titled "コマンドライン" directly under hostWindow (a top-level window of
// that title when hostWindow is 0); 0 when any link is missing.
platform::WindowHandle FindCommandLineEdit(platform::WindowLookup& windows, platform::WindowHandle hostWindow);

// Closes the input method of the host's command line when it is open and the host is idle,
// whichever window is in front. The running check's error (host class not registered) escapes.
void GuardCommandLineIme(platform::WindowLookup& windows, platform::InputMethod& inputMethod, host::HostLink& host,
                         platform::WindowHandle hostWindow);

}  // namespace vosktel::keyboard
