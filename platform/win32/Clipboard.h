#pragma once
#include <windows.h>

#include <string_view>

namespace vosktel::win32 {

// Replaces the clipboard's contents with the text; false when the clipboard is not available.
bool CopyTextToClipboard(HWND owner, std::wstring_view text);

}  // namespace vosktel::win32
