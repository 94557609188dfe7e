#include "platform/win32/KeyboardAdapter.h"

#include <windows.h>

namespace vosktel::win32 {

platform::KeyStates KeyboardAdapter::Snapshot() {
    platform::KeyStates states;
    // GetKeyboardState alone does not bring a background thread's key states up to date;
    // a GetKeyState call first does, so the snapshot reads what GetKeyState reads key by key.
    GetKeyState(VK_SHIFT);
    if (GetKeyboardState(states.bytes.data())) return states;
    for (int key = 0; key < static_cast<int>(states.bytes.size()); ++key) {
        states.bytes[static_cast<std::size_t>(key)] = static_cast<std::uint8_t>(GetKeyState(key) >> 8);
    }
    return states;
}

void KeyboardAdapter::InjectKey(int virtualKey, bool up) {
    keybd_event(static_cast<BYTE>(virtualKey), 0, up ? KEYEVENTF_KEYUP : 0, 0);
}

}  // namespace vosktel::win32
