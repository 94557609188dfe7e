#pragma once
#include "host/HostLink.h"
#include "keyboard/ElevationNotice.h"
#include "keyboard/TapStep.h"
#include "platform/Dialogs.h"
#include "platform/InputMethod.h"
#include "platform/Keyboard.h"
#include "platform/Processes.h"
#include "platform/System.h"
#include "platform/ToolWindowState.h"
#include "platform/ToolWindowView.h"
#include "platform/WindowLookup.h"

namespace vosktel::keyboard {

// The tool window's 200 ms heartbeat: keeps the presence lamp and ijRun up to date, closes the
// tool when the host it has seen is gone and "OFF" is on, then runs the tap step and, with "IME"
// on, the input-method guard. An error escaping a cycle leaves the timer off. A host run as
// administrator beside a tool that is not is pointed out once the cycle is done.
class PollCycle {
public:
    // The ports of its own and of the steps it runs: the tap step, the input-method guard and the
    // elevation notice.
    PollCycle(platform::WindowLookup& windows, platform::Keyboard& keyboard, platform::System& system,
              platform::InputMethod& inputMethod, platform::Processes& processes, platform::Dialogs& dialogs,
              host::HostLink& host, platform::ToolWindowView& view, platform::ToolWindowState& state);
    void RunCycle();

private:
    void CloseIfHostGone(platform::WindowHandle hostWindow);
    void ShowPresence(platform::WindowHandle hostWindow);

    platform::WindowLookup& windows_;
    platform::InputMethod& inputMethod_;
    host::HostLink& host_;
    platform::ToolWindowView& view_;
    platform::ToolWindowState& state_;
    TapStep taps_;
    ElevationNotice elevation_;
};

}  // namespace vosktel::keyboard
