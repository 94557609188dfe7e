/*
 * Lays out a modal box from its text, optional icon and button captions, measuring with the font
 * selected into the device context. Each 96-dpi metric is scaled to the given dpi first. Every
 * button gets the width of the widest caption plus padding, and never less than the standard
 * width. The text is wrapped with the same flags it is later drawn with. The client width is the
 * wider of the icon-and-text block and the button row, with a margin on each side.
 */
#include "platform/win32/ModalBoxLayout.h"

#include <algorithm>

#include "app/Metrics.h"

namespace vosktel::win32 {

namespace {
constexpr int Margin96 = app::BoxMargin;
constexpr int IconGap96 = app::BoxIconGap;
constexpr int ButtonGap96 = app::BoxButtonGap;
constexpr int ButtonWidth96 = app::BoxButtonWidth;
constexpr int ButtonHeight96 = app::BoxButtonHeight;
constexpr int ButtonPadding96 = app::BoxButtonPadding;

SIZE MeasureText(HDC dc, std::wstring_view text, int wrapWidth) {
    if (text.empty()) return {0, 0};
    RECT bounds{0, 0, wrapWidth, 0};
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &bounds, ModalBoxTextFormat | DT_CALCRECT);
    // A word too long to break can push the measured right edge past wrapWidth, so the width is
    // held at wrapWidth.
    return {std::min<LONG>(bounds.right, wrapWidth), bounds.bottom};
}

int CommonButtonWidth(HDC dc, const std::vector<std::wstring>& captions, int dpi) {
    int width = app::ScaleForDpi(ButtonWidth96, dpi);
    for (const std::wstring& caption : captions) {
        RECT bounds{};
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &bounds, DT_SINGLELINE | DT_CALCRECT);
        width = std::max<int>(width, bounds.right + 2 * app::ScaleForDpi(ButtonPadding96, dpi));
    }
    return width;
}
}  // namespace

ModalBoxLayout LayOutModalBox(HDC dc, const ModalBoxContent& content, int dpi, int wrapWidth) {
    const int margin = app::ScaleForDpi(Margin96, dpi);
    // With no icon there is no gap either, so the text starts one margin in.
    const int iconGap = content.iconSize > 0 ? app::ScaleForDpi(IconGap96, dpi) : 0;
    const int buttonGap = app::ScaleForDpi(ButtonGap96, dpi);
    const int buttonHeight = app::ScaleForDpi(ButtonHeight96, dpi);
    const int buttonWidth = CommonButtonWidth(dc, content.buttonCaptions, dpi);
    const auto buttonCount = static_cast<int>(content.buttonCaptions.size());
    const SIZE text = MeasureText(dc, content.text, wrapWidth);

    ModalBoxLayout layout;
    layout.icon = {margin, margin, margin + content.iconSize, margin + content.iconSize};
    const int textLeft = margin + content.iconSize + iconGap;
    layout.text = {textLeft, margin, textLeft + text.cx, margin + text.cy};

    const int rowWidth = buttonCount * buttonWidth + std::max(buttonCount - 1, 0) * buttonGap;
    const int contentWidth = content.iconSize + iconGap + text.cx;
    layout.client.cx = std::max(contentWidth, rowWidth) + 2 * margin;
    const int rowTop = margin + std::max<int>(content.iconSize, text.cy) + margin;
    // Example: a client width of 300 and two buttons of 80 with a gap of 10 give a row of 170 that
    // starts at (300 - 170) / 2 = 65.
    int left = (layout.client.cx - rowWidth) / 2;
    for (int i = 0; i < buttonCount; ++i, left += buttonWidth + buttonGap) {
        layout.buttons.push_back({left, rowTop, left + buttonWidth, rowTop + buttonHeight});
    }
    layout.client.cy = rowTop + buttonHeight + margin;
    return layout;
}

}  // namespace vosktel::win32
