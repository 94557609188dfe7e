#include "platform/win32/ModalBoxPalette.h"

namespace vosktel::win32 {

ModalBoxPalette CurrentModalBoxPalette() {
    return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT)};
}

}  // namespace vosktel::win32
