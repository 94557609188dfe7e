/*
 * Implements the topmost tool window. Create registers the class, builds the hidden frame and its
 * button and check-box children, sizes everything for the window's DPI and starts the timer.
 * Clicks, timer ticks, the context menu's Register item and Enter on a focused push button all end
 * in Fire, which passes the platform control to onControlUsed. ApplyDpi recomputes the layout,
 * fonts and lamp square from dpi_ whenever the resolution changes. Teardown runs Hide, which stops
 * serving ticks, and then Destroy, which stops the timer and releases the children before the
 * window.
 */
#include "platform/win32/ToolWindow.h"

#include "platform/Error.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/Failure.h"
#include "platform/win32/ResourceIds.h"
#include "platform/win32/Theme.h"
#include "platform/win32/ThemedControls.h"

namespace vosktel::win32 {
namespace {

// There is no WS_THICKFRAME and there are no minimize or maximize boxes: the client layout alone
// fixes the window's size.
constexpr DWORD ToolStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD ToolExStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_APPWINDOW;
constexpr UINT_PTR TimerId = 1;
constexpr UINT TimerInterval = 200;
// Above IDOK and IDCANCEL, which Enter and Esc may send on their own.
constexpr int FirstControlId = 100;

bool IsSwitch(std::size_t index) { return app::ToolWindowControls[index].kind == app::ControlKind::Switch; }

// Reads the enum value as 0xRRGGBB. For example, 0x3366CC gives RGB(0x33, 0x66, 0xCC), which a
// COLORREF stores with the bytes in reverse order.
COLORREF LampColorRef(platform::LampColour colour) {
    const auto rgb = static_cast<std::uint32_t>(colour);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The program's icon at one of the system's icon sizes, or null when the module carries none. Shared:
// the system keeps it for as long as the process lives, as the window class needs it.
HICON ProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_VOSKTEL), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), LR_SHARED));
}

}  // namespace

ToolWindow::ToolWindow(HINSTANCE instance) : instance_(instance) {}

ToolWindow::~ToolWindow() { Destroy(); }

void ToolWindow::Create(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    RegisterWindowClass(instance_, app::ToolWindowClass.data(), 0, nullptr,
                        ProgramIcon(instance_, SM_CXICON, SM_CYICON), ProgramIcon(instance_, SM_CXSMICON, SM_CYSMICON));
    CreateMessageWindow(
        instance_,
        {app::ToolWindowClass.data(), app::ToolWindowCaption.data(), ToolStyle, ToolExStyle, {0, 0, 0, 0}, nullptr});
    // The caption is themed while the window is still hidden, so it is never first shown with a
    // light frame.
    ApplyThemeToFrame(Window());
    TrimWindowMenu();
    CreateControls();
    // ApplyDpi at the window's current DPI lays out the controls and sets the outer size without
    // moving the window.
    ApplyDpi(WindowDpi(Window()), nullptr);
    SetTimerEnabled(true);
}

// A fixed-size window that can only be moved and closed.
void ToolWindow::TrimWindowMenu() {
    HMENU menu = GetSystemMenu(Window(), FALSE);
    if (menu == nullptr) return;
    for (UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE}) DeleteMenu(menu, command, MF_BYCOMMAND);
}

void ToolWindow::CreateControls() {
    for (std::size_t i = 0; i < ControlCount; ++i) {
        const app::ControlLayout& layout = app::ToolWindowControls[i];
        const DWORD kindStyle = layout.kind == app::ControlKind::Switch ? BS_AUTOCHECKBOX : BS_PUSHBUTTON;
        const std::wstring caption(layout.caption);
        HWND control = CreateWindowExW(
            WS_EX_NOPARENTNOTIFY, L"BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | kindStyle, 0, 0, 0,
            0, Window(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstControlId + i)), instance_, nullptr);
        if (control == nullptr) ThrowLastError();
        controls_[i].reset(control);
        if (IsSwitch(i)) SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
    }
}

