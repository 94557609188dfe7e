/*
 * Shows a modal box built from a ModalBoxSetup. RunModalBox makes a ModalBoxWindow whose Run
 * disables the owner, creates the window and one button per setup entry, lays them out for the
 * window's DPI, and runs a modal loop until result_ is set by a button, Esc or closing.
 * PreviewMessage gives the loop Ctrl+C copying and dialog keyboard handling. HandleMessage paints
 * with the current palette, keeps the focused button as the default and lays out again on DPI
 * changes.
 */
#include "platform/win32/ModalBox.h"

#include <algorithm>
#include <optional>

#include "platform/win32/Clipboard.h"
#include "platform/win32/DisabledOwner.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/ModalBoxLayout.h"
#include "platform/win32/ModalBoxPalette.h"
#include "platform/win32/ModalLoop.h"
#include "platform/win32/Placement.h"
#include "platform/win32/SystemFont.h"
#include "platform/win32/Theme.h"
#include "platform/win32/ThemedControls.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {

namespace {
constexpr DWORD BoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD BoxExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
constexpr DWORD ButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_NOTIFY;

// Drops each '&' and keeps the character after it, so "&Yes" gives "Yes" and "&&" gives one "&"; a
// lone trailing '&' is kept.
std::wstring WithoutAccessMark(const std::wstring& caption) {
    std::wstring plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == L'&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    return plain;
}

// The layout the system's own message box puts on the clipboard.
std::wstring ClipboardText(const ModalBoxSetup& setup) {
    const std::wstring rule = L"---------------------------\r\n";
    std::wstring buttons;
    // Each caption is followed by three spaces, e.g. "OK   " for a single OK button.
    for (const BoxButton& button : setup.buttons) buttons += WithoutAccessMark(button.caption) + L"   ";
    return rule + setup.caption + L"\r\n" + rule + setup.text + L"\r\n" + rule + buttons + L"\r\n" + rule;
}

RECT PlacementArea(HWND owner, BoxPlacement placement) {
    if (placement == BoxPlacement::ScreenCentre) {
        // The full primary screen, taskbar included.
        return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    // With no owner the active window is used; when WorkAreaOf gives no value the area is an empty
    // rect at the origin.
    return WorkAreaOf(owner != nullptr ? owner : GetActiveWindow()).value_or(RECT{});
}

class ModalBoxWindow final : public MessageWindow {
public:
    ModalBoxWindow(HWND owner, const ModalBoxSetup& setup) : owner_(owner), setup_(setup) {}

    int Run();

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Create();
    void ApplyLayout(int dpi, const RECT* suggested);
    void Paint();
    void Choose(int id) { result_ = id; }
    bool IsOwnMessage(const MSG& message) const;
    bool PreviewMessage(MSG& message);
    int DefaultButtonId() const;
    void MarkDefault(HWND button);

    HWND owner_;
    // A reference: the setup must outlive the box, which holds because the box lives only inside
    // RunModalBox.
    const ModalBoxSetup& setup_;
    std::vector<HWND> buttons_;
    ModalBoxLayout layout_;
    UniqueFont font_;
    UniqueIcon icon_;
    UniqueBrush background_{CreateSolidBrush(CurrentModalBoxPalette().background)};
    // Empty while the box is open; Choose fills it and the modal loop's condition stops on it.
    std::optional<int> result_;
};

void ModalBoxWindow::Create() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterWindowClass(instance, ModalBoxClass, CS_DBLCLKS, nullptr);
    DWORD exStyle = BoxExStyle;
    // A topmost owner makes the box topmost too, so it can come above its owner.
    if (owner_ != nullptr && (GetWindowLongPtrW(owner_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0) exStyle |= WS_EX_TOPMOST;
    // Made first as a point in the middle of its area, so that it takes that monitor's resolution.
    const POINT middle = CentreIn(PlacementArea(owner_, setup_.placement), {0, 0});
    CreateMessageWindow(
        instance,
        {ModalBoxClass, setup_.caption.c_str(), BoxStyle, exStyle, {middle.x, middle.y, middle.x, middle.y}, owner_});
    ApplyThemeToFrame(Window());
    for (const BoxButton& button : setup_.buttons) {
        // Buttons start with zero size and are placed by ApplyLayout; each control id is the
        // button's id, which WM_COMMAND then reports in LOWORD.
        buttons_.push_back(CreateWindowExW(0, L"BUTTON", button.caption.c_str(), ButtonStyle, 0, 0, 0, 0, Window(),
                                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(button.id)), instance,
                                           nullptr));
    }
    ApplyLayout(WindowDpi(Window()), nullptr);
}

void ModalBoxWindow::ApplyLayout(int dpi, const RECT* suggested) {
    // Made anew on each call so that after a DPI change the font suits the new resolution.
    font_ = CreateSystemFont(SystemFont::Message, dpi);
    // An icon size of zero means no icon; the layout gets it through content and leaves no room
    // for one.
    const int iconSize = setup_.systemIcon != nullptr ? SystemMetricForDpi(SM_CXICON, dpi) : 0;
    if (iconSize > 0) {
        icon_.reset(static_cast<HICON>(LoadImageW(nullptr, setup_.systemIcon, IMAGE_ICON, iconSize, iconSize, 0)));
    }
    ModalBoxContent content{setup_.text, iconSize, {}};
    for (const BoxButton& button : setup_.buttons) content.buttonCaptions.push_back(button.caption);
    {
        WindowDc dc(Window());
        SelectedObject selected(dc.get(), font_.get());
        // The text is measured with the message font selected into the window's DC, and the layout
        // is passed half the primary screen width, e.g. 960 on a 1920-pixel screen.
        layout_ = LayOutModalBox(dc.get(), content, dpi, GetSystemMetrics(SM_CXSCREEN) / 2);
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // layout_.buttons is indexed like buttons_, one rect per setup button in the same order.
        const RECT& r = layout_.buttons[i];
        SendMessageW(buttons_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        MoveWindow(buttons_[i], r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    }
    RECT outer{0, 0, layout_.client.cx, layout_.client.cy};
    // Turns the laid-out client size into the outer window size for the box's frame styles at this
    // DPI.
    AdjustWindowRectForDpi(outer, BoxStyle, BoxExStyle, dpi);
    const LONG width = outer.right - outer.left, height = outer.bottom - outer.top;
    // On WM_DPICHANGED the box is centred in the rect the system suggests, so it stays on the
    // monitor it moved to; otherwise in the placement area.
    const RECT area = suggested != nullptr ? *suggested : PlacementArea(owner_, setup_.placement);
    const POINT topLeft = CentreIn(area, {width, height});
    SetWindowPos(Window(), nullptr, topLeft.x, topLeft.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    // Icon and text positions may have moved, so the whole client area is repainted.
    InvalidateRect(Window(), nullptr, TRUE);
}

int ModalBoxWindow::DefaultButtonId() const {
    const HWND focus = GetFocus();
    for (HWND button : buttons_) {
        if (button == focus) return GetDlgCtrlID(button);
    }
    // With no button focused, Enter answers the first button's id, or cancelId when there are no
    // buttons.
    return setup_.buttons.empty() ? setup_.cancelId : setup_.buttons.front().id;
}

// The focused button is the one Enter presses, and looks it.
void ModalBoxWindow::MarkDefault(HWND focused) {
    for (HWND button : buttons_) {
        // The last argument makes each button redraw at once with its new look.
        SendMessageW(button, BM_SETSTYLE, button == focused ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    }
}

void ModalBoxWindow::Paint() {
    const PaintDc paint(Window());
    const HDC dc = paint.get();
    const ModalBoxPalette palette = CurrentModalBoxPalette();
    if (icon_) {
        DrawIconEx(dc, layout_.icon.left, layout_.icon.top, icon_.get(), layout_.icon.right - layout_.icon.left,
                   layout_.icon.bottom - layout_.icon.top, 0, nullptr, DI_NORMAL);
    }
    {
        SelectedObject selected(dc, font_.get());
        SetTextColor(dc, palette.text);
        SetBkMode(dc, TRANSPARENT);
        RECT text = layout_.text;
        // Drawn with a transparent background over what WM_ERASEBKGND filled with the palette
        // brush.
        DrawTextW(dc, setup_.text.c_str(), static_cast<int>(setup_.text.size()), &text, ModalBoxTextFormat);
    }
}

LRESULT ModalBoxWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(Window(), &client);
            // Returning 1 tells the system the background is erased, so it is not erased again
            // with the class brush, which is null.
            FillRect(reinterpret_cast<HDC>(wParam), &client, background_.get());
            return 1;
        }
        case WM_PAINT: Paint(); return 0;
        // The button's surrounding area is painted with the box's own background brush.
        case WM_CTLCOLORBTN: return reinterpret_cast<LRESULT>(background_.get());
        case WM_NOTIFY:
            if (reinterpret_cast<const NMHDR*>(lParam)->code != NM_CUSTOMDRAW)
                return DefWindowProcW(Window(), message, wParam, lParam);
            // Only custom-draw notifications go to DrawThemedButton; every other notification gets
            // default handling.
            return DrawThemedButton(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam), CurrentModalBoxPalette().controls);
        // IsDialogMessageW asks this when Enter is pressed; answering the focused button makes
        // Enter press it.
        case DM_GETDEFID: return MAKELRESULT(DefaultButtonId(), DC_HASDEFID);
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_SETFOCUS) {
                // Focus moving to a button makes it the default, keeping Enter and the look in
                // step.
                MarkDefault(reinterpret_cast<HWND>(lParam));
            } else if (HIWORD(wParam) == BN_CLICKED) {
                // Esc arrives as IDCANCEL, which is no button of ours.
                Choose(LOWORD(wParam) == IDCANCEL ? setup_.cancelId : LOWORD(wParam));
            }
            return 0;
        // The caption's close button and Alt+F4 answer the same as Esc.
        case WM_CLOSE: Choose(setup_.cancelId); return 0;
        // HIWORD of wParam carries the new DPI, and lParam the system's suggested window rect.
        case WM_DPICHANGED: ApplyLayout(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam)); return 0;
        default: return DefWindowProcW(Window(), message, wParam, lParam);
    }
}

