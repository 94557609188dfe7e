#include "platform/win32/ProcessesAdapter.h"

#include <psapi.h>

#include "platform/win32/Unique.h"
#include "platform/win32/WindowHandles.h"

namespace vosktel::win32 {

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

}  // namespace vosktel::win32
