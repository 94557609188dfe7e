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
inline constexpr int PopupBorder = 1;
inline constexpr int PopupRowIndent = 2;  // from the list's left edge to a row's text

// The tool's own drawing of its controls.
inline constexpr int LampOutline = 1;
inline constexpr int ButtonBorder = 1;
inline constexpr int FocusInset = 3;  // the focus mark, inside a button's edge
inline constexpr int SwitchBoxSize = 13;
inline constexpr int SwitchTextGap = 4;  // from the box to the caption
inline constexpr int TickWidth = 2;

// Items of the pop-up menu.
inline constexpr int MenuItemHeight = 22;  // at least; taller when the font is
inline constexpr int MenuTextPadding = 3;  // above and below the caption
inline constexpr int MenuTextLeft = 12;
inline constexpr int MenuTextRight = 12;
inline constexpr int MenuArrowRoom = 16;  // right of a submenu's caption
inline constexpr int MenuArrowHalf = 4;   // half the height of the submenu arrow
inline constexpr int MenuSeparatorHeight = 7;

// The message and confirmation boxes.
inline constexpr int BoxMargin = 12;
inline constexpr int BoxIconGap = 12;
inline constexpr int BoxButtonGap = 8;
inline constexpr int BoxButtonWidth = 75;
inline constexpr int BoxButtonHeight = 23;
inline constexpr int BoxButtonPadding = 12;

}  // namespace vosktel::app
