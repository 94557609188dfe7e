/*
 * Declares the Windows adapter of the Processes port: a window's class module path, a window's
 * process, and whether a given process or this one is elevated.
 */
#pragma once
#include <windows.h>

#include "platform/Processes.h"

namespace vosktel::win32 {

class ProcessesAdapter final : public platform::Processes {
public:
    std::wstring WindowClassModulePath(platform::WindowHandle window) override;
    platform::ProcessId WindowProcess(platform::WindowHandle window) override;
    bool IsElevated(platform::ProcessId process) override;
    bool OwnProcessIsElevated() override;
};

}  // namespace vosktel::win32
