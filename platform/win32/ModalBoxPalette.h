#pragma once
#include <windows.h>

#include "app/ThemePalette.h"

namespace vosktel::win32 {

// The colours of the tool's modal boxes. Painting asks for them here, so a theme changes them
// in this one place.
struct ModalBoxPalette {
    COLORREF background;
    COLORREF text;
    // What the buttons are drawn with; null for the platform's standard look.
    const app::ThemePalette* controls;
};

ModalBoxPalette CurrentModalBoxPalette();

}  // namespace vosktel::win32
