#pragma once
#include <windows.h>

#include "app/Metrics.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// The resolution of the monitor that shows the window (96 when the platform cannot say).
int WindowDpi(HWND window);

RECT ToRect(const app::Rect& rect);

// Tahoma, regular, with a height given at 96 dpi. Raises PlatformError when no font is made.
UniqueFont CreateTahoma(int height96, int dpi, BYTE charset = DEFAULT_CHARSET);

// The outer size of a window of this style whose client area is clientSize96 at 96 dpi.
SIZE OuterSizeForClient(SIZE clientSize96, DWORD style, DWORD exStyle, int dpi);

}  // namespace vosktel::win32
