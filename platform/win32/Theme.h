#pragma once
#include <windows.h>

#include "app/ThemePalette.h"

namespace vosktel::win32 {

// Applies the dark theme "Windows10 Dark" from the program's resources to every window made from
// here on. Without a usable theme of that name it shows the error box and leaves the platform's
// standard look.
void ApplyTheme();

// The palette windows paint with: the theme's, or the system's colours while a high-contrast
// scheme is on; null in the platform's standard look. The pointer stays valid for the process.
const app::ThemePalette* ActivePalette() noexcept;

// For WM_SETTINGCHANGE and WM_SYSCOLORCHANGE, which reach every top-level window: reads the
// system's scheme again and repaints the window with its frame and children.
void FollowSystemColours(HWND window) noexcept;

COLORREF ToColorRef(app::Colour colour) noexcept;

// The theme's frame for a top-level window: a dark caption bar where the platform offers one,
// the system's caption in high contrast.
void ApplyThemeToFrame(HWND window) noexcept;
// Dark scroll bars for a control where the platform offers them, the system's in high contrast.
void ApplyThemeToScrollBars(HWND control) noexcept;

}  // namespace vosktel::win32
