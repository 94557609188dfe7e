/*
 * Helpers for placing windows: one centres a size in a rectangle, and the other finds the work
 * area of the window's monitor, giving nothing when the query fails.
 */
#include "platform/win32/Placement.h"

namespace vosktel::win32 {

POINT CentreIn(const RECT& area, SIZE size) {
    return {area.left + (area.right - area.left - size.cx) / 2, area.top + (area.bottom - area.top - size.cy) / 2};
}

std::optional<RECT> WorkAreaOf(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor)) return std::nullopt;
    return monitor.rcWork;
}

}  // namespace vosktel::win32
