#pragma once
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/Unique.h"

namespace e2e {

// A window of this process that does what DefWindowProc does, titled with its class name, its
// class registered on first use. Destroy() (or the destructor) ends it and unregisters the class.
class PlainWindow {
public:
    PlainWindow(std::wstring_view className, const RECT& bounds, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ~PlainWindow() { Destroy(); }
    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;

    HWND Handle() const noexcept { return window_.get(); }
    void Destroy();

private:
    std::wstring className_;
    vosktel::win32::UniqueWindow window_;
};

}  // namespace e2e
