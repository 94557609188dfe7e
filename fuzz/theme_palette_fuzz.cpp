// The theme's palette text: any text either gives a palette that reads back the same when written
// out again, or nothing; a palette written in any order and layout reads back whole.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string>

#include "app/ThemePalette.h"
#include "fuzz/FuzzInput.h"

namespace {

using vosktel::app::Colour;
using vosktel::app::ParseThemePalette;
using vosktel::app::ThemePalette;
using vosktel::app::ThemePaletteName;
using vosktel::app::ThemePaletteNames;
using vosktel::fuzz::Require;

std::string Hex(const Colour& colour, bool upper) {
    char text[8];
    std::snprintf(text, sizeof text, upper ? "#%02X%02X%02X" : "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text;
}

std::string Written(const ThemePalette& palette) {
    std::string text;
    for (const ThemePaletteName& named : ThemePaletteNames)
        text += std::string(named.name) + " = " + Hex(palette.*named.member, true) + "\n";
    return text;
}

constexpr std::size_t Roles = ThemePaletteNames.size();
// Three bytes for each role's colour, then two for each line's place and layout.
constexpr std::size_t MadePaletteBytes = 5 * Roles;

// A palette from its colours' bytes, written as the bytes after them say: the order of the lines,
// blanks, comments, line ends.
void CheckMadePalette(const std::uint8_t* data) {
    ThemePalette palette;
    for (std::size_t i = 0; i < Roles; ++i)
        palette.*ThemePaletteNames[i].member = Colour{data[3 * i], data[3 * i + 1], data[3 * i + 2]};
    const std::uint8_t* layout = data + 3 * Roles;
    std::array<std::size_t, Roles> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return layout[a] < layout[b]; });

    std::string text;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::uint8_t style = layout[Roles + k];
        if (style & 1) text += "; comment = #zzzzzz\n";
        if (style & 2) text += " \t\r\n";
        const ThemePaletteName& named = ThemePaletteNames[order[k]];
        text += std::string(style & 4 ? "\t" : "") + std::string(named.name) + (style & 8 ? "\t=  " : "=") +
                Hex(palette.*named.member, style & 16) + (style & 32 ? " \r" : "") + (style & 64 ? "\r\n" : "\n");
    }
    if (layout[0] & 128) text.pop_back();  // no line end after the last line
    Require(ParseThemePalette(text) == palette, "a palette written in any order and layout reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto palette = ParseThemePalette(text);
    Require(ParseThemePalette("; a note\n\n" + std::string(text)) == palette,
            "comments and blank lines change nothing");
    if (palette) {
        Require(ParseThemePalette(Written(*palette)) == palette, "a palette read reads back when written out");
        Require(!ParseThemePalette(std::string(text) + "\nborder = #000000\n"), "a name given twice is refused");
        Require(text.find('=') != std::string_view::npos, "a palette needs its lines");
    }
    if (size >= MadePaletteBytes) CheckMadePalette(data);
    return 0;
}
