/*
 * Takes the colours from the active theme palette when there is one, and otherwise the system's
 * button-face colours with null controls.
 */
#include "platform/win32/ModalBoxPalette.h"

#include "platform/win32/Theme.h"

namespace vosktel::win32 {

ModalBoxPalette CurrentModalBoxPalette() {
    if (const app::ThemePalette* theme = ActivePalette())
        return {ToColorRef(theme->window), ToColorRef(theme->text), theme};
    return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT), nullptr};
}

}  // namespace vosktel::win32
