#pragma once
#include <string>
#include <string_view>

namespace vosktel::commands {

inline constexpr std::wstring_view WblockMarker = L"_wblock";

// The file name proposed for an export of the drawing `fullName`: the base name gets "_wblock1",
// or the running number after its first "_wblock" is counted up. The extension is kept.
std::wstring NextWblockName(std::wstring_view fullName);

// The folder the save dialog opens in for `proposedName`: the text before its last "\", or up to
// and including a root ("C:\", "\", "C:"); empty without any "\" or ":".
std::wstring DialogFolder(std::wstring_view proposedName);

}  // namespace vosktel::commands
