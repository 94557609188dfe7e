#include "platform/win32/MessageFont.h"

#include "platform/win32/Failure.h"

namespace vosktel::win32 {

UniqueFont CreateMessageFont(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, static_cast<UINT>(dpi))) {
        if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) ThrowLastError();
        metrics.lfMessageFont.lfHeight =
            MulDiv(metrics.lfMessageFont.lfHeight, dpi, static_cast<int>(GetDpiForSystem()));
    }
    UniqueFont font(CreateFontIndirectW(&metrics.lfMessageFont));
    if (!font) ThrowLastError();
    return font;
}

}  // namespace vosktel::win32
