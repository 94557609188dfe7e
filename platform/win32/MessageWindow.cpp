/*
 * Routes a window's messages to a C++ object. CreateMessageWindow passes `this` as the creation
 * parameter, and WindowProcedure stores it in GWLP_USERDATA at WM_NCCREATE and forwards later
 * messages to the virtual HandleMessage. The pointer is cleared at WM_NCDESTROY or in
 * DestroyMessageWindow, after which messages go to DefWindowProcW. RegisterWindowClass registers
 * classes that use this procedure.
 */
#include "platform/win32/MessageWindow.h"

#include "platform/win32/ErrorReporter.h"
#include "platform/win32/Failure.h"

namespace vosktel::win32 {

MessageWindow::~MessageWindow() { DestroyMessageWindow(); }

void MessageWindow::CreateMessageWindow(HINSTANCE instance, const WindowParams& params) {
    const RECT& r = params.bounds;
    // The returned handle is only checked: window_ is already set inside WindowProcedure at
    // WM_NCCREATE, before CreateWindowExW returns.
    HWND created = CreateWindowExW(params.exStyle, params.className, params.title, params.style, r.left, r.top,
                                   r.right - r.left, r.bottom - r.top, params.parent, nullptr, instance, this);
    if (created == nullptr) ThrowLastError();
}

void MessageWindow::DestroyMessageWindow() noexcept {
    if (window_ == nullptr) return;
    HWND window = window_;
    // Clearing the user data first sends the window's last messages to DefWindowProcW rather than
    // to HandleMessage; this matters when it runs from the base destructor, after the derived part
    // is gone.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    window_ = nullptr;
    DestroyWindow(window);
}

LRESULT CALLBACK MessageWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MessageWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE, or after the pointer was cleared, find no object
    // and get default handling.
    if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // After WM_NCDESTROY the handle is dead, so both the stored pointer and window_ are reset.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    try {
        return self->HandleMessage(message, wParam, lParam);
    } catch (...) {
        // A C++ exception must not unwind through the system's frames.
        ReportCurrentException();
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void RegisterWindowClass(HINSTANCE instance, const wchar_t* className, UINT classStyle, HBRUSH background, HICON icon,
                         HICON smallIcon) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = classStyle;
    wc.lpfnWndProc = &MessageWindow::WindowProcedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = icon != nullptr ? icon : LoadIconW(nullptr, IDI_APPLICATION);
    wc.hIconSm = smallIcon;
    wc.hbrBackground = background;
    wc.lpszClassName = className;
    if (RegisterClassExW(&wc) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) ThrowLastError();
}

}  // namespace vosktel::win32
