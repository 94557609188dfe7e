#pragma once
#include <windows.h>

#include "app/ThemePalette.h"

namespace vosktel::win32 {

// Applies the dark theme "Windows10 Dark" from the program's resources to every window made from
// here on. Without a usable theme of that name it shows the error box and leaves the platform's
// standard look.
void ApplyTheme();

// The palette windows paint with; null in the platform's standard look.
const app::ThemePalette* ActivePalette() noexcept;

COLORREF ToColorRef(app::Colour colour) noexcept;

// The theme's frame for a top-level window: a dark caption bar where the platform offers one.
void ApplyThemeToFrame(HWND window) noexcept;
// Dark scroll bars for a control, where the platform offers them.
void ApplyThemeToScrollBars(HWND control) noexcept;

}  // namespace vosktel::win32
