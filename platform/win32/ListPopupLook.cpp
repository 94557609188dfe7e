#include "platform/win32/ListPopupLook.h"

#include <string>

#include "app/Metrics.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/Theme.h"
#include "platform/win32/ThemedControls.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {

DWORD ThemedListStyle(const app::ThemePalette* palette) {
    return palette != nullptr ? LBS_OWNERDRAWFIXED | LBS_HASSTRINGS : 0;
}

void FitRowHeight(HWND list, HFONT font) {
    if ((GetWindowLongPtrW(list, GWL_STYLE) & LBS_OWNERDRAWFIXED) == 0 || font == nullptr) return;
    const WindowDc dc(list);
    const SelectedObject selected(dc.get(), font);
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(dc.get(), &metrics)) SendMessageW(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(metrics.tmHeight, 0));
}

void DrawListRow(const DRAWITEMSTRUCT& row, const app::ThemePalette& palette) {
    if (row.itemID == static_cast<UINT>(-1)) return;
    const bool selected = (row.itemState & ODS_SELECTED) != 0;
    FillSolid(row.hDC, row.rcItem, ToColorRef(selected ? palette.selection : palette.list));
    const auto length = SendMessageW(row.hwndItem, LB_GETTEXTLEN, row.itemID, 0);
    if (length > 0) {
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        const auto copied = SendMessageW(row.hwndItem, LB_GETTEXT, row.itemID, reinterpret_cast<LPARAM>(text.data()));
        text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
        RECT r = row.rcItem;
        r.left += app::ScaleForDpi(app::PopupRowIndent, WindowDpi(row.hwndItem));
        SetBkMode(row.hDC, TRANSPARENT);
        SetTextColor(row.hDC, ToColorRef(selected ? palette.selectedText : palette.text));
        DrawTextW(row.hDC, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    if ((row.itemState & ODS_FOCUS) != 0)
        DrawFocusMark(row.hDC, row.rcItem, ToColorRef(selected ? palette.selectedText : palette.focus));
}

void PaintPopupFrame(HWND popup, const app::ThemePalette& palette) {
    RECT window{}, client{};
    GetWindowRect(popup, &window);
    GetClientRect(popup, &client);
    MapWindowPoints(popup, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    OffsetRect(&window, -window.left, -window.top);
    const WindowDc dc = WindowDc::OfWholeWindow(popup);
    if (!dc) return;
    ExcludeClipRect(dc.get(), client.left, client.top, client.right, client.bottom);
    FillSolid(dc.get(), window, ToColorRef(palette.window));
    FrameSolid(dc.get(), window, ToColorRef(palette.border), app::ScaleForDpi(app::PopupBorder, WindowDpi(popup)));
}

}  // namespace vosktel::win32
