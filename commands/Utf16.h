#pragma once

namespace vosktel::commands {

// UTF-16 surrogate halves: a character outside the basic plane is a high unit followed by a low one.
constexpr bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace vosktel::commands
