#pragma once
#include "platform/Keyboard.h"

namespace vosktel::win32 {

class KeyboardAdapter final : public platform::Keyboard {
public:
    platform::KeyStates Snapshot() override;
    void InjectKey(int virtualKey, bool up) override;
};

}  // namespace vosktel::win32
