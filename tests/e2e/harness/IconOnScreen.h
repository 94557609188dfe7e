#pragma once
#include <windows.h>

namespace e2e {

// Whether the window shows the system icon (an IDI_ value) at the size of its monitor: the icon
// drawn here over the window's background colour must appear, pixel for pixel, in the left part
// of the window's client area as the screen shows it.
bool ShowsSystemIcon(HWND window, LPCWSTR icon);

}  // namespace e2e
