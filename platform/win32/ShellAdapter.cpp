#include "platform/win32/ShellAdapter.h"

#include <shellapi.h>

#include "platform/win32/WindowHandles.h"

namespace vosktel::win32 {

void ShellAdapter::Open(platform::WindowHandle owner, const std::wstring& path) {
    ShellExecuteW(ToHwnd(owner), L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace vosktel::win32
