#pragma once
#include <windows.h>

#include "platform/System.h"

namespace vosktel::win32 {

class ProcessesAdapter final : public platform::Processes {
public:
    std::wstring WindowClassModulePath(platform::WindowHandle window) override;
};

}  // namespace vosktel::win32
