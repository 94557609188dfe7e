#pragma once
#include "host/HostLink.h"
#include "keyboard/ElevationNotice.h"
#include "keyboard/TapStep.h"
#include "platform/Platform.h"
#include "platform/ToolWindowView.h"

namespace vosktel::keyboard {

// The tool window's 200 ms heartbeat: keeps the presence lamp and ijRun up to date, closes the
// tool when the host it has seen is gone and "OFF" is on, then runs the tap step and, with "IME"
// on, the input-method guard. An error escaping a cycle leaves the timer off. A host run as
// administrator beside a tool that is not is pointed out once the cycle is done.
class PollCycle {
public:
    PollCycle(platform::Platform& platform, platform::ToolWindowView& view, host::HostLink& host, bool& ijRun);
    void RunCycle();

private:
    void CloseIfHostGone(platform::WindowHandle hostWindow);
    void ShowPresence(platform::WindowHandle hostWindow);

    platform::Platform& platform_;
    platform::ToolWindowView& view_;
    host::HostLink& host_;
    bool& ijRun_;
    TapStep taps_;
    ElevationNotice elevation_;
};

}  // namespace vosktel::keyboard
