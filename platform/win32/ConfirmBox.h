#pragma once
#include <windows.h>

#include <string_view>

namespace vosktel::win32 {

// The yes/no question "確認": true only when "はい(&Y)" is chosen; "いいえ(&N)", Esc and closing
// the box answer no.
bool AskConfirmation(HWND owner, std::wstring_view question);

}  // namespace vosktel::win32
