#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace vosktel::platform {

// Reads a whole text as a 32-bit integer: leading blanks, an optional sign, then decimal digits
// within the 32-bit signed range, or hexadecimal digits after "$", "x", "X", "0x" or "0X" (at most
// eight significant digits, taken as a two's-complement pattern, negated after "-"). Nothing may
// follow the digits. Used for the settings file's integers and the running number of file names.
std::optional<std::int32_t> ParseIntegerText(std::wstring_view text);

}  // namespace vosktel::platform
