#pragma once
#include <cstdint>

namespace vosktel::platform {

// A window handle as the logic sees it: an opaque number, 0 for "no window".
using WindowHandle = std::uintptr_t;

}  // namespace vosktel::platform
