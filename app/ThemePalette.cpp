/*
 * Parses the theme's palette text line by line into a ThemePalette. Each name is looked up in
 * ThemePaletteNames and its colour stored through the member pointer. A bitset of seen names
 * rejects duplicates and, at the end, any name left unset.
 */
#include "app/ThemePalette.h"

#include <bitset>

namespace vosktel::app {
namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // Keeps everything from the first to the last non-blank character, so a CRLF line loses its
    // "\r".
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Colour> ParseColour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::array<std::uint8_t, 3> channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
        if (!high || !low) return std::nullopt;
        // Two digits per channel, high digit first: "#1A2B3C" gives 26, 43 and 60.
        channels[i] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return Colour{channels[0], channels[1], channels[2]};
}

std::optional<std::size_t> EntryIndex(std::string_view name) {
    for (std::size_t i = 0; i < ThemePaletteNames.size(); ++i)
        if (ThemePaletteNames[i].name == name) return i;
    return std::nullopt;
}

}  // namespace

std::optional<ThemePalette> ParseThemePalette(std::string_view text) {
    ThemePalette palette;
    std::bitset<ThemePaletteNames.size()> seen;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        // The last line needs no newline: when none is left, the rest of the text is consumed and
        // the loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';') continue;
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        const auto index = EntryIndex(Trim(line.substr(0, equals)));
        const auto colour = ParseColour(Trim(line.substr(equals + 1)));
        // An unknown name, a malformed colour or a repeated name fails the whole text, not just
        // the one line.
        if (!index || !colour || seen.test(*index)) return std::nullopt;
        seen.set(*index);
        palette.*ThemePaletteNames[*index].member = *colour;
    }
    if (!seen.all()) return std::nullopt;
    return palette;
}

std::wstring MissingThemeMessage(std::wstring_view themeName) {
    return L"スタイル '" + std::wstring(themeName) + L"' が見つかりません";
}

}  // namespace vosktel::app
