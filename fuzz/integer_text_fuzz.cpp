// The integer form of the settings file and of running numbers, against a reference that reads
// the same grammar by other means: digits are compared as text, hexadecimal patterns in 64 bits.
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/IntegerText.h"

namespace {

using vosktel::platform::ParseIntegerText;
using namespace vosktel::fuzz;

bool IsHexDigit(wchar_t c) { return IsAsciiDigit(c) || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F'); }

unsigned HexValue(wchar_t c) {
    if (IsAsciiDigit(c)) return static_cast<unsigned>(c - L'0');
    // OR-ing 0x20 lowers an ASCII capital, so "A" and "a" both give 10; callers pass only
    // characters IsHexDigit accepted.
    return static_cast<unsigned>((c | 0x20) - L'a' + 10);
}

struct Form {
    bool negative = false;
    bool hex = false;
    std::wstring digits;  // without leading zeros
};

// " *[+-]?(digits | ($|x|X|0x|0X) hexdigits)" and nothing else, or nothing.
std::optional<Form> ReadForm(std::wstring_view text) {
    // Only spaces are skipped; an empty or all-blank text has no form.
    std::size_t at = text.find_first_not_of(L' ');
    if (at == std::wstring_view::npos) return std::nullopt;
    Form form;
    // At most one sign is taken; a second sign fails the digit check below.
    if (text[at] == L'+' || text[at] == L'-') form.negative = text[at++] == L'-';
    auto rest = text.substr(at);
    // Only the first matching prefix is removed, so "0x1F" is hexadecimal while a bare "0" stays
    // decimal.
    for (std::wstring_view prefix : {L"$", L"x", L"X", L"0x", L"0X"}) {
        if (StartsWith(rest, prefix)) {
            form.hex = true;
            rest.remove_prefix(prefix.size());
            break;
        }
    }
    if (rest.empty()) return std::nullopt;
    for (const wchar_t c : rest)
        if (form.hex ? !IsHexDigit(c) : !IsAsciiDigit(c)) return std::nullopt;
    const auto firstSignificant = rest.find_first_not_of(L'0');
    // All-zero digits leave the string empty, which both branches of Reference read as 0.
    form.digits = firstSignificant == std::wstring_view::npos ? L"" : std::wstring(rest.substr(firstSignificant));
    return form;
}

std::optional<std::int32_t> Reference(std::wstring_view text) {
    const auto form = ReadForm(text);
    if (!form) return std::nullopt;
    if (form->hex) {
        // Up to eight significant hex digits are a 32-bit pattern, negated modulo 2^32:
        // "$FFFFFFFF" and "-$1" both give -1.
        if (form->digits.size() > 8) return std::nullopt;
        std::uint64_t pattern = 0;
        for (const wchar_t c : form->digits) pattern = pattern * 16 + HexValue(c);
        auto bits = static_cast<std::uint32_t>(pattern);
        if (form->negative) bits = 0u - bits;
        return static_cast<std::int32_t>(bits);
    }
    // Ten digits keep the magnitude below 10^10 in 64 bits; the range check then refuses
    // 2147483648 but accepts -2147483648.
    if (form->digits.size() > 10) return std::nullopt;
    std::int64_t magnitude = 0;
    for (const wchar_t c : form->digits) magnitude = magnitude * 10 + (c - L'0');
    const std::int64_t value = form->negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Eight uppercase digits with leading zeros, e.g. 255 gives "000000FF".
std::wstring Hex8(std::uint32_t bits) {
    wchar_t text[16];
    std::swprintf(text, 16, L"%08X", bits);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader reader(data, size);
    const std::wstring text = reader.Rest();
    const auto parsed = ParseIntegerText(text);

    Require(parsed == Reference(text), "agrees with the grammar's reference");
    Require(ParseIntegerText(L"   " + text) == parsed, "leading blanks change nothing");
    Require(!ParseIntegerText(text + L" "), "a trailing blank is never a number");

    if (size >= 4) {
        // The first four bytes as a little-endian 32-bit value; the last byte is widened to
        // unsigned so shifting it by 24 cannot overflow int.
        const auto value = static_cast<std::int32_t>(data[0] | data[1] << 8 | data[2] << 16 |
                                                     static_cast<std::uint32_t>(data[3]) << 24);
        Require(ParseIntegerText(std::to_wstring(value)) == value, "decimal text reads back");
        Require(ParseIntegerText(L"$" + Hex8(static_cast<std::uint32_t>(value))) == value, "hex pattern reads back");
        // The pattern is negated before writing, so value 1 is written "-0xFFFFFFFF" and its
        // negation reads back 1.
        Require(ParseIntegerText(L"-0x" + Hex8(0u - static_cast<std::uint32_t>(value))) == value,
                "negated hex pattern reads back");
    }
    return 0;
}
