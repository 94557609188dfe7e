/*
 * Keeps the process's theme state in one function-local static. ApplyTheme loads the dark palette
 * from the executable's resources and chooses the active palette. FollowSystemColours chooses it
 * again whenever the high-contrast setting or the system colours change. Windows read the palette
 * through ActivePalette. They apply a dark caption or dark scroll bars only while a palette is
 * active and the platform features allow it, and fall back to the system's frame and scroll bars
 * in high contrast. Until ApplyTheme runs, ActivePalette returns null and every window keeps the
 * standard look.
 */
#include "platform/win32/Theme.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <optional>
#include <string>

#include "app/PaletteChoice.h"
#include "platform/win32/LibraryFunction.h"
#include "platform/win32/OwnApplicationTitle.h"
#include "platform/win32/PlatformFeatures.h"
#include "platform/win32/ThemeResource.h"

namespace vosktel::win32 {
namespace {

// theme stays empty when the resource is missing or malformed; active then stays empty as well,
// because ChooseActivePalette returns early.
struct ThemeState {
    std::optional<app::ThemePalette> theme;   // as the resources carry it
    std::optional<app::ThemePalette> active;  // what the windows draw with
    bool highContrast = false;
};

ThemeState& State() noexcept {
    static ThemeState state;
    return state;
}

bool HighContrastOn() noexcept {
    HIGHCONTRASTW scheme{};
    scheme.cbSize = sizeof scheme;
    // A failed query counts as high contrast being off.
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof scheme, &scheme, 0) &&
           (scheme.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

app::Colour SystemColour(int index) noexcept {
    const COLORREF colour = GetSysColor(index);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

app::SystemColours ReadSystemColours() noexcept {
    return {SystemColour(COLOR_WINDOW),   SystemColour(COLOR_WINDOWTEXT), SystemColour(COLOR_BTNFACE),
            SystemColour(COLOR_GRAYTEXT), SystemColour(COLOR_HIGHLIGHT),  SystemColour(COLOR_HIGHLIGHTTEXT)};
}

// Assigns in place, so that pointers to the active palette stay valid.
void ChooseActivePalette() noexcept {
    ThemeState& state = State();
    if (!state.theme) return;
    state.highContrast = HighContrastOn();
    state.active = app::ChoosePalette(*state.theme, state.highContrast, ReadSystemColours());
}

// The window manager's library is loaded only where the platform offers a dark caption bar, at
// the first window that asks for one, rather than at start-up.
using SetWindowAttributeFunction = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
SetWindowAttributeFunction LoadSetWindowAttribute() noexcept {
    static const LoadedLibrary windowManager(L"dwmapi.dll");
    return windowManager.Find<SetWindowAttributeFunction>("DwmSetWindowAttribute");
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
    // GetModuleHandleW(nullptr) is the executable itself, so the theme resource has to be embedded
    // there and not in a loaded library.
    State().theme = LoadThemePalette(GetModuleHandleW(nullptr), app::DarkThemeName);
    if (!State().theme) ReportMissingTheme();
    ChooseActivePalette();
}

const app::ThemePalette* ActivePalette() noexcept { return State().active ? &*State().active : nullptr; }

void FollowSystemColours(HWND window) noexcept {
    ChooseActivePalette();
    ApplyThemeToFrame(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

COLORREF ToColorRef(app::Colour colour) noexcept { return RGB(colour.red, colour.green, colour.blue); }

void ApplyThemeToFrame(HWND window) noexcept {
    const unsigned attribute = CurrentThemeFeatures().captionAttribute;
    if (ActivePalette() == nullptr || attribute == 0) return;
    const auto setWindowAttribute = LoadSetWindowAttribute();
    if (setWindowAttribute == nullptr) return;
    // TRUE asks for the dark caption; FALSE keeps the system's caption while high contrast is on.
    const BOOL dark = State().highContrast ? FALSE : TRUE;
    setWindowAttribute(window, attribute, &dark, sizeof dark);
}

void ApplyThemeToScrollBars(HWND control) noexcept {
    if (ActivePalette() == nullptr || !CurrentThemeFeatures().darkScrollBars) return;
    // A null theme name removes the dark association, so the control goes back to its default
    // visual style.
    SetWindowTheme(control, State().highContrast ? nullptr : L"DarkMode_Explorer", nullptr);
}

}  // namespace vosktel::win32
