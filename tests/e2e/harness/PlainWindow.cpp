/*
 * Creates a top-level window that uses the default window procedure, registering its class first,
 * and destroys it, unregistering the class once the window is gone.
 */
#include "harness/PlainWindow.h"

namespace e2e {

PlainWindow::PlainWindow(std::wstring_view className, const RECT& bounds, DWORD style) : className_(className) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = className_.c_str();
    RegisterClassExW(&windowClass);  // fails harmlessly when the class is registered already
    // The class name is also the title; the rectangle becomes a position plus a width and a
    // height.
    window_.reset(CreateWindowExW(0, className_.c_str(), className_.c_str(), style, bounds.left, bounds.top,
                                  bounds.right - bounds.left, bounds.bottom - bounds.top, nullptr, nullptr,
                                  windowClass.hInstance, nullptr));
}

void PlainWindow::Destroy() {
    // A second Destroy, or the destructor after an explicit Destroy, finds no window and leaves
    // the class alone.
    if (!window_) return;
    window_.reset();
    UnregisterClassW(className_.c_str(), GetModuleHandleW(nullptr));  // fails harmlessly while others of it live
}

}  // namespace e2e
