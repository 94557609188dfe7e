/*
 * Checks, for all 256 virtual-key codes, that both the scan-set test and a real key sample count a
 * code as another key exactly when it falls in one of the listed stretches.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "keyboard/KeySampling.h"
#include "platform/fake/FakePlatform.h"

namespace vosktel {
namespace {

// The keys that count as "another key" beside a modifier, stretch by stretch.
struct CodeStretch {
    const char* keys;
    int first;
    int last;
};

// Codes outside these stretches, such as those below 0x20 and 0xA0 to 0xA6, which include the
// sided Shift and Ctrl codes the desk presses, never count as another key.
constexpr CodeStretch scanSet[] = {
    {"Space, paging, arrows, Select to Help", 0x20, 0x2F},
    {"digits and letters", 0x30, 0x5A},
    {"Windows keys, Applications, Sleep", 0x5B, 0x5F},
    {"numeric keypad", 0x60, 0x6F},
    {"F1 to F24", 0x70, 0x87},
    {"reserved codes, Num Lock, Scroll Lock, OEM codes", 0x88, 0x9F},
    {"browser, volume, media and launch keys", 0xA7, 0xB9},
    {"OEM punctuation", 0xBA, 0xC0},
};

bool Listed(int code) {
    for (const auto& stretch : scanSet)
        if (code >= stretch.first && code <= stretch.last) return true;
    return false;
}

TEST(KeySampling, EveryVirtualKeyCodeCountsAsAnotherKeyExactlyWhenTheScanSetHoldsIt) {
    int listed = 0;
    for (int code = 0; code <= 0xFF; ++code) {
        char name[8];
        std::snprintf(name, sizeof name, "0x%02X", code);
        SCOPED_TRACE(name);
        const bool expected = Listed(code);
        listed += expected ? 1 : 0;
        EXPECT_EQ(keyboard::InScanSet(code), expected);

        // A fresh fake for each code, so only the one pressed key is down when sampling.
        fake::FakePlatform fakes;
        fakes.keyboard.Press(code);
        EXPECT_EQ(keyboard::SampleKeys(fakes.keyboard).OtherDown, expected);
    }
    // 16 + 43 + 5 + 16 + 24 + 24 + 19 + 7 = 154, which guards against a mistyped stretch bound.
    EXPECT_EQ(listed, 154);
}

}  // namespace
}  // namespace vosktel
