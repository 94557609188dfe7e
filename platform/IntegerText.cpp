#include "platform/IntegerText.h"

namespace vosktel::platform {

namespace {
int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// Returns the position after a hexadecimal prefix at `at`, or `at` when there is none.
std::size_t SkipHexPrefix(std::wstring_view text, std::size_t at) {
    if (at < text.size() && (text[at] == L'$' || text[at] == L'x' || text[at] == L'X')) return at + 1;
    if (at + 1 < text.size() && text[at] == L'0' && (text[at + 1] == L'x' || text[at + 1] == L'X')) return at + 2;
    return at;
}
}  // namespace

std::optional<std::int32_t> ParseIntegerText(std::wstring_view text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == L' ') ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+')) negative = text[at++] == L'-';

    const std::size_t digitsStart = SkipHexPrefix(text, at);
    const bool hex = digitsStart != at;
    at = digitsStart;

    std::uint32_t bits = 0;      // hexadecimal: the 32-bit pattern
    std::int64_t magnitude = 0;  // decimal: the value without its sign
    while (at < text.size()) {
        if (hex) {
            const int digit = HexDigit(text[at]);
            // A further digit is taken only while the value so far fits in seven digits.
            if (digit < 0 || bits > 0x0FFFFFFFu) break;
            bits = bits * 16 + static_cast<std::uint32_t>(digit);
        } else {
            if (text[at] < L'0' || text[at] > L'9') break;
            magnitude = magnitude * 10 + (text[at] - L'0');
            if (magnitude > 2147483648LL) return std::nullopt;
        }
        ++at;
    }
    if (at == digitsStart || at != text.size()) return std::nullopt;

    if (hex) {
        // Two's-complement negation of the pattern: "-80000000" stays the smallest value.
        if (negative) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace vosktel::platform
