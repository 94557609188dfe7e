#include "platform/win32/ProcessesAdapter.h"

#include <psapi.h>

#include "platform/win32/Unique.h"
#include "platform/win32/WindowHandles.h"

namespace vosktel::win32 {
namespace {

// A token that cannot be read counts as not elevated: the answer only decides whether a hint is
// shown, and a false alarm would be worse than a missing hint.
bool TokenIsElevated(HANDLE process) {
    UniqueHandle token;
    if (!OpenProcessToken(process, TOKEN_QUERY, token.put())) return false;
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size)) return false;
    return elevation.TokenIsElevated != 0;
}

}  // namespace

std::wstring ProcessesAdapter::WindowClassModulePath(platform::WindowHandle window) {
    HWND hwnd = ToHwnd(window);
    if (!::IsWindow(hwnd)) return {};
    DWORD processId = 0;
    GetWindowThreadProcessId(hwnd, &processId);
    UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process) return {};
    // The module handle is only meaningful inside the window's own process.
    auto module = reinterpret_cast<HMODULE>(GetClassLongPtrW(hwnd, GCLP_HMODULE));
    wchar_t buffer[MAX_PATH + 1]{};
    GetModuleFileNameExW(process.get(), module, buffer, MAX_PATH + 1);
    return buffer;
}

platform::ProcessId ProcessesAdapter::WindowProcess(platform::WindowHandle window) {
    DWORD processId = 0;
    if (GetWindowThreadProcessId(ToHwnd(window), &processId) == 0) return 0;
    return processId;
}

// Limited query access to an elevated process is granted to one that is not, and the token of
// an elevated process of the same user admits that user to query it. An elevated process of
// another account may refuse either step; it then counts as not elevated.
bool ProcessesAdapter::IsElevated(platform::ProcessId processId) {
    UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    return process && TokenIsElevated(process.get());
}

bool ProcessesAdapter::OwnProcessIsElevated() { return TokenIsElevated(GetCurrentProcess()); }

}  // namespace vosktel::win32
