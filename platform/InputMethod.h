#pragma once
#include <cstdint>

#include "platform/Types.h"

namespace vosktel::platform {

inline constexpr unsigned ImcGetOpenStatus = 0x0005;
inline constexpr unsigned ImcSetOpenStatus = 0x0006;

class InputMethod {
public:
    virtual ~InputMethod() = default;
    // ImmGetDefaultIMEWnd(window), or 0.
    virtual WindowHandle DefaultImeWindow(WindowHandle window) = 0;
    // SendMessageW(imeWindow, WM_IME_CONTROL, command, argument).
    virtual std::intptr_t Control(WindowHandle imeWindow, unsigned command, std::intptr_t argument) = 0;
};

}  // namespace vosktel::platform
