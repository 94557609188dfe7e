/*
 * Derives the file name proposed for an export from the drawing's full name, and the folder the
 * save dialog opens in. NextWblockName splits the name at ExtensionStart, then either appends the
 * marker and 1 or replaces whatever follows the first marker with the next number; DialogFolder
 * cuts at the last "\" or ":".
 */
#include "commands/WblockName.h"

#include <cstdint>

#include "platform/IntegerText.h"

namespace vosktel::commands {

namespace {
// The extension starts at the last "." that comes after every "\" and ":"; "/" is no separator.
std::size_t ExtensionStart(std::wstring_view fullName) {
    // One search over all three characters finds the last of any of them; if that is a separator,
    // any dot lies in a folder name, so "C:\a.b\c" has no extension and the whole name is the
    // base.
    const auto last = fullName.find_last_of(L".\\:");
    if (last == std::wstring_view::npos || fullName[last] != L'.') return fullName.size();
    return last;
}
}  // namespace

std::wstring NextWblockName(std::wstring_view fullName) {
    const auto extensionStart = ExtensionStart(fullName);
    const auto base = fullName.substr(0, extensionStart);
    const auto extension = fullName.substr(extensionStart);

    const auto marker = base.find(WblockMarker);
    if (marker == std::wstring_view::npos)
        return std::wstring(base) + std::wstring(WblockMarker) + L"1" + std::wstring(extension);

    const auto tailStart = marker + WblockMarker.size();
    // The tail is read by the settings' integer grammar, so text that does not parse counts as 0:
    // "plan_wblock7.dwg" gives "plan_wblock8.dwg", "plan_wblockA.dwg" gives "plan_wblock1.dwg".
    const std::int32_t current = platform::ParseIntegerText(base.substr(tailStart)).value_or(0);
    // Widened so that 2147483647 is followed by 2147483648 rather than a negative number.
    const std::int64_t next = std::int64_t{current} + 1;
    return std::wstring(base.substr(0, tailStart)) + std::to_wstring(next) + std::wstring(extension);
}

std::wstring DialogFolder(std::wstring_view proposedName) {
    const auto last = proposedName.find_last_of(L"\\:");
    if (last == std::wstring_view::npos) return {};
    // "C:\dir\x" cuts before the backslash to "C:\dir"; for "C:\x" or "\\x" the backslash follows
    // a root, so it is kept.
    const bool innerBackslash =
        proposedName[last] == L'\\' && last > 0 && proposedName[last - 1] != L':' && proposedName[last - 1] != L'\\';
    return std::wstring(proposedName.substr(0, innerBackslash ? last : last + 1));
}

}  // namespace vosktel::commands
