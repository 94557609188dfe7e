/*
 * Escapes menu captions by doubling every "&", so "R&D" becomes "R&&D" and the ampersand stays
 * visible.
 */
#include "app/MenuText.h"

namespace vosktel::app {

std::wstring LiteralMenuText(std::wstring_view caption) {
    std::wstring text;
    text.reserve(caption.size());
    for (wchar_t c : caption) {
        if (c == L'&') text += L'&';
        text += c;
    }
    return text;
}

}  // namespace vosktel::app
