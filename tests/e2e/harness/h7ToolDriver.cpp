/*
 * Starts a copy of the program with given settings and reads its windows from outside. Every
 * message to the other process goes through SendRemote, which bounds the wait and turns a failure
 * into -1; the readers treat that as empty text or no items. ToolUnderTest owns the child from
 * construction, waits for its "TVosktelFrom" window, and closes it at destruction.
 */
#include "harness/h7ToolDriver.h"

#include "harness/Paths.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"

namespace e2e::h7 {

namespace {
constexpr wchar_t ToolClass[] = L"TVosktelFrom";
constexpr UINT RemoteTimeout = 5000;

LRESULT SendRemote(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    // A hung or slow target gives -1 after 5s, the same value as LB_ERR.
    if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, RemoteTimeout, &result)) return -1;
    return static_cast<LRESULT>(result);
}

std::filesystem::path CopyOfProgram(const std::filesystem::path& folder, const std::vector<std::wstring>& settingsLines) {
    const auto exe = folder / L"Vosktel.exe";
    // Copies the program only when absent, then writes each "key=value" line into section "DAZUZ"
    // of the settings file before the run starts.
    if (!std::filesystem::exists(exe)) std::filesystem::copy_file(VosktelExePath(), exe);
    const auto settings = (folder / L"Vosktel,ini").wstring();
    for (const auto& line : settingsLines) {
        const auto equals = line.find(L'=');
        WritePrivateProfileStringW(L"DAZUZ", line.substr(0, equals).c_str(), line.substr(equals + 1).c_str(),
                                   settings.c_str());
    }
    return exe;
}
}  // namespace

ToolUnderTest::ToolUnderTest(const std::filesystem::path& folder, const std::vector<std::wstring>& settingsLines)
    : process_(std::make_unique<ChildProcess>(CopyOfProgram(folder, settingsLines).wstring(),
                                              std::vector<std::wstring>{})) {
    // The process is already started by CopyOfProgram's result; window_ is nullptr when no tool
    // window showed within 10s.
    window_ = WaitForVisible(ToolClass);
}

ToolUnderTest::~ToolUnderTest() {
    if (!process_->IsRunning()) return;
    if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
    // Posts WM_CLOSE only when the window was found; a run not ended after 10s is killed.
    if (!process_->WaitForExit(10s)) process_->Kill();
}

HWND ToolUnderTest::FindVisible(std::wstring_view className) const {
    for (HWND window : TopLevelWindowsOf(process_->Id()))
        if (ClassNameOf(window) == className && IsWindowVisible(window)) return window;
    return nullptr;
}

HWND ToolUnderTest::WaitForVisible(std::wstring_view className) const {
    return WaitForWindow([&] { return FindVisible(className); }, 10s);
}

HWND ToolUnderTest::Control(std::wstring_view caption) const {
    for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        if (RemoteText(child) == caption) return child;
    return nullptr;
}

std::wstring RemoteText(HWND window) {
    const LRESULT length = SendRemote(window, WM_GETTEXTLENGTH, 0, 0);
    // A length of 0 or a failed send gives empty text without a second message.
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendRemote(window, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    return text;
}

std::vector<std::wstring> RemoteListItems(HWND list) {
    std::vector<std::wstring> items;
    const LRESULT count = SendRemote(list, LB_GETCOUNT, 0, 0);
    // A failed LB_GETCOUNT gives -1 and so no items. A failed length still leaves a one-character
    // buffer, and that item ends up empty.
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendRemote(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring text(length > 0 ? static_cast<std::size_t>(length) + 1 : 1, L'\0');
        const LRESULT copied = SendRemote(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
        items.push_back(text);
    }
    return items;
}

// Gives -1 both when nothing is selected and when the send fails.
int RemoteListSelection(HWND list) { return static_cast<int>(SendRemote(list, LB_GETCURSEL, 0, 0)); }

HWND FocusOfThreadOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Reads the focus of the window's GUI thread, which may belong to another process.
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
    // Gives empty text when the clipboard cannot be opened or holds no CF_UNICODETEXT.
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

bool RunningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports wine_get_version.
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace e2e::h7
