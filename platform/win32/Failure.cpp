#include "platform/win32/Failure.h"

#include "platform/Error.h"

namespace vosktel::win32 {

std::wstring SystemMessage(HRESULT code) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length != 0 && buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
    if (buffer != nullptr) LocalFree(buffer);
    return text;
}

void ThrowHresult(HRESULT code) { throw platform::PlatformError(static_cast<std::int32_t>(code), SystemMessage(code)); }

void ThrowLastError() {
    const DWORD error = GetLastError();
    ThrowHresult(error == 0 ? E_FAIL : HRESULT_FROM_WIN32(error));
}

}  // namespace vosktel::win32
