#include "platform/win32/Theme.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <optional>
#include <string>

#include "platform/win32/OwnApplicationTitle.h"
#include "platform/win32/PlatformFeatures.h"
#include "platform/win32/ThemeResource.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {
namespace {

std::optional<app::ThemePalette>& Palette() noexcept {
    static std::optional<app::ThemePalette> palette;
    return palette;
}

// The window manager's library is loaded only where the platform offers a dark caption bar, at
// the first window that asks for one, rather than at start-up.
using SetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
SetWindowAttributeFunction LoadSetWindowAttribute() noexcept {
    static const UniqueLibrary library(LoadLibraryW(L"dwmapi.dll"));
    if (!library) return nullptr;
    return reinterpret_cast<SetWindowAttributeFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(library.get(), "DwmSetWindowAttribute")));
}

void ReportMissingTheme() {
    const std::wstring title = OwnApplicationTitle();
    const std::wstring text = app::MissingThemeMessage(app::DarkThemeName);
    MessageBoxW(nullptr, text.c_str(), title.c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

void ApplyTheme() {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    Palette() = LoadThemePalette(GetModuleHandleW(nullptr), app::DarkThemeName);
    if (!Palette()) ReportMissingTheme();
}

const app::ThemePalette* ActivePalette() noexcept { return Palette() ? &*Palette() : nullptr; }

COLORREF ToColorRef(app::Colour colour) noexcept { return RGB(colour.red, colour.green, colour.blue); }

void ApplyThemeToFrame(HWND window) noexcept {
    const unsigned attribute = CurrentThemeFeatures().captionAttribute;
    if (ActivePalette() == nullptr || attribute == 0) return;
    const auto setWindowAttribute = LoadSetWindowAttribute();
    if (setWindowAttribute == nullptr) return;
    const BOOL dark = TRUE;
    setWindowAttribute(window, attribute, &dark, sizeof dark);
}

void ApplyThemeToScrollBars(HWND control) noexcept {
    if (ActivePalette() == nullptr || !CurrentThemeFeatures().darkScrollBars) return;
    SetWindowTheme(control, L"DarkMode_Explorer", nullptr);
}

}  // namespace vosktel::win32
