#pragma once
#include <windows.h>
#include <commctrl.h>

#include "app/ThemePalette.h"

namespace vosktel::win32 {

// Draws a push button or a switch (check box) in the palette for its NM_CUSTOMDRAW
// notification, the control keeping its own behaviour and state. Returns the notification's
// answer: CDRF_SKIPDEFAULT once drawn, CDRF_DODEFAULT with no palette (the standard look).
LRESULT DrawThemedButton(const NMCUSTOMDRAW& draw, const app::ThemePalette* palette);

// Drawing pieces shared by the tool's windows. Widths are device pixels.
void FillSolid(HDC dc, const RECT& rect, COLORREF colour);
void FrameSolid(HDC dc, RECT rect, COLORREF colour, int width);
// A dotted rectangle in the colour given, like the system's focus mark but not inverted.
void DrawFocusMark(HDC dc, const RECT& rect, COLORREF colour);

}  // namespace vosktel::win32
