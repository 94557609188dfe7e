/*
 * Turns the message font of the non-client metrics at the given DPI into a font handle, raising on
 * failure.
 */
#include "platform/win32/MessageFont.h"

#include "platform/win32/Dpi.h"
#include "platform/win32/Failure.h"

namespace vosktel::win32 {

UniqueFont CreateMessageFont(int dpi) {
    const NONCLIENTMETRICSW metrics = NonClientMetricsForDpi(dpi);
    UniqueFont font(CreateFontIndirectW(&metrics.lfMessageFont));
    if (!font) ThrowLastError();
    return font;
}

}  // namespace vosktel::win32
