#pragma once
#include <windows.h>

namespace vosktel::win32 {

struct WindowParams {
    const wchar_t* className = nullptr;
    const wchar_t* title = L"";
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT bounds{};
    HWND parent = nullptr;
};

// A window whose messages go to a member function. WM_NCCREATE stores `this` in the window;
// nothing thrown by a handler leaves the window procedure: it goes to the installed ErrorReporter.
class MessageWindow {
public:
    MessageWindow(const MessageWindow&) = delete;
    MessageWindow& operator=(const MessageWindow&) = delete;

    HWND Window() const noexcept { return window_; }

protected:
    MessageWindow() = default;
    // Destroys the window if it still exists; its last messages then go to DefWindowProcW.
    ~MessageWindow();

    // Raises PlatformError when CreateWindowExW fails. The class must use WindowProcedure.
    void CreateMessageWindow(HINSTANCE instance, const WindowParams& params);
    void DestroyMessageWindow() noexcept;
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;

public:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND window_ = nullptr;
};

// RegisterClassExW for a class served by MessageWindow::WindowProcedure; registering it again is harmless.
// Without an icon the class has the system's application icon.
void RegisterWindowClass(HINSTANCE instance, const wchar_t* className, UINT classStyle, HBRUSH background,
                         HICON icon = nullptr, HICON smallIcon = nullptr);

}  // namespace vosktel::win32
