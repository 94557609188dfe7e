#include "keyboard/PollCycle.h"

#include "keyboard/ImeGuard.h"

namespace vosktel::keyboard {

PollCycle::PollCycle(platform::Platform& platform, platform::ToolWindowView& view, host::HostLink& host, bool& ijRun)
    : platform_(platform),
      view_(view),
      host_(host),
      ijRun_(ijRun),
      taps_(platform, view, host),
      elevation_(platform.processes, platform.dialogs) {}

// The timer is off for the whole cycle, so cycles never overlap, and the next one starts a full
// interval after this one ends. An error escaping a step skips the re-enabling. The notice comes
// after the timer is back on, so the lamp and the auto-close go on while its box is open.
void PollCycle::RunCycle() {
    view_.SetTimerEnabled(false);
    const auto hostWindow = host_.FindHostMainWindow();
    CloseIfHostGone(hostWindow);
    ShowPresence(hostWindow);
    taps_.CheckModifierTaps(hostWindow);
    if (view_.IsOn(platform::Control::CheckBox3 /* "IME" */)) GuardCommandLineIme(platform_, host_, hostWindow);
    view_.SetTimerEnabled(true);
    elevation_.CheckHostWindow(hostWindow);
}

// The request only asks the message loop to end; this cycle still runs to its end.
void PollCycle::CloseIfHostGone(platform::WindowHandle hostWindow) {
    if (ijRun_ && hostWindow == 0 && view_.IsOn(platform::Control::CheckBox4 /* "OFF" */)) view_.RequestClose();
}

// The lamp is assigned only on a change, so a steady state causes no repainting.
void PollCycle::ShowPresence(platform::WindowHandle hostWindow) {
    if (hostWindow != 0) ijRun_ = true;
    const auto colour = hostWindow != 0 ? platform::LampColour::Lime : platform::LampColour::Gray;
    if (view_.Lamp() != colour) view_.SetLamp(colour);
}

}  // namespace vosktel::keyboard
