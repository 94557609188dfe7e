#include "keyboard/ImeGuard.h"

#include <array>

#include "keyboard/HostQuiescence.h"
#include "platform/Error.h"

namespace vosktel::keyboard {

namespace {
using platform::WindowStep;
constexpr std::array PathToEdit{WindowStep::Child, WindowStep::Child, WindowStep::Child, WindowStep::Next};

bool IsOpen(platform::InputMethod& inputMethod, platform::WindowHandle imeWindow) {
    return (inputMethod.Control(imeWindow, platform::ImcGetOpenStatus, 0) & 0xFF) != 0;
}
}  // namespace

// Every step is taken even after a 0: the platform answers 0 for a 0 window.
platform::WindowHandle FindCommandLineEdit(platform::WindowLookup& windows, platform::WindowHandle hostWindow) {
    auto window = windows.FindChildByTitle(hostWindow, host::CommandLineTitle);
    for (const auto step : PathToEdit) window = windows.Step(window, step);
    return window;
}

void GuardCommandLineIme(platform::WindowLookup& windows, platform::InputMethod& inputMethod, host::HostLink& host,
                         platform::WindowHandle hostWindow) {
    const auto edit = FindCommandLineEdit(windows, hostWindow);
    if (edit == 0) return;
    const auto imeWindow = inputMethod.DefaultImeWindow(edit);
    if (imeWindow == 0) return;
    if (!IsOpen(inputMethod, imeWindow)) return;
    if (!host.IsHostRunning()) return;
    try {
        if (HostIsQuiescent(host)) inputMethod.Control(imeWindow, platform::ImcSetOpenStatus, 0);
    } catch (const platform::Error&) {
        // The host busy, closing or refusing: the input method stays as it is, no message.
    }
}

}  // namespace vosktel::keyboard
