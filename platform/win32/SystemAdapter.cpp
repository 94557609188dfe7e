/*
 * Gives the executable's path, sleeps, and reports the primary screen's size.
 */
#include "platform/win32/SystemAdapter.h"

#include <windows.h>

#include <algorithm>

namespace vosktel::win32 {

std::wstring OwnExecutableFile() {
    wchar_t buffer[MAX_PATH + 1]{};
    const DWORD length = GetModuleFileNameW(nullptr, buffer, MAX_PATH + 1);
    // A truncated result reports the whole buffer size, so capping at MAX_PATH keeps the copy to
    // the characters before the final slot.
    return std::wstring(buffer, std::min<DWORD>(length, MAX_PATH));
}

void SystemAdapter::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

std::wstring SystemAdapter::OwnExecutablePath() { return OwnExecutableFile(); }

platform::Size SystemAdapter::PrimaryScreenSize() {
    return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace vosktel::win32
