#pragma once

namespace vosktel::keyboard {

// One sample of the keyboard.
struct KeySample {
    bool CtrlDown = false;   // either Ctrl key
    bool ShiftDown = false;  // either Shift key
    bool OtherDown = false;  // at least one key of the scan set
};

enum class TapKind { NoTap, ShiftTap, CtrlTap };

// Tells a lone tap of Shift or Ctrl from a modifier used in a combination: a tap is a modifier
// seen down and then up with neither another key nor the other modifier seen down meanwhile.
// Pure state: no platform call.
class TapDetector {
public:
    TapKind Feed(const KeySample& sample);

    bool ShiftArmed() const { return shiftArmed_; }
    bool CtrlArmed() const { return ctrlArmed_; }
    bool OtherKeySeen() const { return otherKeySeen_; }

private:
    void Clear();

    bool shiftArmed_ = false;
    bool ctrlArmed_ = false;
    bool otherKeySeen_ = false;
};

}  // namespace vosktel::keyboard
