#include "keyboard/TapStep.h"

#include "keyboard/HostQuiescence.h"
#include "keyboard/KeyCodes.h"
#include "keyboard/KeySampling.h"
#include "keyboard/KeyTap.h"
#include "platform/Error.h"

namespace vosktel::keyboard {

namespace {
struct TapAction {
    platform::Control enabledBy;
    int key;
};

TapAction ActionFor(TapKind tap) {
    return tap == TapKind::ShiftTap ? TapAction{platform::Control::CheckBox1, VkF8}
                                    : TapAction{platform::Control::CheckBox2, VkF9};
}
}  // namespace

TapStep::TapStep(platform::WindowLookup& windows, platform::Keyboard& keyboard, platform::System& system,
                 host::HostLink& host, platform::ToolWindowView& view)
    : windows_(windows), keyboard_(keyboard), system_(system), host_(host), view_(view) {}

void TapStep::CheckModifierTaps(platform::WindowHandle hostWindow) {
    if (!HostOrItsPopupInFront(hostWindow)) return;
    const auto tap = detector_.Feed(SampleKeys(keyboard_));
    if (tap != TapKind::NoTap) Act(tap, hostWindow);
}

// With no host window this passes for every window in front that has no parent or owner.
bool TapStep::HostOrItsPopupInFront(platform::WindowHandle hostWindow) {
    const auto front = windows_.Foreground();
    return front == hostWindow || windows_.Parent(front) == hostWindow;
}

// The detector has already used the tap up, whatever happens here.
void TapStep::Act(TapKind tap, platform::WindowHandle hostWindow) {
    const auto action = ActionFor(tap);
    if (!view_.IsOn(action.enabledBy)) return;
    if (!host_.IsHostRunning()) return;
    try {
        // A pop-up of the host in front passed the sampling test, but the key goes only to the
        // main window itself.
        if (!HostIsQuiescent(host_) && windows_.Foreground() == hostWindow) SendKeyTap(keyboard_, system_, action.key);
    } catch (const platform::Error&) {
        // The host busy, closing or refusing: no key and no message.
    }
}

}  // namespace vosktel::keyboard
