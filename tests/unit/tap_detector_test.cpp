/*
 * Drives keyboard::TapDetector through scripted key samples and checks, after each sample, both
 * the TapKind that Feed returns and the detector's three flags. A fresh detector per sequence
 * keeps flags from carrying over between sequences, while within a sequence the rows show how the
 * flags arm, persist and clear. A modifier pressed and released with nothing else involved reports
 * its tap on the all-up sample; a scan-set key or the second modifier seen meanwhile spoils it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard/TapDetector.h"

namespace vosktel {
namespace {

using keyboard::KeySample;
using keyboard::TapDetector;
using keyboard::TapKind;

// Keys down at one sample: Ctrl, Shift, a key of the scan set ("A").
constexpr KeySample None{false, false, false};
constexpr KeySample Shift{false, true, false};
constexpr KeySample Ctrl{true, false, false};
constexpr KeySample CtrlShift{true, true, false};
constexpr KeySample A{false, false, true};
constexpr KeySample ShiftA{false, true, true};
constexpr KeySample CtrlA{true, false, true};

// One sample fed to the detector and what must hold right after it; answer defaults to NoTap, so
// only the samples that complete a tap name one.
struct Sample {
    KeySample keys;
    const char* flagsAfter;  // ShiftArmed/CtrlArmed/OtherKeySeen
    TapKind answer = TapKind::NoTap;
};

struct Sequence {
    const char* name;
    std::vector<Sample> samples;
};

// Renders the flags as T or F joined by slashes in the order ShiftArmed/CtrlArmed/OtherKeySeen, so
// an expectation reads like "T/F/T".
std::string Flags(const TapDetector& d) {
    auto letter = [](bool on) { return on ? "T" : "F"; };
    return std::string(letter(d.ShiftArmed())) + "/" + letter(d.CtrlArmed()) + "/" + letter(d.OtherKeySeen());
}

// Worked example, "Shift+A": Shift arms Shift (T/F/F), ShiftA also sets OtherKeySeen (T/F/T),
// releasing A keeps both, and the all-up sample clears everything with no tap because another key
// was seen. Every all-up sample in these rows leaves F/F/F, which is why a spoiled combination
// cannot affect the next tap.
const std::vector<Sequence> Sequences = {
    {"Shift tap", {{Shift, "T/F/F"}, {Shift, "T/F/F"}, {None, "F/F/F", TapKind::ShiftTap}}},
    {"Ctrl tap", {{Ctrl, "F/T/F"}, {None, "F/F/F", TapKind::CtrlTap}}},
    {"Shift+A", {{Shift, "T/F/F"}, {ShiftA, "T/F/T"}, {Shift, "T/F/T"}, {None, "F/F/F"}}},
    {"Shift and A released together", {{Shift, "T/F/F"}, {ShiftA, "T/F/T"}, {None, "F/F/F"}}},
    {"Ctrl and Shift together", {{CtrlShift, "T/T/F"}, {None, "F/F/F"}}},
    {"Shift held while Ctrl is tapped", {{Shift, "T/F/F"}, {CtrlShift, "T/T/F"}, {Shift, "T/T/F"}, {None, "F/F/F"}}},
    {"Ctrl held while Shift is tapped", {{Ctrl, "F/T/F"}, {CtrlShift, "T/T/F"}, {Ctrl, "T/T/F"}, {None, "F/F/F"}}},
    {"Shift released as Ctrl goes down", {{Shift, "T/F/F"}, {Ctrl, "T/T/F"}, {None, "F/F/F"}}},
    {"Shift released as Ctrl goes down, Ctrl then held and released alone",
     {{Shift, "T/F/F"}, {Ctrl, "T/T/F"}, {Ctrl, "T/T/F"}, {None, "F/F/F"}}},
    {"A held, Shift tapped meanwhile", {{A, "F/F/T"}, {ShiftA, "T/F/T"}, {A, "F/F/T"}, {None, "F/F/F"}}},
    {"Ctrl+A, Ctrl released before A", {{Ctrl, "F/T/F"}, {CtrlA, "F/T/T"}, {A, "F/F/T"}, {None, "F/F/F"}}},
    {"tap shorter than one period", {{None, "F/F/F"}, {None, "F/F/F"}}},
    {"Shift held across many cycles, then released alone",
     {{Shift, "T/F/F"},
      {Shift, "T/F/F"},
      {Shift, "T/F/F"},
      {Shift, "T/F/F"},
      {Shift, "T/F/F"},
      {None, "F/F/F", TapKind::ShiftTap},
      {None, "F/F/F"}}},
    {"a blocked combination does not spoil the next tap",
     {{ShiftA, "T/F/T"}, {None, "F/F/F"}, {Shift, "T/F/F"}, {None, "F/F/F", TapKind::ShiftTap}}},
    {"two taps in a row",
     {{Ctrl, "F/T/F"}, {None, "F/F/F", TapKind::CtrlTap}, {Ctrl, "F/T/F"}, {None, "F/F/F", TapKind::CtrlTap}}},
    {"Shift tap, then Ctrl tap straight after",
     {{Shift, "T/F/F"}, {None, "F/F/F", TapKind::ShiftTap}, {Ctrl, "F/T/F"}, {None, "F/F/F", TapKind::CtrlTap}}},
};

TEST(TapDetector, WorkedSequences) {
    for (const auto& sequence : Sequences) {
        SCOPED_TRACE(sequence.name);
        TapDetector detector;
        // Index loop so the trace can number each sample from 1.
        for (std::size_t i = 0; i < sequence.samples.size(); ++i) {
            SCOPED_TRACE("sample " + std::to_string(i + 1));
            const auto& sample = sequence.samples[i];
            EXPECT_EQ(detector.Feed(sample.keys), sample.answer);
            EXPECT_EQ(Flags(detector), sample.flagsAfter);
        }
    }
}

}  // namespace
}  // namespace vosktel
