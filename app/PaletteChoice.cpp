#include "app/PaletteChoice.h"

namespace vosktel::app {

// One text colour serves every background, so the backgrounds come from the window pair; the
// schemes give the button face the window's colour. Whatever is drawn on the hot, pressed or
// selection colour takes the highlight pair.
ThemePalette HighContrastPalette(const SystemColours& system) {
    ThemePalette palette;
    palette.window = system.window;
    palette.face = system.buttonFace;
    palette.text = system.windowText;
    palette.disabledText = system.grayText;
    palette.hot = system.highlight;
    palette.pressed = system.highlight;
    palette.focus = system.windowText;
    palette.check = system.windowText;
    palette.menu = system.window;
    palette.selection = system.highlight;
    palette.selectedText = system.highlightText;
    palette.list = system.window;
    palette.border = system.windowText;
    return palette;
}

ThemePalette ChoosePalette(const ThemePalette& theme, bool highContrast, const SystemColours& system) {
    return highContrast ? HighContrastPalette(system) : theme;
}

}  // namespace vosktel::app
