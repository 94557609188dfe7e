#include <gtest/gtest.h>

#include "app/PaletteChoice.h"

namespace vosktel::app {
namespace {

// Every system colour different from the others and from every colour of the theme, so that
// each role shows where its colour came from.
const SystemColours System{
    .window = {0x00, 0x00, 0x01},
    .windowText = {0x00, 0x00, 0x02},
    .buttonFace = {0x00, 0x00, 0x03},
    .grayText = {0x00, 0x00, 0x04},
    .highlight = {0x00, 0x00, 0x05},
    .highlightText = {0x00, 0x00, 0x06},
};

ThemePalette DarkTheme() {
    ThemePalette theme;
    std::uint8_t shade = 0x10;
    for (const auto& entry : ThemePaletteNames) theme.*entry.member = Colour{shade, shade, shade++};
    return theme;
}

TEST(PaletteChoice, ThemeStaysAsItIsWithoutHighContrast) {
    EXPECT_EQ(ChoosePalette(DarkTheme(), false, System), DarkTheme());
}

TEST(PaletteChoice, HighContrastDrawsEveryRoleInASystemColour) {
    struct Row {
        const char* name;
        Colour ThemePalette::*role;
        Colour SystemColours::*system;
    };
    // Text on a background of its own pair: window text on the window and the button face,
    // highlight text on the highlight.
    const Row rows[] = {
        {"window", &ThemePalette::window, &SystemColours::window},
        {"face", &ThemePalette::face, &SystemColours::buttonFace},
        {"text", &ThemePalette::text, &SystemColours::windowText},
        {"disabled-text", &ThemePalette::disabledText, &SystemColours::grayText},
        {"hot", &ThemePalette::hot, &SystemColours::highlight},
        {"pressed", &ThemePalette::pressed, &SystemColours::highlight},
        {"focus", &ThemePalette::focus, &SystemColours::windowText},
        {"check", &ThemePalette::check, &SystemColours::windowText},
        {"menu", &ThemePalette::menu, &SystemColours::window},
        {"selection", &ThemePalette::selection, &SystemColours::highlight},
        {"selected-text", &ThemePalette::selectedText, &SystemColours::highlightText},
        {"list", &ThemePalette::list, &SystemColours::window},
        {"border", &ThemePalette::border, &SystemColours::windowText},
    };
    static_assert(std::size(rows) == ThemePaletteNames.size(), "a row for every role");
    const ThemePalette chosen = ChoosePalette(DarkTheme(), true, System);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(chosen.*row.role, System.*row.system);
    }
}

}  // namespace
}  // namespace vosktel::app
