#pragma once
#include "keyboard/TapDetector.h"
#include "platform/Keyboard.h"

namespace vosktel::keyboard {

// The keys that count as "another key" beside a modifier: 0x20 to 0xC0, without the six sided
// Shift, Ctrl and Alt codes and Browser Back (0xA0 to 0xA6). Everything below 0x20 (Tab, Enter,
// Esc, the generic modifiers, mouse buttons) and above 0xC0 never counts.
bool InScanSet(int virtualKey);

// One sample of the keyboard, read from a single key-state snapshot.
KeySample SampleKeys(platform::Keyboard& keyboard);

}  // namespace vosktel::keyboard
