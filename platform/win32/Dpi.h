#pragma once
#include <windows.h>

#include "app/Metrics.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// The functions below use the per-monitor calls of user32 where the system has them (Windows 10
// 1607 on) and the system-wide ones before, so that the program still loads on Windows 7 to 8.1.

// The resolution of the monitor that shows the window; the system's where it cannot say.
int WindowDpi(HWND window);
// The resolution the system's metrics are given in (96 when the platform cannot say).
int SystemDpi();
// GetSystemMetrics at a resolution.
int SystemMetricForDpi(int index, int dpi);
// AdjustWindowRectEx at a resolution; false when it fails.
bool AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi);
// The fonts and sizes of the window frames at a resolution. Raises PlatformError on failure.
NONCLIENTMETRICSW NonClientMetricsForDpi(int dpi);

RECT ToRect(const app::Rect& rect);

// Tahoma, regular, with a height given at 96 dpi. Raises PlatformError when no font is made.
UniqueFont CreateTahoma(int height96, int dpi, BYTE charset = DEFAULT_CHARSET);

// The outer size of a window of this style whose client area is clientSize96 at 96 dpi.
SIZE OuterSizeForClient(SIZE clientSize96, DWORD style, DWORD exStyle, int dpi);

}  // namespace vosktel::win32
