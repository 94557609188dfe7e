#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simhost {

std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);
std::wstring_view Trim(std::wstring_view text);
// Splits off the first blank-separated word; the rest is returned trimmed.
std::pair<std::wstring_view, std::wstring_view> FirstWord(std::wstring_view text);
// Decimal, or hexadecimal with a 0x prefix; nothing else may follow.
std::optional<std::int64_t> ParseInteger(std::wstring_view text);
// "0x%08x"
std::wstring Hex32(std::uint32_t value);

}  // namespace simhost
