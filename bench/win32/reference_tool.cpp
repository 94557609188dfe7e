// The yardstick for the tool's own costs: a bare Win32 program with a small topmost window of
// the same controls and a 200 ms timer that, per tick, does the least an idle poll cycle must do.
// No theme, no COM, no settings file, no error handling beyond what a measurement needs.
#include <windows.h>
// After windows.h, which it needs.
#include <imm.h>

#include <initializer_list>

namespace {

constexpr wchar_t ReferenceClass[] = L"TVosktelReference";
constexpr UINT_PTR TimerId = 1;
constexpr UINT Interval = 200;
constexpr WPARAM ImcGetOpenStatus = 0x0005;

struct ControlSpec {
    const wchar_t* className;
    const wchar_t* caption;
    DWORD style;
    int left, top, width, height;
    bool checked = false;
};

const ControlSpec Controls[] = {
    {L"STATIC", L"", SS_WHITERECT, 2, 1, 9, 25},
    {L"BUTTON", L"ACT", BS_PUSHBUTTON | WS_TABSTOP, 12, 1, 37, 25},
    {L"BUTTON", L"LIST", BS_PUSHBUTTON | WS_TABSTOP, 55, 1, 41, 25},
    {L"BUTTON", L"OFF", BS_AUTOCHECKBOX | WS_TABSTOP, 96, 5, 40, 17, true},
    {L"BUTTON", L"IME", BS_AUTOCHECKBOX | WS_TABSTOP, 2, 28, 41, 17, true},
    {L"BUTTON", L"Shift", BS_AUTOCHECKBOX | WS_TABSTOP, 47, 28, 44, 17, true},
    {L"BUTTON", L"Ctrl", BS_AUTOCHECKBOX | WS_TABSTOP, 97, 28, 40, 17, true},
    {L"BUTTON", L" \u767b\u9332", BS_PUSHBUTTON | WS_TABSTOP, 81, 58, 39, 25},
    {L"BUTTON", L"WBLOCK", BS_PUSHBUTTON | WS_TABSTOP, 181, 8, 52, 25},
};

// One idle cycle: the host's window, the window in front and its parent, one key-state snapshot,
// the command line's edit by title and four steps, and its input method's open status.
void IdleCycle() {
    const HWND host = FindWindowW(L"BricscadMainWindow", nullptr);
    const HWND front = GetForegroundWindow();
    if (front == host || GetParent(front) == host) {
        BYTE keys[256];
        GetKeyState(VK_SHIFT);
        GetKeyboardState(keys);
    }
    HWND edit = FindWindowExW(host, nullptr, nullptr, L"\u30b3\u30de\u30f3\u30c9\u30e9\u30a4\u30f3");
    for (const UINT step : {GW_CHILD, GW_CHILD, GW_CHILD, GW_HWNDNEXT}) edit = edit ? GetWindow(edit, step) : nullptr;
    if (edit == nullptr) return;
    if (const HWND ime = ImmGetDefaultIMEWnd(edit)) SendMessageW(ime, WM_IME_CONTROL, ImcGetOpenStatus, 0);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_TIMER:
            KillTimer(window, TimerId);
            IdleCycle();
            SetTimer(window, TimerId, Interval, nullptr);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ReferenceClass;
    RegisterClassExW(&windowClass);

    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    constexpr DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_TOPMOST | WS_EX_APPWINDOW;
    RECT frame{0, 0, 143, 48};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const HWND window =
        CreateWindowExW(exStyle, ReferenceClass, L"Reference", style, CW_USEDEFAULT, CW_USEDEFAULT,
                        frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    const HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
    for (const ControlSpec& c : Controls) {
        const HWND control = CreateWindowExW(0, c.className, c.caption, WS_CHILD | WS_VISIBLE | c.style, c.left, c.top,
                                             c.width, c.height, window, nullptr, instance, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (c.checked) SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
    }
    SetTimer(window, TimerId, Interval, nullptr);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message)) continue;
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    return 0;
}
