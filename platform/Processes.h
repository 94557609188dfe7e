#pragma once
#include <cstdint>
#include <string>

#include "platform/Types.h"

namespace vosktel::platform {

// A process as the system numbers it; 0 for "no process".
using ProcessId = std::uint32_t;

// Processes: the host's and the tool's own (user32, kernel32, psapi, advapi32).
class Processes {
public:
    virtual ~Processes() = default;
    // The process that made window (GetWindowThreadProcessId); 0 when there is no such window.
    virtual ProcessId WindowProcess(WindowHandle window) = 0;
    // True when the process runs with an elevated token (as administrator); false also when
    // that cannot be told.
    virtual bool IsElevated(ProcessId process) = 0;
    virtual bool OwnProcessIsElevated() = 0;
    // The file of the module that registered window's class, read from the process that owns it
    // (GetWindowThreadProcessId, OpenProcess, GetClassLongPtrW(GCLP_HMODULE), GetModuleFileNameExW);
    // empty when it cannot be read.
    virtual std::wstring WindowClassModulePath(WindowHandle window) = 0;
};

}  // namespace vosktel::platform
