#pragma once
#include <windows.h>

#include <string_view>

namespace vosktel::win32 {

// The tool's plain message: no icon, one "OK" that Enter and Esc both choose, centred on the screen.
void ShowMessageBox(HWND owner, std::wstring_view caption, std::wstring_view text);

}  // namespace vosktel::win32
