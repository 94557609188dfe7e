/*
 * Helpers for the fakes' call log: filtering and dumping its lines, and turning window handles and
 * wide text into the narrow UTF-8 form that log lines use.
 */
#include "platform/fake/CallLog.h"

#include <cstdio>

namespace vosktel::fake {

std::vector<std::string> CallLog::Matching(std::string_view prefix) const {
    std::vector<std::string> result;
    for (const auto& line : lines_)
        if (line.starts_with(prefix)) result.push_back(line);
    return result;
}

std::string CallLog::Dump() const {
    std::string text;
    for (const auto& line : lines_) text += line + "\n";
    return text;
}

std::string HandleText(platform::WindowHandle window) {
    if (window == 0) return "0";
    char buffer[32];
    // Hexadecimal with a 0x prefix, so handle 4112 is logged as 0x1010.
    std::snprintf(buffer, sizeof buffer, "%#llx", static_cast<unsigned long long>(window));
    return buffer;
}

std::string Narrow(std::wstring_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = static_cast<char32_t>(text[i]);
        // Where wchar_t is 16 bits, a high surrogate and the unit after it combine into one code
        // point. For example, D83D DE00 gives 0x1F600.
        if (sizeof(wchar_t) == 2 && c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
        }
        // Bytes are chosen by code-point range: one byte below 0x80, two below 0x800 (0xE9 gives
        // C3 A9), three below 0x10000, otherwise four.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace vosktel::fake
