#pragma once
#include "host/HostLink.h"
#include "keyboard/TapDetector.h"
#include "platform/Platform.h"
#include "platform/ToolWindowView.h"

namespace vosktel::keyboard {

// Turns a lone tap of Shift or Ctrl, seen while the host's main window or a pop-up it owns is in
// front, into F8 or F9 for the host while a host command is in progress.
class TapStep {
public:
    TapStep(platform::Platform& platform, platform::ToolWindowView& view, host::HostLink& host);

    // One sample per poll cycle; hostWindow is the cycle's host main window, 0 when there is none.
    // The running check's error (host class not registered) escapes.
    void CheckModifierTaps(platform::WindowHandle hostWindow);

    const TapDetector& Detector() const { return detector_; }

private:
    bool HostOrItsPopupInFront(platform::WindowHandle hostWindow);
    void Act(TapKind tap, platform::WindowHandle hostWindow);

    platform::Platform& platform_;
    platform::ToolWindowView& view_;
    host::HostLink& host_;
    TapDetector detector_;
};

}  // namespace vosktel::keyboard
