#pragma once
#include <windows.h>

namespace vosktel::win32 {

// The colours of the tool's modal boxes. Painting asks for them here, so a theme changes them
// in this one place.
struct ModalBoxPalette {
    COLORREF background;
    COLORREF text;
};

ModalBoxPalette CurrentModalBoxPalette();

}  // namespace vosktel::win32
