/*
 * Behaviour of the fake keyboard and input method: snapshots are built from the held keys,
 * injections are recorded in order, and input-method windows answer the open-status commands from
 * a map.
 */
#include "platform/fake/FakeDevices.h"

namespace vosktel::fake {

platform::KeyStates FakeKeyboard::Snapshot() {
    log_.Add("keyboard.Snapshot");
    platform::KeyStates states;
    // Only the high bit is set, which is the bit IsDown tests; keys are masked to 0..255 as IsDown
    // masks them.
    for (int key : down_) states.bytes[static_cast<std::size_t>(key & 0xFF)] = 0x80;
    return states;
}

void FakeKeyboard::InjectKey(int virtualKey, bool up) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "keyboard.InjectKey(%#x, %s)", static_cast<unsigned>(virtualKey),
                  up ? "up" : "down");
    log_.Add(buffer);
    injected_.push_back({virtualKey, up});
}

platform::WindowHandle FakeInputMethod::Attach(platform::WindowHandle edit, bool open) {
    // Handles step by 0x10 from 0x9000, so the first attached edit gets 0x9010 and the next gets
    // 0x9020.
    const auto ime = next_ += 0x10;
    imeOf_[edit] = ime;
    open_[ime] = open;
    return ime;
}

platform::WindowHandle FakeInputMethod::DefaultImeWindow(platform::WindowHandle window) {
    log_.Add("ime.DefaultImeWindow(" + HandleText(window) + ")");
    auto at = imeOf_.find(window);
    return at == imeOf_.end() ? 0 : at->second;
}

std::intptr_t FakeInputMethod::Control(platform::WindowHandle imeWindow, unsigned command, std::intptr_t argument) {
    log_.Add("ime.Control(" + HandleText(imeWindow) + ", " + std::to_string(command) + ", " + std::to_string(argument) +
             ")");
    auto at = open_.find(imeWindow);
    // An input-method window never attached or set answers 0 to every command.
    if (at == open_.end()) return 0;
    if (command == platform::ImcGetOpenStatus) return at->second ? 1 : 0;
    if (command == platform::ImcSetOpenStatus) at->second = argument != 0;
    return 0;
}

}  // namespace vosktel::fake
