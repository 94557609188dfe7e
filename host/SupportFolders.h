#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vosktel::host {

// Splits the host's "ACADPREFIX" text at ";". An item that begins with a double quote runs to the
// closing quote ("" inside stands for one quote, ";" inside does not split, no closing quote runs to
// the end); a quote elsewhere is an ordinary character. Nothing is trimmed, empty items are kept, a
// ";" at the end adds a final empty item, and an empty text gives no items.
std::vector<std::wstring> SplitSupportFolders(std::wstring_view text);

// The host's executable beside a support folder "...\BricsCAD V..\Fonts...": the item up to and
// including the backslash of its first "\FONTS", then "bricscad.exe". Both names are compared in
// ASCII upper case and must not open the item.
std::optional<std::wstring> HostExecutableFromSupportFolder(std::wstring_view item);

}  // namespace vosktel::host
