/*
 * Checks the theme helpers: ParseThemePalette reads name = #RRGGBB lines into a palette and yields
 * nothing on malformed input, ThemeFeaturesFor chooses a feature pair from the Windows build
 * number and an underWine flag, and MissingThemeMessage formats the text for a theme that cannot
 * be found. The malformed cases are derived from one good text by a single edit each, so every
 * rejection has exactly one cause.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ThemeFeatures.h"
#include "app/ThemePalette.h"

namespace vosktel::app {
namespace {

// Mixes CRLF and LF line ends, a ';' comment line, a blank line, blanks around names and values,
// mixed-case hex digits and no final line end; the thirteen names here are each needed exactly
// once.
const std::string GoodPalette =
    "; a comment\r\n"
    "window = #202020\r\n"
    "face=#2b2B2b\r\n"
    "\r\n"
    "  text   =   #F0F0F0  \r\n"
    "disabled-text = #7A7A7A\n"
    "hot = #404040\n"
    "pressed = #555555\n"
    "focus = #FFFFFF\n"
    "check = #FFFFFF\n"
    "menu = #2B2B2B\n"
    "selection = #0078D7\n"
    "selected-text = #FFFFFF\n"
    "list = #191919\n"
    "border = #7A7A7A";

TEST(ThemePalette, ReadsEveryColourOfAGoodPalette) {
    const auto palette = ParseThemePalette(GoodPalette);
    ASSERT_TRUE(palette.has_value());
    EXPECT_EQ(palette->window, (Colour{0x20, 0x20, 0x20}));
    EXPECT_EQ(palette->face, (Colour{0x2B, 0x2B, 0x2B})) << "hex digits of either case";
    EXPECT_EQ(palette->text, (Colour{0xF0, 0xF0, 0xF0})) << "blanks around name and value";
    EXPECT_EQ(palette->disabledText, (Colour{0x7A, 0x7A, 0x7A}));
    EXPECT_EQ(palette->selection, (Colour{0x00, 0x78, 0xD7})) << "channels in the order red, green, blue";
    EXPECT_EQ(palette->list, (Colour{0x19, 0x19, 0x19}));
    EXPECT_EQ(palette->border, (Colour{0x7A, 0x7A, 0x7A})) << "last line without a line end";
}

// Replaces the first occurrence of from, so "#404040" edits the hot line, the first holding that
// value; from must occur, since find's npos would make replace throw std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

struct MalformedRow {
    const char* name;
    std::string text;
};

TEST(ThemePalette, RejectsAMalformedPalette) {
    // "name of another case" shows names match case-sensitively, whereas hex digits do not.
    const MalformedRow rows[] = {
        {"empty", ""},
        {"a colour missing", Replaced(GoodPalette, "list = #191919\n", "")},
        {"a colour twice", GoodPalette + "\nhot = #404040"},
        {"unknown name", GoodPalette + "\nshadow = #000000"},
        {"no equals sign", Replaced(GoodPalette, "hot = #404040", "hot #404040")},
        {"no hash", Replaced(GoodPalette, "#404040", "404040")},
        {"five digits", Replaced(GoodPalette, "#404040", "#40404")},
        {"seven digits", Replaced(GoodPalette, "#404040", "#4040400")},
        {"not a hex digit", Replaced(GoodPalette, "#404040", "#40404G")},
        {"name of another case", Replaced(GoodPalette, "hot =", "Hot =")},
        {"empty value", Replaced(GoodPalette, "#404040", "")},
    };
    for (const MalformedRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(ParseThemePalette(row.text).has_value());
    }
}

struct FeatureRow {
    const char* name;
    unsigned build;
    bool underWine;
    ThemeFeatures features;
};

// Boundaries: below build 17763 nothing is on, 17763 to 18984 use attribute 19, 18985 and above
// use 20, and underWine turns everything off whatever the build.
TEST(ThemeFeatures, FollowTheWindowsBuildAndStayOffUnderWine) {
    const FeatureRow rows[] = {
        {"Windows 7", 7601, false, {0, false}},
        {"Windows 10 1803", 17134, false, {0, false}},
        {"Windows 10 1809: the early attribute", 17763, false, {19, true}},
        {"last build before the attribute's new number", 18984, false, {19, true}},
        {"attribute 20 from build 18985", 18985, false, {20, true}},
        {"Windows 11", 22631, false, {20, true}},
        {"Wine reporting Windows 10", 19045, true, {0, false}},
        {"Wine reporting Windows 7", 7601, true, {0, false}},
    };
    for (const FeatureRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ThemeFeaturesFor(row.build, row.underWine), row.features);
    }
}

}  // namespace
}  // namespace vosktel::app

namespace vosktel::app {
namespace {

// The theme name appears between single quotes in the message.
TEST(ThemePalette, MissingThemeMessageNamesTheTheme) {
    EXPECT_EQ(MissingThemeMessage(DarkThemeName), L"スタイル 'Windows10 Dark' が見つかりません");
}

}  // namespace
}  // namespace vosktel::app
