#pragma once
#include <windows.h>

#include <string_view>

namespace e2e {

// The colour of one pixel of the screen, as it shows.
COLORREF ScreenPixel(POINT at);
// Saves a part of the screen as a 24-bit BMP under the folder named by VOSKTEL_SCREENSHOTS,
// as name + ".bmp"; does nothing when that variable is not set.
void SaveScreenshot(const RECT& area, std::wstring_view name);

}  // namespace e2e
