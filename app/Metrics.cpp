/*
 * Scales sizes and rectangles given at 96 dpi to another dpi, rounding to the nearest pixel.
 */
#include "app/Metrics.h"

#include <cstdint>

namespace vosktel::app {

int ScaleForDpi(int value96, int dpi) {
    const std::int64_t product = static_cast<std::int64_t>(value96) * dpi;
    const std::int64_t half = BaseDpi / 2;
    // Adding or subtracting half before the truncating division rounds halves away from zero: -11
    // at 144 dpi is -16.5, which gives -17.
    const std::int64_t rounded = product >= 0 ? (product + half) / BaseDpi : (product - half) / BaseDpi;
    return static_cast<int>(rounded);
}

Rect ScaleForDpi(const Rect& rect96, int dpi) {
    return {ScaleForDpi(rect96.left, dpi), ScaleForDpi(rect96.top, dpi), ScaleForDpi(rect96.width, dpi),
            ScaleForDpi(rect96.height, dpi)};
}

}  // namespace vosktel::app
