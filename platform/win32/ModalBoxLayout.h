#pragma once
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace vosktel::win32 {

// Where the parts of a modal box go, in client pixels: the icon (if any) at the left, the text
// beside it, the buttons of one common width centred in a row below.
struct ModalBoxLayout {
    SIZE client{};
    RECT icon{};
    RECT text{};
    std::vector<RECT> buttons;
};

struct ModalBoxContent {
    std::wstring_view text;
    int iconSize = 0;  // 0 for no icon
    std::vector<std::wstring> buttonCaptions;
};

// Measures with the font selected into dc; the text is word-wrapped at wrapWidth pixels.
ModalBoxLayout LayOutModalBox(HDC dc, const ModalBoxContent& content, int dpi, int wrapWidth);

// The flags the text is both measured and drawn with.
inline constexpr UINT ModalBoxTextFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS | DT_LEFT;

}  // namespace vosktel::win32
