/*
 * Turns a platform failure code and its text into an Error message, falling back to the code in
 * hexadecimal when the text is empty.
 */
#include "platform/Error.h"

namespace vosktel::platform {

std::wstring OleErrorText(std::int32_t code) {
    static constexpr wchar_t digits[] = L"0123456789abcdef";
    std::wstring text = L"OLE エラー ";
    const auto bits = static_cast<std::uint32_t>(code);
    // Nibbles are taken from the top down, giving all eight digits, so code -1 shows as ffffffff.
    for (int shift = 28; shift >= 0; shift -= 4) text += digits[(bits >> shift) & 0xF];
    return text;
}

namespace {
std::wstring TrimTrailingBlanks(std::wstring text) {
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) text.pop_back();
    return text;
}
}  // namespace

PlatformError::PlatformError(std::int32_t code, std::wstring platformText)
    : Error(platformText.empty() ? OleErrorText(code) : TrimTrailingBlanks(std::move(platformText))), code_(code) {}

}  // namespace vosktel::platform
