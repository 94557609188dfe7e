#pragma once
#include <cstdint>
#include <exception>
#include <string>

namespace vosktel::platform {

// The one exception type of the program. The default error report shows message().
class Error : public std::exception {
public:
    explicit Error(std::wstring message) : message_(std::move(message)) {}
    const std::wstring& message() const noexcept { return message_; }
    const char* what() const noexcept override { return "vosktel error"; }

private:
    std::wstring message_;
};

// A failure reported by the platform as an HRESULT (or a Win32 code turned into one).
// The message is the platform's own text for the code, or "OLE エラー xxxxxxxx" when it has none.
class PlatformError : public Error {
public:
    PlatformError(std::int32_t code, std::wstring platformText);
    std::int32_t code() const noexcept { return code_; }

private:
    std::int32_t code_;
};

// "OLE エラー %.8x": the code as eight lower-case hexadecimal digits.
std::wstring OleErrorText(std::int32_t code);

}  // namespace vosktel::platform
