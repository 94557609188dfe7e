#pragma once

namespace vosktel::app {

// Sizes of the program's windows are given in pixels at 96 dots per inch.
inline constexpr int BaseDpi = 96;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// value * dpi / 96, rounded to the nearest integer with halves away from zero (what MulDiv does),
// so that a negative font height scales like a positive size.
int ScaleForDpi(int value96, int dpi);
Rect ScaleForDpi(const Rect& rect96, int dpi);

// The tool window.
inline constexpr int ToolClientWidth = 143;
inline constexpr int ToolClientHeight = 48;
inline constexpr int ButtonFontHeight = -11;
inline constexpr int SwitchFontHeight = -12;

// The candidate list popup.
inline constexpr int PopupClientWidth = 296;
inline constexpr int PopupClientHeight = 295;
inline constexpr int PopupListFontHeight = -15;

}  // namespace vosktel::app
