#pragma once
#include <windows.h>

#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// The fonts of the non-client metrics that the tool's own windows use.
enum class SystemFont {
    Message,  // lfMessageFont: the text of message boxes
    Menu      // lfMenuFont: menu items
};

// The system's font of that kind for the given resolution. Raises PlatformError when no font is made.
UniqueFont CreateSystemFont(SystemFont which, int dpi);

}  // namespace vosktel::win32
