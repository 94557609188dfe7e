#pragma once
#include <windows.h>

#include "platform/InputMethod.h"

namespace vosktel::win32 {

// The input method manager (imm32).
class ImeAdapter final : public platform::InputMethod {
public:
    platform::WindowHandle DefaultImeWindow(platform::WindowHandle window) override;
    std::intptr_t Control(platform::WindowHandle imeWindow, unsigned command, std::intptr_t argument) override;
};

}  // namespace vosktel::win32
