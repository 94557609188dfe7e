/*
 * Owns the simulated host's Win32 windows. These are a hidden control window that takes commands
 * by WM_COPYDATA, a main window whose child tree forms a command-line panel with an edit box, and
 * an optional popup. Windows created with this object as creation parameter store it in
 * GWLP_USERDATA at WM_NCCREATE, and the static procedures read it back. The main window's handle
 * is mirrored into HostState, and both copies are cleared when it is destroyed.
 */
#include "tests/simhost/HostWindows.h"

#include "tests/simhost/Control.h"
#include "tests/simhost/Log.h"
#include "tests/simhost/Text.h"

namespace simhost {

namespace {
constexpr wchar_t MainClass[] = L"BricscadMainWindow";
constexpr wchar_t DrawingClass[] = L"SimHostDrawing";
constexpr wchar_t PanelClass[] = L"SimHostPanel";
constexpr wchar_t PopupClass[] = L"SimHostPopup";
// Fixed height of the command-line area at the bottom of the main window, in pixels.
constexpr int CommandLineHeight = 110;

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

void RegisterClass(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = Instance();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

const wchar_t* KeyMessageName(UINT message) {
    switch (message) {
        case WM_KEYDOWN: return L"WM_KEYDOWN";
        case WM_KEYUP: return L"WM_KEYUP";
        case WM_SYSKEYDOWN: return L"WM_SYSKEYDOWN";
        case WM_SYSKEYUP: return L"WM_SYSKEYUP";
        default: return nullptr;
    }
}
}  // namespace

// The classes must be registered before the control window is created from one of them. That
// window has no size and no WS_VISIBLE, so it stays unseen.
HostWindows::HostWindows(Host& host) : host_(host), drawingBrush_(CreateSolidBrush(RGB(33, 40, 48))) {
    RegisterClasses();
    control_.reset(CreateWindowExW(0, ControlClass, L"simhost control", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                   Instance(), this));
}

void HostWindows::RegisterClasses() {
    RegisterClass(MainClass, MainProc, GetSysColorBrush(COLOR_BTNFACE));
    // The drawing class shares MainProc so its WM_PAINT reaches PaintDrawing; panels and the popup
    // use DefWindowProcW directly.
    RegisterClass(DrawingClass, MainProc, drawingBrush_.get());
    RegisterClass(PanelClass, DefWindowProcW, GetSysColorBrush(COLOR_BTNFACE));
    RegisterClass(PopupClass, DefWindowProcW, GetSysColorBrush(COLOR_WINDOW));
    RegisterClass(ControlClass, ControlProc, nullptr);
}

HWND HostWindows::Child(HWND parent, const wchar_t* className, const wchar_t* title, DWORD style) {
    // The 10x10 size is temporary; Layout sets the real geometry.
    return CreateWindowExW(0, className, title, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 10, 10, parent,
                           nullptr, Instance(), this);
}

// Children are made in the order the command line's edit is found by: first child three times
// down, then the next sibling (history first, edit second).
void HostWindows::CreateMain() {
    main_ = CreateWindowExW(0, MainClass, host_.state.title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40, 40, 960,
                            640, nullptr, nullptr, Instance(), this);
    // Published so that Repaint in the control commands can reach the window.
    host_.state.mainWindow = main_;
    drawing_ = Child(main_, DrawingClass, L"Drawing");
    commandLine_ = Child(main_, PanelClass, L"コマンドライン", WS_BORDER);
    const HWND pane = Child(commandLine_, PanelClass, L"CommandPane");
    const HWND panel = Child(pane, PanelClass, L"CommandPanel");
    Child(panel, L"STATIC", L"コマンド: _LINE\r\n始点を指定:");
    edit_ = Child(panel, L"EDIT", L"", WS_BORDER | ES_AUTOHSCROLL);
    // The children exist only now, so they are sized here; later WM_SIZE messages call Layout
    // again.
    Layout();
    ShowWindow(main_, SW_SHOWNORMAL);
    UpdateWindow(main_);
    SetForegroundWindow(main_);
    SetFocus(edit_);
}

void HostWindows::Layout() {
    RECT client;
    GetClientRect(main_, &client);
    const int width = client.right, height = client.bottom;
    // e.g. an 800x500 client area puts the command line at y 390 and gives the drawing 800x390.
    // The text sits at 4,4 sized 796x64 and the edit at 4,72 sized 792x24. Below 110 pixels of
    // height the drawing gets none.
    const int commandTop = height > CommandLineHeight ? height - CommandLineHeight : 0;
    MoveWindow(drawing_, 0, 0, width, commandTop, TRUE);
    MoveWindow(commandLine_, 0, commandTop, width, height - commandTop, TRUE);
    // Pane and panel are found again through the first-child order that CreateMain sets up, so
    // that order must not change.
    const HWND pane = GetWindow(commandLine_, GW_CHILD);
    const HWND panel = GetWindow(pane, GW_CHILD);
    const int inner = width > 4 ? width - 4 : 0;
    MoveWindow(pane, 0, 0, width, CommandLineHeight, TRUE);
    MoveWindow(panel, 0, 0, width, CommandLineHeight, TRUE);
    MoveWindow(GetWindow(panel, GW_CHILD), 4, 4, inner, 64, TRUE);
    MoveWindow(edit_, 4, 72, inner > 4 ? inner - 4 : 0, 24, TRUE);
}

void HostWindows::PaintDrawing(HWND window) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    const Drawing* drawing = host_.state.CurrentDrawing();
    // e.g. "simhost: plan  [busy]" while the host is not quiescent.
    const std::wstring text = L"simhost: " + (drawing ? drawing->name : std::wstring(L"(no drawing)")) +
                              (host_.state.quiescent ? L"  [idle]" : L"  [busy]");
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(200, 220, 240));
    TextOutW(dc, 12, 12, text.c_str(), static_cast<int>(text.size()));
    EndPaint(window, &paint);
}

