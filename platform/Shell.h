#pragma once
#include <string>

#include "platform/Types.h"

namespace vosktel::platform {

// The shell (shell32).
class Shell {
public:
    virtual ~Shell() = default;
    // ShellExecuteW(owner, "open", path, nullptr, nullptr, SW_SHOWNORMAL); the result is not examined.
    virtual void Open(WindowHandle owner, const std::wstring& path) = 0;
};

}  // namespace vosktel::platform
