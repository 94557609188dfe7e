#pragma once
#include <windows.h>

#include "app/ThemePalette.h"

namespace vosktel::win32 {

// The candidate list popup in the palette: rows drawn by the popup, the list's background, and
// the thin border with the sizing frame around it. With no palette the list stays the plain one.

// The list styles that hand the drawing of the rows to the popup (the list keeps its strings).
DWORD ThemedListStyle(const app::ThemePalette* palette);
// Row height from the list's font, as the plain list has it.
void FitRowHeight(HWND list, HFONT font);
void DrawListRow(const DRAWITEMSTRUCT& row, const app::ThemePalette& palette);
// The nonclient area: the border in the border colour, the sizing frame in the window colour.
void PaintPopupFrame(HWND popup, const app::ThemePalette& palette);

}  // namespace vosktel::win32
