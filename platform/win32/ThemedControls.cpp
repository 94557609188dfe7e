/*
 * Paints the window's buttons entirely in the active palette through NM_CUSTOMDRAW.
 * DrawThemedButton gathers the control's state, caption, font and DPI, then paints either a
 * check-box switch or a push button and tells the control to skip its own drawing. The button
 * state merges the custom-draw item flags, BM_GETSTATE and the window's UI-state cues, so hot,
 * pressed, focus and access-key underlines follow mouse and keyboard use. The fill, frame and
 * focus-mark helpers each create their brush or pen per call.
 */
#include "platform/win32/ThemedControls.h"

#include <string>

#include "app/Metrics.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/Theme.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {
namespace {

// showFocus and showAccessKeys come from the UI-state cues: they are false while the window hides
// focus rectangles or mnemonic underlines.
struct ButtonState {
    bool pressed, hot, focused, disabled, checked, isDefault;
    bool showFocus, showAccessKeys;
};

ButtonState StateOf(const NMCUSTOMDRAW& draw) {
    const HWND control = draw.hdr.hwndFrom;
    const auto state = static_cast<UINT>(SendMessageW(control, BM_GETSTATE, 0, 0));
    const auto cues = static_cast<UINT>(SendMessageW(control, WM_QUERYUISTATE, 0, 0));
    const auto type = static_cast<UINT>(GetWindowLongPtrW(control, GWL_STYLE)) & BS_TYPEMASK;
    return {(draw.uItemState & CDIS_SELECTED) != 0 || (state & BST_PUSHED) != 0,
            (draw.uItemState & CDIS_HOT) != 0 || (state & BST_HOT) != 0,
            GetFocus() == control,
            !IsWindowEnabled(control),
            (state & BST_CHECKED) != 0,
            type == BS_DEFPUSHBUTTON,
            (cues & UISF_HIDEFOCUS) == 0,
            (cues & UISF_HIDEACCEL) == 0};
}

bool IsSwitch(HWND control) {
    const auto type = static_cast<UINT>(GetWindowLongPtrW(control, GWL_STYLE)) & BS_TYPEMASK;
    // Only the two plain check-box styles count as switches; radio buttons and three-state boxes
    // go to the push-button painter.
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX;
}

std::wstring CaptionOf(HWND control) {
    // The buffer holds the reported length plus the terminator, and the string is then cut to what
    // GetWindowTextW copied, so a caption that shrank in between leaves no trailing nulls.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

UINT TextFormat(const ButtonState& state, UINT alignment) {
    // DT_HIDEPREFIX still consumes the ampersands but hides their underlines while access keys are
    // hidden.
    return DT_SINGLELINE | DT_VCENTER | alignment | (state.showAccessKeys ? 0 : DT_HIDEPREFIX);
}

// Text and marks drawn on the hot or pressed colour take the colour meant for it.
bool OnHighlight(const ButtonState& state) { return state.pressed || state.hot; }

COLORREF TextColour(const app::ThemePalette& palette, const ButtonState& state, bool onHighlight) {
    if (state.disabled) return ToColorRef(palette.disabledText);
    return ToColorRef(onHighlight ? palette.selectedText : palette.text);
}

void DrawPushButton(HDC dc, const RECT& bounds, const std::wstring& caption, const ButtonState& state,
                    const app::ThemePalette& palette, int dpi) {
    const app::Colour body = state.pressed ? palette.pressed : state.hot ? palette.hot : palette.face;
    FillSolid(dc, bounds, ToColorRef(body));
    const app::Colour edge = state.isDefault ? palette.selection : palette.border;
    FrameSolid(dc, bounds, ToColorRef(edge), app::ScaleForDpi(app::ButtonBorder, dpi));
    RECT text = bounds;
    SetTextColor(dc, TextColour(palette, state, OnHighlight(state)));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, TextFormat(state, DT_CENTER));
    if (state.focused && state.showFocus) {
        RECT mark = bounds;
        const int inset = app::ScaleForDpi(app::FocusInset, dpi);
        InflateRect(&mark, -inset, -inset);
        // On a hot or pressed body the focus mark uses selectedText, so it stays visible against
        // the highlight.
        DrawFocusMark(dc, mark, ToColorRef(OnHighlight(state) ? palette.selectedText : palette.focus));
    }
}

// The tick as two strokes, so that it needs no font.
void DrawTick(HDC dc, const RECT& box, COLORREF colour, int width) {
    // For a 13-pixel box: w*22/100 = 2, w*42/100 = 5, w*78/100 = 10, and h gives 6, 9 and 3, so
    // the tick runs from (left+2, top+6) down to (left+5, top+9) and up to (left+10, top+3).
    const LONG w = box.right - box.left, h = box.bottom - box.top;
    POINT stroke[3] = {{box.left + w * 22 / 100, box.top + h * 50 / 100},
                       {box.left + w * 42 / 100, box.top + h * 72 / 100},
                       {box.left + w * 78 / 100, box.top + h * 28 / 100}};
    UniquePen pen(CreatePen(PS_SOLID, width, colour));
    SelectedObject selected(dc, pen.get());
    Polyline(dc, stroke, 3);
}

void DrawSwitch(HDC dc, const RECT& bounds, const std::wstring& caption, const ButtonState& state,
                const app::ThemePalette& palette, int dpi) {
    FillSolid(dc, bounds, ToColorRef(palette.face));
    const int size = app::ScaleForDpi(app::SwitchBoxSize, dpi);
    // Centres the box vertically; because of the integer division, an odd leftover pixel goes
    // below it.
    const LONG top = bounds.top + (bounds.bottom - bounds.top - size) / 2;
    const RECT box{bounds.left, top, bounds.left + size, top + size};
    const app::Colour fill = state.pressed ? palette.pressed : state.hot ? palette.hot : palette.window;
    FillSolid(dc, box, ToColorRef(fill));
    FrameSolid(dc, box, ToColorRef(palette.border), app::ScaleForDpi(app::ButtonBorder, dpi));
    const app::Colour tick = OnHighlight(state) ? palette.selectedText : palette.check;
    if (state.checked) DrawTick(dc, box, ToColorRef(tick), app::ScaleForDpi(app::TickWidth, dpi));

    RECT text{box.right + app::ScaleForDpi(app::SwitchTextGap, dpi), bounds.top, bounds.right, bounds.bottom};
    // The caption sits on the plain face and never on the highlight, so it keeps the normal or
    // disabled text colour.
    SetTextColor(dc, TextColour(palette, state, false));
    const UINT format = TextFormat(state, DT_LEFT);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format);
    if (state.focused && state.showFocus) {
        RECT mark = text;
        // DT_CALCRECT only measures and shrinks mark to the text's extent. The mark is then
        // re-centred like the drawn text, grown by one pixel and clipped to the control.
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &mark, format | DT_CALCRECT);
        const LONG height = mark.bottom - mark.top;
        mark.top = (bounds.top + bounds.bottom - height) / 2;
        mark.bottom = mark.top + height;
        InflateRect(&mark, 1, 1);
        IntersectRect(&mark, &mark, &bounds);
        DrawFocusMark(dc, mark, ToColorRef(palette.focus));
    }
}

}  // namespace

void FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    UniqueBrush brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.get());
}

void FrameSolid(HDC dc, RECT rect, COLORREF colour, int width) {
    UniqueBrush brush(CreateSolidBrush(colour));
    // Each pass draws a one-pixel ring and moves one pixel inward. The loop stops once the
    // rectangle collapses, so a width larger than half the rectangle cannot draw past its centre.
    for (int i = 0; i < width && rect.right > rect.left && rect.bottom > rect.top; ++i) {
        FrameRect(dc, &rect, brush.get());
        InflateRect(&rect, -1, -1);
    }
}

void DrawFocusMark(HDC dc, const RECT& rect, COLORREF colour) {
    const LOGBRUSH stroke{BS_SOLID, colour, 0};
    // PS_ALTERNATE needs a cosmetic pen of width 1 and sets every other pixel, which gives the
    // dotted look.
    UniquePen pen(ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &stroke, 0, nullptr));
    SelectedObject selectedPen(dc, pen.get());
    // The null brush leaves the interior unfilled, so Rectangle draws only the outline.
    SelectedObject selectedBrush(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

LRESULT DrawThemedButton(const NMCUSTOMDRAW& draw, const app::ThemePalette* palette) {
    if (palette == nullptr || (draw.dwDrawStage != CDDS_PREERASE && draw.dwDrawStage != CDDS_PREPAINT))
        return CDRF_DODEFAULT;
    // Wine ends the cycle at the erase stage when it is skipped, Windows goes on to the paint
    // stage: the whole control is drawn at either.
    const HWND control = draw.hdr.hwndFrom;
    RECT bounds{};
    GetClientRect(control, &bounds);
    const ButtonState state = StateOf(draw);
    const std::wstring caption = CaptionOf(control);
    const int dpi = WindowDpi(control);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    // A button without an assigned font falls back to the stock GUI font.
    SelectedObject selectedFont(draw.hdc,
                                font != nullptr ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(draw.hdc, TRANSPARENT);
    if (IsSwitch(control))
        DrawSwitch(draw.hdc, bounds, caption, state, *palette, dpi);
    else
        DrawPushButton(draw.hdc, bounds, caption, state, *palette, dpi);
    return CDRF_SKIPDEFAULT;
}

}  // namespace vosktel::win32
