/*
 * Implements window lookup and window control as direct user32 calls. Each call turns the platform
 * handle into an HWND on the way in and turns the result back on the way out. Step and Parent
 * answer 0 for handle 0 without calling the system. The other methods pass every handle through
 * unchanged.
 */
#include "platform/win32/WindowsAdapter.h"

#include <string>

#include "platform/win32/WindowHandles.h"

namespace vosktel::win32 {

platform::WindowHandle WindowsAdapter::FindTopLevel(std::wstring_view className) {
    // The view is copied into a std::wstring because FindWindowW needs a null-terminated string.
    return FromHwnd(FindWindowW(std::wstring(className).c_str(), nullptr));
}

platform::WindowHandle WindowsAdapter::FindChildByTitle(platform::WindowHandle parent, std::wstring_view title) {
    // With a null class and a null child-after handle, the search covers only the direct children
    // of parent, looking for the given title.
    return FromHwnd(FindWindowExW(ToHwnd(parent), nullptr, nullptr, std::wstring(title).c_str()));
}

platform::WindowHandle WindowsAdapter::Step(platform::WindowHandle window, platform::WindowStep step) {
    if (window == 0) return 0;
    // The step's value goes unchanged to GetWindow as its command, so each WindowStep value must
    // equal the matching GW_ constant.
    return FromHwnd(GetWindow(ToHwnd(window), static_cast<UINT>(step)));
}

platform::WindowHandle WindowsAdapter::Foreground() { return FromHwnd(GetForegroundWindow()); }

platform::WindowHandle WindowsAdapter::Parent(platform::WindowHandle window) {
    if (window == 0) return 0;
    return FromHwnd(GetParent(ToHwnd(window)));
}

// BOOL is compared with FALSE so that any nonzero result becomes true.
bool WindowsAdapter::IsWindow(platform::WindowHandle window) { return ::IsWindow(ToHwnd(window)) != FALSE; }

bool WindowsAdapter::IsIconic(platform::WindowHandle window) { return ::IsIconic(ToHwnd(window)) != FALSE; }

void WindowsAdapter::OpenIcon(platform::WindowHandle window) { ::OpenIcon(ToHwnd(window)); }

void WindowsAdapter::SetForeground(platform::WindowHandle window) { SetForegroundWindow(ToHwnd(window)); }

void WindowsAdapter::SetTopmost(platform::WindowHandle window, bool topmost) {
    // Only the Z order changes: SWP_NOMOVE and SWP_NOSIZE make the system ignore the zero position
    // and size.
    SetWindowPos(ToHwnd(window), topmost ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

}  // namespace vosktel::win32
