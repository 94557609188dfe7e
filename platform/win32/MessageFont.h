#pragma once
#include <windows.h>

#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// The system's message font (lfMessageFont of the non-client metrics) for the given resolution.
// Raises PlatformError when no font is made.
UniqueFont CreateMessageFont(int dpi);

}  // namespace vosktel::win32
