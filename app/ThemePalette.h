#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vosktel::app {

// The dark theme the program carries in its resources under this name.
inline constexpr std::wstring_view DarkThemeName = L"Windows10 Dark";

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// The colours of a visual theme. Painting code takes them from here and holds none of its own.
struct ThemePalette {
    Colour window;  // client areas of boxes and popups
    Colour face;    // the tool window's background and the buttons' face
    Colour text;
    Colour disabledText;
    Colour hot;           // a control or menu item under the mouse
    Colour pressed;       // a button held down
    Colour focus;         // the focus mark
    Colour check;         // the tick of a switch that is on
    Colour menu;          // pop-up menu background
    Colour selection;     // selected menu item and list row
    Colour selectedText;  // text and marks on the hot, pressed and selection colours
    Colour list;          // list background
    Colour border;        // frames of buttons, switch boxes, menus and popups
    friend bool operator==(const ThemePalette&, const ThemePalette&) = default;
};

struct ThemePaletteName {
    std::string_view name;
    Colour ThemePalette::*member;
};

// The name of each colour in the palette text.
inline constexpr std::array<ThemePaletteName, 13> ThemePaletteNames{{
    {"window", &ThemePalette::window},
    {"face", &ThemePalette::face},
    {"text", &ThemePalette::text},
    {"disabled-text", &ThemePalette::disabledText},
    {"hot", &ThemePalette::hot},
    {"pressed", &ThemePalette::pressed},
    {"focus", &ThemePalette::focus},
    {"check", &ThemePalette::check},
    {"menu", &ThemePalette::menu},
    {"selection", &ThemePalette::selection},
    {"selected-text", &ThemePalette::selectedText},
    {"list", &ThemePalette::list},
    {"border", &ThemePalette::border},
}};

// The palette text carried in the program's resources: one "name = #RRGGBB" a line, in any
// order, every name exactly once; blank lines and lines starting with ';' are skipped.
// Names: window, face, text, disabled-text, hot, pressed, focus, check, menu, selection,
// selected-text, list, border. Nothing when the text breaks any of these rules.
std::optional<ThemePalette> ParseThemePalette(std::string_view text);

// The error shown when no usable theme of that name is found.
std::wstring MissingThemeMessage(std::wstring_view themeName);

}  // namespace vosktel::app
