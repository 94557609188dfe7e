#include "keyboard/TapDetector.h"

namespace vosktel::keyboard {

// The rows run in this order, each on the flags the rows before it left. Clearing the armed
// flags first means a modifier pressed together with another key stays armed, but the
// OtherKeySeen flag then blocks any tap until a sample with every key up clears everything.
TapKind TapDetector::Feed(const KeySample& sample) {
    if (sample.OtherDown) {
        shiftArmed_ = false;
        ctrlArmed_ = false;
    }
    if (sample.CtrlDown) ctrlArmed_ = true;
    if (sample.ShiftDown) shiftArmed_ = true;
    if (sample.OtherDown) otherKeySeen_ = true;

    TapKind answer = TapKind::NoTap;
    if (shiftArmed_ && !sample.ShiftDown && !otherKeySeen_ && !ctrlArmed_) {
        answer = TapKind::ShiftTap;
        Clear();
    }
    if (ctrlArmed_ && !sample.CtrlDown && !otherKeySeen_ && !shiftArmed_) {
        answer = TapKind::CtrlTap;
        Clear();
    }
    if (!sample.CtrlDown && !sample.ShiftDown && !sample.OtherDown) Clear();
    return answer;
}

void TapDetector::Clear() {
    shiftArmed_ = false;
    ctrlArmed_ = false;
    otherKeySeen_ = false;
}

}  // namespace vosktel::keyboard
