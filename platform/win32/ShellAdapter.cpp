#include "platform/win32/ShellAdapter.h"

#include <shellapi.h>

#include "platform/win32/LibraryFunction.h"
#include "platform/win32/WindowHandles.h"

namespace vosktel::win32 {
namespace {

// The shell library (and the two it pulls in) is loaded at the first launch of the host rather
// than at start-up: the tool window does not need it, and every library loaded before the window
// shows delays it.
using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
ShellExecuteFunction LoadShellExecute() {
    static const LoadedLibrary shell(L"shell32.dll");
    return shell.Find<ShellExecuteFunction>("ShellExecuteW");
}

}  // namespace

void ShellAdapter::Open(platform::WindowHandle owner, const std::wstring& path) {
    const auto shellExecute = LoadShellExecute();
    if (shellExecute == nullptr) return;
    shellExecute(ToHwnd(owner), L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace vosktel::win32
