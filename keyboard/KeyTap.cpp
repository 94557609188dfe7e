#include "keyboard/KeyTap.h"

namespace vosktel::keyboard {

// The press is sent before the release; InjectKey's second argument marks the release.
void SendKeyTap(platform::Keyboard& keyboard, platform::System& system, int virtualKey) {
    keyboard.InjectKey(virtualKey, false);
    system.Sleep(1);
    keyboard.InjectKey(virtualKey, true);
}

}  // namespace vosktel::keyboard
