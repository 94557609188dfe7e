/*
 * Reads other processes' window texts, list boxes, the focus and the clipboard through window
 * messages and system calls. Every message goes through SendRemote with a five-second timeout, and
 * a timeout or hung target turns into -1. The readers treat that like an empty answer, so a stuck
 * window yields empty text rather than blocking the test.
 */
#include "harness/RemoteWindows.h"

#include "harness/WindowHelpers.h"

namespace e2e {

namespace {
constexpr UINT RemoteTimeout = 5000;

LRESULT SendRemote(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    // SMTO_ABORTIFHUNG returns at once when the target is judged hung instead of waiting the full
    // 5000 ms.
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, RemoteTimeout, &result)) return -1;
    return static_cast<LRESULT>(result);
}
}  // namespace

std::wstring RemoteText(HWND window) {
    const LRESULT length = SendRemote(window, WM_GETTEXTLENGTH, 0, 0);
    if (length <= 0) return {};
    // One more character than the length leaves room for the terminator WM_GETTEXT writes; the
    // string is then cut to the count actually copied, so length 5 gives a 6-character buffer
    // resized to 5.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendRemote(window, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

std::vector<std::wstring> RemoteListItems(HWND list) {
    std::vector<std::wstring> items;
    const LRESULT count = SendRemote(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendRemote(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        // An item whose length can't be read still gets a one-character buffer and ends up as an
        // empty string.
        std::wstring text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, L'\0');
        const LRESULT copied =
            SendRemote(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
        items.push_back(text);
    }
    return items;
}

// LB_ERR from the list and a failed send both come back as -1, meaning no selection or no answer.
int RemoteListSelection(HWND list) { return static_cast<int>(SendRemote(list, LB_GETCURSEL, 0, 0)); }

HWND FocusOfThreadOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

HWND ChildOfClass(HWND parent, std::wstring_view className) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (_wcsicmp(ClassNameOf(child).c_str(), std::wstring(className).c_str()) == 0) return child;
    return nullptr;
}

std::wstring ClipboardText() {
    std::wstring text;
    // OpenClipboard fails while another window holds the clipboard; the answer is then empty
    // instead of a wait.
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void ClearClipboard() {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
}

bool RunningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports wine_get_version, which the Windows ntdll does not.
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace e2e
