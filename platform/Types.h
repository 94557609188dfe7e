#pragma once
#include <cstdint>

namespace vosktel::platform {

// A window handle as the logic sees it: an opaque number, 0 for "no window".
using WindowHandle = std::uintptr_t;

// A width and a height in pixels.
struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

}  // namespace vosktel::platform
