#include "platform/win32/TextCaseAdapter.h"

#include <windows.h>

#include "platform/win32/Failure.h"

namespace vosktel::win32 {

namespace {
// Linguistic casing: without it (and with CharLowerBuffW) the platform lowers by the simple table
// the file system compares names with, which leaves "İ" and title-case digraphs such as "ǅ" as they
// are, where a reader of the name expects "i" and "ǆ". The invariant locale gives every user the
// same title: a Turkish user's locale would turn "I" into a dotless "ı".
constexpr DWORD LowerCaseFlags = LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING;

int Map(std::wstring_view text, wchar_t* destination, int capacity) {
    return LCMapStringEx(LOCALE_NAME_INVARIANT, LowerCaseFlags, text.data(), static_cast<int>(text.size()), destination,
                         capacity, nullptr, nullptr, 0);
}
}  // namespace

std::wstring TextCaseAdapter::Lower(std::wstring_view text) {
    if (text.empty()) return {};  // LCMapStringEx refuses an empty source.
    const int length = Map(text, nullptr, 0);
    if (length == 0) ThrowLastError();
    std::wstring lower(static_cast<std::size_t>(length), L'\0');
    if (Map(text, lower.data(), length) == 0) ThrowLastError();
    return lower;
}

}  // namespace vosktel::win32