bool ModalBoxWindow::IsOwnMessage(const MSG& message) const {
    // Only keys aimed at the box or its controls count, so Ctrl+C in another window of the thread
    // is left alone.
    return message.hwnd == Window() || IsChild(Window(), message.hwnd);
}

// Ctrl+C in the box copies it; the dialog keys (Tab, Enter, Esc, access keys) work as in a dialog.
bool ModalBoxWindow::PreviewMessage(MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == 'C' && GetKeyState(VK_CONTROL) < 0 &&
        IsOwnMessage(message)) {
        CopyTextToClipboard(Window(), ClipboardText(setup_));
        MessageBeep(MB_OK);
        return true;
    }
    // Returns true when IsDialogMessageW took the message, so the loop does not dispatch it again.
    return IsDialogMessageW(Window(), &message) != FALSE;
}

int ModalBoxWindow::Run() {
    // The owner stays disabled while disabled is held, which is until the reset below.
    DisabledOwner disabled = DisableOwner(owner_);
    Create();
    ShowWindow(Window(), SW_SHOWNORMAL);
    SetForegroundWindow(Window());
    // With no buttons nothing in the box takes the focus.
    if (!buttons_.empty()) SetFocus(buttons_.front());
    const bool chosen =
        RunModalLoop([this] { return result_.has_value(); }, [this](MSG& message) { return PreviewMessage(message); });
    // If the loop ends without a choice, the box answers as if closed.
    if (!chosen) Choose(setup_.cancelId);
    // The owner is enabled before the box goes, so that it takes the activation back.
    disabled.reset();
    DestroyMessageWindow();
    // result_ always holds a value here, since it was either chosen or set just above.
    return result_.value_or(setup_.cancelId);
}
}  // namespace

// The temporary box lives until Run returns and its window is already destroyed by then.
int RunModalBox(HWND owner, const ModalBoxSetup& setup) { return ModalBoxWindow(owner, setup).Run(); }

}  // namespace vosktel::win32
