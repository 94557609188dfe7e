/*
 * Builds a GDI font from the non-client metrics for a given resolution, taking the menu face or
 * the message-box face, and raises an error when creation fails.
 */
#include "platform/win32/SystemFont.h"

#include "platform/win32/Dpi.h"
#include "platform/win32/Failure.h"

namespace vosktel::win32 {

UniqueFont CreateSystemFont(SystemFont which, int dpi) {
    const NONCLIENTMETRICSW metrics = NonClientMetricsForDpi(dpi);
    UniqueFont font(CreateFontIndirectW(which == SystemFont::Menu ? &metrics.lfMenuFont : &metrics.lfMessageFont));
    if (!font) ThrowLastError();
    return font;
}

}  // namespace vosktel::win32