void ToolWindow::ApplyDpi(int dpi, const RECT* suggested) {
    // The new fonts replace the members only after every control has been given them, so no
    // control is left pointing at a font that has already been freed.
    UniqueFont buttonFont = CreateTahoma(app::ButtonFontHeight, dpi);
    UniqueFont switchFont = CreateTahoma(app::SwitchFontHeight, dpi);
    for (std::size_t i = 0; i < ControlCount; ++i) {
        const RECT r = ToRect(app::ScaleForDpi(app::ToolWindowControls[i].bounds, dpi));
        SetWindowPos(controls_[i].get(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        HFONT font = IsSwitch(i) ? switchFont.get() : buttonFont.get();
        SendMessageW(controls_[i].get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    buttonFont_ = std::move(buttonFont);
    switchFont_ = std::move(switchFont);
    dpi_ = dpi;
    // The outer size is derived from the fixed client size, so the client area matches the layout
    // exactly at any DPI.
    const SIZE outer = OuterSizeForClient({app::ToolClientWidth, app::ToolClientHeight}, ToolStyle, ToolExStyle, dpi);
    // On WM_DPICHANGED the system's suggested top-left is used; otherwise the window stays where
    // it is and only resizes.
    if (suggested != nullptr)
        SetWindowPos(Window(), nullptr, suggested->left, suggested->top, outer.cx, outer.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    else
        SetWindowPos(Window(), nullptr, 0, 0, outer.cx, outer.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Window(), nullptr, TRUE);
}

void ToolWindow::Show() {
    // Rebuilds the layout when the DPI differs from the one it was last built for.
    if (WindowDpi(Window()) != dpi_) ApplyDpi(WindowDpi(Window()), nullptr);
    SetWindowPos(Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ShowWindow(Window(), SW_SHOW);
    SetForegroundWindow(Window());
}

void ToolWindow::Hide() {
    // Cleared first, so OnTimer ignores any WM_TIMER that is already queued.
    servingTicks_ = false;
    if (Window() != nullptr) ShowWindow(Window(), SW_HIDE);
}

void ToolWindow::Destroy() {
    servingTicks_ = false;
    // KillTimer runs only while the window exists and the timer is on, because the destructor
    // calls Destroy again after an explicit teardown.
    if (Window() != nullptr && timerEnabled_) KillTimer(Window(), TimerId);
    timerEnabled_ = false;
    for (UniqueWindow& control : controls_) control.reset();
    DestroyMessageWindow();
}

platform::WindowHandle ToolWindow::Handle() { return reinterpret_cast<platform::WindowHandle>(Window()); }

platform::Point ToolWindow::Position() {
    RECT r{};
    GetWindowRect(Window(), &r);
    return {r.left, r.top};
}

void ToolWindow::MoveTo(platform::Point topLeft) {
    SetWindowPos(Window(), nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

platform::Size ToolWindow::OuterSize() {
    RECT r{};
    GetWindowRect(Window(), &r);
    return {r.right - r.left, r.bottom - r.top};
}

bool ToolWindow::IsOn(platform::Control checkBox) {
    return SendMessageW(ControlWindow(checkBox), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void ToolWindow::SetOn(platform::Control checkBox, bool on) {
    SendMessageW(ControlWindow(checkBox), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ToolWindow::SetPathCaption(std::wstring_view caption) { menu_.SetPathCaption(caption); }

platform::LampColour ToolWindow::Lamp() { return lamp_; }

void ToolWindow::SetLamp(platform::LampColour colour) {
    // An unchanged colour causes no repaint. A change invalidates only the lamp's square, without
    // erasing it, because PaintLamp fills the whole square.
    if (colour == lamp_) return;
    lamp_ = colour;
    const RECT r = LampRect();
    InvalidateRect(Window(), &r, FALSE);
}

void ToolWindow::SetTimerEnabled(bool enabled) {
    if (enabled == timerEnabled_) return;
    if (enabled) {
        if (SetTimer(Window(), TimerId, TimerInterval, nullptr) == 0)
            throw platform::Error(L"タイマーを取得できません");
    } else {
        KillTimer(Window(), TimerId);
    }
    timerEnabled_ = enabled;
}

void ToolWindow::RequestClose() {
    servingTicks_ = false;
    // Ends the message loop rather than destroying the window; teardown is left to Hide and
    // Destroy.
    PostQuitMessage(0);
}

RECT ToolWindow::LampRect() const { return ToRect(app::ScaleForDpi(app::LampBounds, dpi_)); }

void ToolWindow::PaintLamp() {
    // This is all of WM_PAINT: the buttons paint themselves and the background comes from
    // WM_ERASEBKGND, so only the lamp is drawn here.
    PaintDc dc(Window());
    const RECT r = LampRect();
    FillSolid(dc.get(), r, LampColorRef(lamp_));
    FrameSolid(dc.get(), r, RGB(0, 0, 0), app::ScaleForDpi(app::LampOutline, dpi_));
}

void ToolWindow::EraseBackground(HDC dc) {
    RECT client{};
    GetClientRect(Window(), &client);
    const app::ThemePalette* palette = ActivePalette();
    FillSolid(dc, client, palette != nullptr ? win32::ToColorRef(palette->face) : GetSysColor(COLOR_BTNFACE));
}

// The outer size that keeps the client area exact at the new resolution.
bool ToolWindow::ScaledSizeFor(int dpi, SIZE& size) const {
    size = OuterSizeForClient({app::ToolClientWidth, app::ToolClientHeight}, ToolStyle, ToolExStyle, dpi);
    // Returning true tells the system to use this size instead of scaling the window linearly.
    return true;
}

LRESULT ToolWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: OnCommand(wParam, lParam); return 0;
        case WM_CONTEXTMENU:
            // Only menus raised over this window or its children are handled here; the rest go to
            // DefWindowProcW.
            if (reinterpret_cast<HWND>(wParam) != Window() && !IsChild(Window(), reinterpret_cast<HWND>(wParam))) break;
            OnContextMenu(lParam);
            return 0;
        case WM_TIMER:
            if (wParam != TimerId) break;
            OnTimer();
            return 0;
        case WM_PAINT: PaintLamp(); return 0;
        case WM_ERASEBKGND: EraseBackground(reinterpret_cast<HDC>(wParam)); return 1;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // Only custom-draw notifications from the window's own children are painted; anything
            // else keeps the default handling.
            if (header->code != NM_CUSTOMDRAW || GetParent(header->hwndFrom) != Window()) break;
            return DrawThemedButton(*reinterpret_cast<const NMCUSTOMDRAW*>(lParam), ActivePalette());
        }
        case WM_MEASUREITEM: {
            auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            if (item->CtlType != ODT_MENU) break;
            menu_.Measure(*item);
            return TRUE;
        }
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item->CtlType != ODT_MENU) break;
            menu_.Draw(*item);
            return TRUE;
        }
        case WM_GETDPISCALEDSIZE: return ScaledSizeFor(static_cast<int>(wParam), *reinterpret_cast<SIZE*>(lParam));
        case WM_ACTIVATE: OnActivate(wParam); return 0;
        // Focus given to the frame moves straight on to a control: the last one used, or else the
        // first.
        case WM_SETFOCUS: SetFocus(FocusTarget()); return 0;
        case WM_CLOSE: RequestClose(); return 0;
        // Never blocks a logoff or shutdown.
        case WM_QUERYENDSESSION: return TRUE;
        case WM_ENDSESSION:
            if (wParam != 0 && callbacks_.onEndSession) callbacks_.onEndSession();
            return 0;
        // HIWORD holds the new DPI, and lParam is the system's suggested window rectangle.
        case WM_DPICHANGED: ApplyDpi(HIWORD(wParam), reinterpret_cast<const RECT*>(lParam)); return 0;
        case WM_SETTINGCHANGE:
        // Breaks out to DefWindowProcW after repainting, so the default handling still runs.
        case WM_SYSCOLORCHANGE: FollowSystemColours(Window()); break;
        case WM_DESTROY:
            // The system takes the controls with their parent.
            for (UniqueWindow& control : controls_) (void)control.release();
            return 0;
        default: break;
    }
    return DefWindowProcW(Window(), message, wParam, lParam);
}

void ToolWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    // lParam is zero for menu and accelerator commands, which carry no control window.
    if (HIWORD(wParam) != BN_CLICKED || lParam == 0) return;
    const int index = static_cast<int>(LOWORD(wParam)) - FirstControlId;
    // ID 103 gives index 3, while IDCANCEL (2) gives -98 and is ignored, as is any ID past the
    // last control.
    if (index < 0 || index >= static_cast<int>(ControlCount)) return;
    Fire(app::ToolWindowControls[static_cast<std::size_t>(index)].control);
}

// Right-clicks on the controls come here too: their default handling hands WM_CONTEXTMENU to the parent.
void ToolWindow::OnContextMenu(LPARAM lParam) {
    POINT at{};
    GetCursorPos(&at);
    // lParam -1 means the keyboard opened the menu, which then appears at the cursor. A click
    // outside the client area, such as on the caption, gets the system's window menu from
    // DefWindowProcW instead.
    if (lParam != -1) {
        POINT client{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ScreenToClient(Window(), &client);
        RECT area{};
        GetClientRect(Window(), &area);
        if (!PtInRect(&area, client)) {
            DefWindowProcW(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window()), lParam);
            return;
        }
    }
    // Only the Register item fires a control, which is reported as N2.
    if (menu_.Track(Window(), at) == ToolPopupMenu::Register) Fire(platform::Control::N2);
}

void ToolWindow::OnActivate(WPARAM wParam) {
    // On deactivation the focused child is remembered. On activation it is restored, unless the
    // window is minimized (HIWORD non-zero).
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(Window(), focus)) lastFocus_ = focus;
    } else if (HIWORD(wParam) == 0) {
        SetFocus(FocusTarget());
    }
}

void ToolWindow::OnTimer() {
    // Ticks fire only while the timer is on and teardown has not begun.
    if (timerEnabled_ && servingTicks_) Fire(platform::Control::Timer1);
}

bool ToolWindow::TranslateNavigationKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || Window() == nullptr) return false;
    // Only keys aimed at this window or its children are taken; other windows keep their own.
    if (message.hwnd != Window() && !IsChild(Window(), message.hwnd)) return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (message.wParam) {
        case VK_TAB:
            if (GetKeyState(VK_CONTROL) < 0) return false;
            MoveFocus(shift ? -1 : 1);
            return true;
        case VK_RIGHT:
        case VK_DOWN: MoveFocus(1); return true;
        case VK_LEFT:
        case VK_UP: MoveFocus(-1); return true;
        case VK_RETURN: {
            const int index = FocusedControl();
            // Enter fires a focused push button but not a switch, and the key is swallowed either
            // way.
            if (index >= 0 && !IsSwitch(static_cast<std::size_t>(index)))
                Fire(app::ToolWindowControls[static_cast<std::size_t>(index)].control);
            return true;
        }
        default: return false;
    }
}

void ToolWindow::MoveFocus(int step) {
    const int count = static_cast<int>(ControlCount);
    const int current = FocusedControl();
    // Wraps around. With 8 controls, step 1 from index 7 gives (7+1+8)%8 = 0 and step -1 from 0
    // gives 7. With nothing focused, forward starts at the first control and backward at the last.
    const int next = current < 0 ? (step > 0 ? 0 : count - 1) : (current + step + count) % count;
    SetFocus(controls_[static_cast<std::size_t>(next)].get());
    // Keyboard navigation turns the focus cue on, so the owner-drawn focus mark appears.
    SendMessageW(Window(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

int ToolWindow::FocusedControl() const {
    const HWND focus = GetFocus();
    for (std::size_t i = 0; i < ControlCount; ++i)
        if (controls_[i].get() == focus && focus != nullptr) return static_cast<int>(i);
    return -1;
}

HWND ToolWindow::FocusTarget() const {
    // The remembered child may have been destroyed since, so it is checked before use.
    if (lastFocus_ != nullptr && IsWindow(lastFocus_) && IsChild(Window(), lastFocus_)) return lastFocus_;
    return controls_[0].get();
}

// Null for the menu item and the timer, which have no window of their own.
HWND ToolWindow::ControlWindow(platform::Control control) const {
    for (std::size_t i = 0; i < ControlCount; ++i)
        if (app::ToolWindowControls[i].control == control) return controls_[i].get();
    return nullptr;
}

void ToolWindow::Fire(platform::Control used) {
    if (callbacks_.onControlUsed) callbacks_.onControlUsed(used);
}

}  // namespace vosktel::win32
