#pragma once
#include <string>
#include <string_view>

namespace vosktel::app {

// The text to give a menu item so that it shows `caption` as it stands: the menu would take a
// single "&" as the mark of an access key and hide it ("C:\R&D" would read "C:\RD").
std::wstring LiteralMenuText(std::wstring_view caption);

}  // namespace vosktel::app
