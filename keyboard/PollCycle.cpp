#include "keyboard/PollCycle.h"

#include "keyboard/ImeGuard.h"

namespace vosktel::keyboard {

namespace {
constexpr auto ImeSwitch = platform::Control::CheckBox3;
constexpr auto OffSwitch = platform::Control::CheckBox4;
}  // namespace

PollCycle::PollCycle(platform::WindowLookup& windows, platform::Keyboard& keyboard, platform::System& system,
                     platform::InputMethod& inputMethod, platform::Processes& processes, platform::Dialogs& dialogs,
                     host::HostLink& host, platform::ToolWindowView& view, platform::ToolWindowState& state)
    : windows_(windows),
      inputMethod_(inputMethod),
      host_(host),
      view_(view),
      state_(state),
      taps_(windows, keyboard, system, host, view),
      elevation_(processes, dialogs) {}

// The timer is off for the whole cycle, so cycles never overlap, and the next one starts a full
// interval after this one ends. An error escaping a step skips the re-enabling. The notice comes
// after the timer is back on, so the lamp and the auto-close go on while its box is open.
void PollCycle::RunCycle() {
    view_.SetTimerEnabled(false);
    const auto hostWindow = host_.FindHostMainWindow();
    CloseIfHostGone(hostWindow);
    ShowPresence(hostWindow);
    taps_.CheckModifierTaps(hostWindow);
    if (view_.IsOn(ImeSwitch)) GuardCommandLineIme(windows_, inputMethod_, host_, hostWindow);
    view_.SetTimerEnabled(true);
    elevation_.CheckHostWindow(hostWindow);
}

// The request only asks the message loop to end; this cycle still runs to its end.
void PollCycle::CloseIfHostGone(platform::WindowHandle hostWindow) {
    if (state_.ijRun && hostWindow == 0 && view_.IsOn(OffSwitch)) view_.RequestClose();
}

// The lamp is assigned only on a change, so a steady state causes no repainting.
void PollCycle::ShowPresence(platform::WindowHandle hostWindow) {
    if (hostWindow != 0) state_.ijRun = true;
    const auto colour = hostWindow != 0 ? platform::LampColour::Lime : platform::LampColour::Gray;
    if (view_.Lamp() != colour) view_.SetLamp(colour);
}

}  // namespace vosktel::keyboard
