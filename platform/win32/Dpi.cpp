#include "platform/win32/Dpi.h"

#include "platform/win32/Failure.h"

namespace vosktel::win32 {

int WindowDpi(HWND window) {
    const UINT dpi = GetDpiForWindow(window);
    return dpi == 0 ? app::BaseDpi : static_cast<int>(dpi);
}

RECT ToRect(const app::Rect& rect) {
    return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

UniqueFont CreateTahoma(int height96, int dpi, BYTE charset) {
    UniqueFont font(CreateFontW(app::ScaleForDpi(height96, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                L"Tahoma"));
    if (!font) ThrowLastError();
    return font;
}

SIZE OuterSizeForClient(SIZE clientSize96, DWORD style, DWORD exStyle, int dpi) {
    RECT rect{0, 0, app::ScaleForDpi(clientSize96.cx, dpi), app::ScaleForDpi(clientSize96.cy, dpi)};
    if (!AdjustWindowRectExForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi))) ThrowLastError();
    return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace vosktel::win32
