#pragma once
#include <array>
#include <cstdint>

namespace vosktel::platform {

// The state of all 256 virtual keys at one moment; a key is down when its high bit is set.
struct KeyStates {
    std::array<std::uint8_t, 256> bytes{};
    bool IsDown(int virtualKey) const { return (bytes[static_cast<std::size_t>(virtualKey & 0xFF)] & 0x80) != 0; }
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // One snapshot of the calling thread's key states (what GetKeyState reports key by key).
    virtual KeyStates Snapshot() = 0;
    // keybd_event(virtualKey, 0, up ? KEYEVENTF_KEYUP : 0, 0).
    virtual void InjectKey(int virtualKey, bool up) = 0;
};

}  // namespace vosktel::platform
