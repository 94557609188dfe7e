#include "platform/win32/Dpi.h"

#include "platform/win32/Failure.h"
#include "platform/win32/LibraryFunction.h"

namespace vosktel::win32 {
namespace {

// The user32 calls newer than Windows 7, looked up once; each is null where the system lacks it.
// Importing them would keep the program from loading at all on the older systems.
struct PerMonitorCalls {
    decltype(&::GetDpiForWindow) getDpiForWindow = nullptr;
    decltype(&::GetDpiForSystem) getDpiForSystem = nullptr;
    decltype(&::GetSystemMetricsForDpi) getSystemMetricsForDpi = nullptr;
    decltype(&::AdjustWindowRectExForDpi) adjustWindowRectExForDpi = nullptr;
    decltype(&::SystemParametersInfoForDpi) systemParametersInfoForDpi = nullptr;

    PerMonitorCalls() {
        const HMODULE user32 = GetModuleHandleW(L"user32.dll");
        if (user32 == nullptr) return;
        Find(user32, "GetDpiForWindow", getDpiForWindow);
        Find(user32, "GetDpiForSystem", getDpiForSystem);
        Find(user32, "GetSystemMetricsForDpi", getSystemMetricsForDpi);
        Find(user32, "AdjustWindowRectExForDpi", adjustWindowRectExForDpi);
        Find(user32, "SystemParametersInfoForDpi", systemParametersInfoForDpi);
    }

    template <class Function>
    static void Find(HMODULE module, const char* name, Function& function) {
        function = LibraryFunction<Function>(module, name);
    }
};

const PerMonitorCalls& Calls() {
    static const PerMonitorCalls calls;
    return calls;
}

}  // namespace

int WindowDpi(HWND window) {
    const UINT dpi = Calls().getDpiForWindow != nullptr ? Calls().getDpiForWindow(window) : 0;
    return dpi == 0 ? SystemDpi() : static_cast<int>(dpi);
}

int SystemDpi() {
    if (Calls().getDpiForSystem != nullptr) return static_cast<int>(Calls().getDpiForSystem());
    const WindowDc screen(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
    return dpi > 0 ? dpi : app::BaseDpi;
}

int SystemMetricForDpi(int index, int dpi) {
    if (Calls().getSystemMetricsForDpi != nullptr) return Calls().getSystemMetricsForDpi(index, static_cast<UINT>(dpi));
    return MulDiv(GetSystemMetrics(index), dpi, SystemDpi());
}

bool AdjustWindowRectForDpi(RECT& rect, DWORD style, DWORD exStyle, int dpi) {
    if (Calls().adjustWindowRectExForDpi != nullptr)
        return Calls().adjustWindowRectExForDpi(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi)) != FALSE;
    // Without per-monitor awareness every window is at the system's resolution, which the
    // frame metrics already are.
    return AdjustWindowRectEx(&rect, style, FALSE, exStyle) != FALSE;
}

NONCLIENTMETRICSW NonClientMetricsForDpi(int dpi) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (Calls().systemParametersInfoForDpi != nullptr &&
        Calls().systemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                           static_cast<UINT>(dpi)))
        return metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) ThrowLastError();
    const int systemDpi = SystemDpi();
    for (LOGFONTW* font : {&metrics.lfCaptionFont, &metrics.lfSmCaptionFont, &metrics.lfMenuFont, &metrics.lfStatusFont,
                           &metrics.lfMessageFont})
        font->lfHeight = MulDiv(font->lfHeight, dpi, systemDpi);
    return metrics;
}

RECT ToRect(const app::Rect& rect) { return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height}; }

UniqueFont CreateTahoma(int height96, int dpi, BYTE charset) {
    UniqueFont font(CreateFontW(app::ScaleForDpi(height96, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                L"Tahoma"));
    if (!font) ThrowLastError();
    return font;
}

SIZE OuterSizeForClient(SIZE clientSize96, DWORD style, DWORD exStyle, int dpi) {
    RECT rect{0, 0, app::ScaleForDpi(clientSize96.cx, dpi), app::ScaleForDpi(clientSize96.cy, dpi)};
    if (!AdjustWindowRectForDpi(rect, style, exStyle, dpi)) ThrowLastError();
    return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace vosktel::win32
