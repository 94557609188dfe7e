#pragma once
#include <windows.h>

#include <optional>

namespace vosktel::win32 {

// The top left corner of a rectangle of this size centred in the area.
POINT CentreIn(const RECT& area, SIZE size);

// The work area of the monitor that shows the window (the primary monitor when none does).
std::optional<RECT> WorkAreaOf(HWND window);

}  // namespace vosktel::win32
