#pragma once
#include "app/ThemePalette.h"

namespace vosktel::app {

// The system colours a high-contrast scheme sets (GetSysColor), as far as the tool draws with them.
struct SystemColours {
    Colour window;         // COLOR_WINDOW
    Colour windowText;     // COLOR_WINDOWTEXT
    Colour buttonFace;     // COLOR_BTNFACE
    Colour grayText;       // COLOR_GRAYTEXT
    Colour highlight;      // COLOR_HIGHLIGHT
    Colour highlightText;  // COLOR_HIGHLIGHTTEXT
    friend bool operator==(const SystemColours&, const SystemColours&) = default;
};

// The theme's colours drawn with the system's instead, the way Windows' own programs draw in high
// contrast: every role takes a system colour.
ThemePalette HighContrastPalette(const SystemColours& system);

// The palette the windows draw with: the theme's own, or the system's colours while a
// high-contrast scheme is on.
ThemePalette ChoosePalette(const ThemePalette& theme, bool highContrast, const SystemColours& system);

}  // namespace vosktel::app