bool HostWindows::ShowPopup() {
    if (main_ == nullptr) return false;
    // An open popup is reused and counts as success.
    if (popup_ != nullptr && IsWindow(popup_)) return true;
    // There is no creation parameter, since the popup class uses DefWindowProcW and never needs
    // the instance; the main window owns the popup.
    popup_ = CreateWindowExW(0, PopupClass, L"SimHost ダイアログ", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 200,
                             200, 320, 160, main_, nullptr, Instance(), nullptr);
    SetForegroundWindow(popup_);
    return popup_ != nullptr;
}

bool HostWindows::ClosePopup() {
    // IsWindow catches a popup the user already closed; the handle is cleared either way.
    const bool open = popup_ != nullptr && IsWindow(popup_);
    if (open) DestroyWindow(popup_);
    popup_ = nullptr;
    return open;
}

bool HostWindows::CloseMain() {
    const bool open = main_ != nullptr && IsWindow(main_);
    // main_ is not reset here: DestroyWindow sends WM_DESTROY, and MainProc clears both copies of
    // the handle.
    if (open) DestroyWindow(main_);
    return open;
}

std::wstring HostWindows::WindowTag(HWND window) const {
    if (window == main_) return L"main";
    if (window == edit_) return L"edit";
    if (window == popup_) return L"popup";
    wchar_t name[64] = L"";
    // Other windows are named by class, e.g. "SimHostDrawing"; names longer than 63 characters are
    // cut.
    GetClassNameW(window, name, 64);
    return name;
}

void HostWindows::LogKeyMessage(const MSG& message) {
    const wchar_t* name = KeyMessageName(message.message);
    if (name == nullptr) return;
    wchar_t key[8];
    // e.g. VK_RETURN gives "vk=0x0d".
    swprintf(key, 8, L"0x%02x", static_cast<unsigned>(message.wParam));
    host_.log.Line(std::wstring(L"key ") + name + L" vk=" + key + L" window=" + WindowTag(message.hwnd) + L" t=" +
                   std::to_wstring(MillisecondsNow()));
}

LRESULT CALLBACK HostWindows::MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE is the first message that carries lpCreateParams. Earlier ones, such as
    // WM_GETMINMAXINFO for top-level windows, see a null self and go to the default procedure.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<HostWindows*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && window == self->main_) {
        // After WM_SIZE and WM_DESTROY, control falls through so the default handling still runs.
        if (message == WM_SIZE) self->Layout();
        if (message == WM_DESTROY) {
            self->host_.state.mainWindow = nullptr;
            self->main_ = nullptr;
            self->host_.log.Line(L"main-window destroyed");
        }
    }
    if (self != nullptr && window == self->drawing_ && message == WM_PAINT) {
        self->PaintDrawing(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK HostWindows::ControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<HostWindows*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && message == WM_COPYDATA) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        // Messages with another dwData are refused, and the sender gets FALSE.
        if (data->dwData != CommandTag) return FALSE;
        // cbData counts bytes, so 10 bytes of UTF-16 give the five-character command "popup"; no
        // terminator is needed.
        const std::wstring command(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
        // The command runs inside the sender's SendMessage, which gets TRUE or FALSE as its
        // result.
        return ExecuteCommand(self->host_, *self, command) ? TRUE : FALSE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace simhost
