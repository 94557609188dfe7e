#pragma once
#include <windows.h>

#include <string_view>

namespace vosktel::win32 {

// The tool's plain message: no icon, one "OK" that Enter and Esc both choose, centred on the screen.
void ShowMessageBox(HWND owner, std::wstring_view caption, std::wstring_view text);
// The error report in the same look: the system's error icon and one "OK", centred in the work
// area of the owner's monitor as the system's own box is.
void ShowErrorBox(HWND owner, std::wstring_view caption, std::wstring_view text);

}  // namespace vosktel::win32
