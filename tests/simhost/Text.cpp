/*
 * Text helpers on wide strings: trimming of spaces, tabs and line ends, splitting off a first
 * word, strict integer parsing and fixed-width hex formatting.
 */
#include "tests/simhost/Text.h"

#include <windows.h>

namespace simhost {

std::wstring_view Trim(std::wstring_view text) {
    const auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::pair<std::wstring_view, std::wstring_view> FirstWord(std::wstring_view text) {
    text = Trim(text);
    // Only spaces and tabs split words; e.g. "  run  a b " gives "run" and "a b".
    const auto end = text.find_first_of(L" \t");
    if (end == std::wstring_view::npos) return {text, {}};
    return {text.substr(0, end), Trim(text.substr(end))};
}

std::optional<std::int64_t> ParseInteger(std::wstring_view text) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == L'-' || text.front() == L'+')) {
        negative = text.front() == L'-';
        text.remove_prefix(1);
    }
    int base = 10;
    // Because of the size > 2 test, a bare "0x" stays decimal and is rejected at the x.
    if (text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    // At most 16 digits: 16 hex digits fill 64 bits, and 16 decimal digits stay below 2^63.
    if (text.empty() || text.size() > 16) return std::nullopt;
    std::uint64_t value = 0;
    for (wchar_t c : text) {
        int digit = -1;
        if (c >= L'0' && c <= L'9')
            digit = c - L'0';
        else if (base == 16 && c >= L'a' && c <= L'f')
            digit = c - L'a' + 10;
        else if (base == 16 && c >= L'A' && c <= L'F')
            digit = c - L'A' + 10;
        if (digit < 0) return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    // A sign may precede the prefix, so "-0x10" gives -16. Hex values above 2^63-1 wrap through
    // the cast: 0xFFFFFFFFFFFFFFFF gives -1.
    const auto signedValue = static_cast<std::int64_t>(value);
    return negative ? -signedValue : signedValue;
}

std::wstring Hex32(std::uint32_t value) {
    wchar_t buffer[16];
    swprintf(buffer, 16, L"0x%08x", value);
    return buffer;
}

}  // namespace simhost
