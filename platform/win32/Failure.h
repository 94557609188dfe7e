#pragma once
#include <windows.h>

#include <string>

namespace vosktel::win32 {

// The platform's text for a code (FormatMessageW), empty when it has none.
std::wstring SystemMessage(HRESULT code);

// Turns a failed HRESULT into the program's PlatformError, with the platform's text.
[[noreturn]] void ThrowHresult(HRESULT code);
inline void Check(HRESULT code) {
    if (FAILED(code)) ThrowHresult(code);
}
// GetLastError() as an HRESULT failure.
[[noreturn]] void ThrowLastError();

}  // namespace vosktel::win32
