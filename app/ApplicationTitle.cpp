/*
 * Turns an executable path into a title: the folder and everything from the first dot are removed,
 * the first character is kept as it is, and the rest is lowercased by textCase.
 */
#include "app/ApplicationTitle.h"

namespace vosktel::app {

namespace {
constexpr std::wstring_view FolderSeparators = L"\\/:";

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }

bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The code units of the first character: two for a surrogate pair.
std::size_t FirstCharacterLength(std::wstring_view text) {
    if (text.empty()) return 0;
    // A surrogate pair counts as one character, so it is never split between the kept part and the
    // lowercased part.
    return text.size() >= 2 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]) ? 2 : 1;
}
}  // namespace

std::wstring ApplicationTitle(std::wstring_view executablePath, platform::TextCase& textCase) {
    const std::size_t folderEnd = executablePath.find_last_of(FolderSeparators);
    std::wstring_view name =
        folderEnd == std::wstring_view::npos ? executablePath : executablePath.substr(folderEnd + 1);
    name = name.substr(0, name.find(L'.'));
    const std::size_t first = FirstCharacterLength(name);
    // Example: C:\Tools\VOSKTEL.EXE gives VOSKTEL, then V plus osktel, so the title reads Vosktel.
    return std::wstring(name.substr(0, first)) + textCase.Lower(name.substr(first));
}

}  // namespace vosktel::app
