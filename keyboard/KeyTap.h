#pragma once
#include "platform/Keyboard.h"
#include "platform/System.h"

namespace vosktel::keyboard {

// A press and a release of one key, 1 ms apart, into the system's input stream: they reach
// whichever window has the keyboard.
void SendKeyTap(platform::Keyboard& keyboard, platform::System& system, int virtualKey);

}  // namespace vosktel::keyboard
