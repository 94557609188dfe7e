#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/common/Utf8.h"

namespace simhost {

using vosktel::testsupport::Utf8ToWide;
using vosktel::testsupport::WideToUtf8;

std::wstring_view Trim(std::wstring_view text);
// Splits off the first blank-separated word; the rest is returned trimmed.
std::pair<std::wstring_view, std::wstring_view> FirstWord(std::wstring_view text);
// Decimal, or hexadecimal with a 0x prefix; nothing else may follow.
std::optional<std::int64_t> ParseInteger(std::wstring_view text);
// "0x%08x"
std::wstring Hex32(std::uint32_t value);

}  // namespace simhost
