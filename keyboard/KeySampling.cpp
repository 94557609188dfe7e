/*
 * Turns one keyboard snapshot into the three flags TapDetector consumes: a scan for any other key,
 * plus the generic Ctrl and Shift codes.
 */
#include "keyboard/KeySampling.h"

#include "keyboard/KeyCodes.h"

namespace vosktel::keyboard {

namespace {
constexpr int ScanFirst = 0x20;
constexpr int ScanLast = 0xC0;
constexpr int ExcludedFirst = 0xA0;  // VK_LSHIFT
constexpr int ExcludedLast = 0xA6;   // VK_BROWSER_BACK

bool AnyScanKeyDown(const platform::KeyStates& keys) {
    // The loop bounds match the set's bounds, so InScanSet here only drops 0xA0 to 0xA6; a held
    // left Ctrl (0xA2) is not another key.
    for (int key = ScanFirst; key <= ScanLast; ++key)
        if (InScanSet(key) && keys.IsDown(key)) return true;
    return false;
}
}  // namespace

bool InScanSet(int virtualKey) {
    return virtualKey >= ScanFirst && virtualKey <= ScanLast &&
           !(virtualKey >= ExcludedFirst && virtualKey <= ExcludedLast);
}

KeySample SampleKeys(platform::Keyboard& keyboard) {
    // One snapshot for all three flags keeps them consistent within a sample.
    const auto keys = keyboard.Snapshot();
    KeySample sample;
    sample.OtherDown = AnyScanKeyDown(keys);
    sample.CtrlDown = keys.IsDown(VkControl);
    sample.ShiftDown = keys.IsDown(VkShift);
    return sample;
}

}  // namespace vosktel::keyboard
