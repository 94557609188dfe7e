/*
 * Provides Win32 lookups for the harness: top-level windows by class, process or screen point, and
 * the class name, caption and styles of a window. WaitForWindow polls a finder through WaitUntil
 * until it gives a window.
 */
#include "harness/WindowHelpers.h"

#include "harness/SharedNames.h"
#include "harness/Wait.h"

namespace e2e {

HWND FindTopLevel(std::wstring_view className, std::wstring_view title) {
    const std::wstring classText(className), titleText(title);
    // An empty title passes nullptr, so any title matches.
    return FindWindowW(classText.c_str(), title.empty() ? nullptr : titleText.c_str());
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
    struct Search {
        DWORD processId;
        std::vector<HWND> found;
    } search{processId, {}};
    // The callback reaches the search through the LPARAM and returns TRUE every time, so every
    // top-level window is visited, hidden ones included.
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s.processId) s.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> TopLevelWindowsOfClass(std::wstring_view className) {
    const std::wstring name(className);
    std::vector<HWND> found;
    // Each call starts after the window last found.
    for (HWND window = FindWindowExW(nullptr, nullptr, name.c_str(), nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, name.c_str(), nullptr))
        found.push_back(window);
    return found;
}

HWND VisibleWindowOf(DWORD processId, std::wstring_view className) {
    for (HWND window : TopLevelWindowsOf(processId))
        if (ClassNameOf(window) == className && IsWindowVisible(window)) return window;
    return nullptr;
}

HWND OpenMenuWindow() {
    const HWND menu = FindTopLevel(MenuClass);
    return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

HWND WaitForWindow(const std::function<HWND()>& find, std::chrono::milliseconds timeout) {
    HWND found = nullptr;
    // found keeps the last find() result, so a timeout returns nullptr.
    WaitUntil([&] { return (found = find()) != nullptr; }, timeout);
    return found;
}

std::wstring ClassNameOf(HWND window) {
    wchar_t name[256] = L"";
    const int length = GetClassNameW(window, name, 256);
    // A failed call gives length 0 and so an empty name.
    return std::wstring(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::wstring CaptionOf(HWND window) {
    // The extra character holds the terminator; the string is then cut to the count copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

LONG_PTR ExStyleOf(HWND window) { return GetWindowLongPtrW(window, GWL_EXSTYLE); }

bool IsTopmost(HWND window) { return (ExStyleOf(window) & WS_EX_TOPMOST) != 0; }

RECT ClientRectOnScreen(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    // Maps the RECT as its two corner POINTs.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// For example, {300, 300, 600, 500} gives (450, 400).
POINT CenterOf(const RECT& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

bool BringToFront(HWND window) {
    // SetForegroundWindow can be refused, so the outcome is judged by polling the foreground
    // window for 5s.
    SetForegroundWindow(window);
    return WaitUntil([window] { return GetForegroundWindow() == window; }, 5s);
}

HWND TopLevelWindowAt(POINT screen) {
    const HWND window = WindowFromPoint(screen);
    return window ? GetAncestor(window, GA_ROOT) : nullptr;
}

}  // namespace e2e
