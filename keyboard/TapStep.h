#pragma once
#include "host/HostLink.h"
#include "keyboard/TapDetector.h"
#include "platform/Keyboard.h"
#include "platform/System.h"
#include "platform/ToolWindowView.h"
#include "platform/WindowLookup.h"

namespace vosktel::keyboard {

// Turns a lone tap of Shift or Ctrl, seen while the host's main window or a pop-up it owns is in
// front, into F8 or F9 for the host while a host command is in progress.
class TapStep {
public:
    TapStep(platform::WindowLookup& windows, platform::Keyboard& keyboard, platform::System& system,
            host::HostLink& host, platform::ToolWindowView& view);

    // One sample per poll cycle; hostWindow is the cycle's host main window, 0 when there is none.
    // The running check's error (host class not registered) escapes.
    void CheckModifierTaps(platform::WindowHandle hostWindow);

    const TapDetector& Detector() const { return detector_; }

private:
    bool HostOrItsPopupInFront(platform::WindowHandle hostWindow);
    void Act(TapKind tap, platform::WindowHandle hostWindow);

    platform::WindowLookup& windows_;
    platform::Keyboard& keyboard_;
    platform::System& system_;
    host::HostLink& host_;
    platform::ToolWindowView& view_;
    TapDetector detector_;
};

}  // namespace vosktel::keyboard
