#include "platform/win32/Theme.h"

#include <windows.h>
#include <commctrl.h>

namespace vosktel::win32 {

void ApplyTheme() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

}  // namespace vosktel::win32
