/*
 * Converts between the platform window handle and HWND by reinterpreting the value, with no lookup
 * or check.
 */
#pragma once
#include <windows.h>

#include "platform/Types.h"

namespace vosktel::win32 {

inline HWND ToHwnd(platform::WindowHandle window) noexcept { return reinterpret_cast<HWND>(window); }
inline platform::WindowHandle FromHwnd(HWND window) noexcept {
    return reinterpret_cast<platform::WindowHandle>(window);
}

}  // namespace vosktel::win32
