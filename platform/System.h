#pragma once
#include <string>

#include "platform/Types.h"

namespace vosktel::platform {

// The running process and the screen (kernel32, user32).
class System {
public:
    virtual ~System() = default;
    virtual void Sleep(unsigned milliseconds) = 0;
    // The full path of the running executable (GetModuleFileNameW of the process's own module).
    virtual std::wstring OwnExecutablePath() = 0;
    // SM_CXSCREEN, SM_CYSCREEN.
    virtual Size PrimaryScreenSize() = 0;
};

}  // namespace vosktel::platform
