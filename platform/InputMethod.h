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
    // WM_IME_CONTROL with command and argument sent to imeWindow, waiting at most about half a
    // second for the window's thread; its answer, or 0 when none came in time (a hung host).
    virtual std::intptr_t Control(WindowHandle imeWindow, unsigned command, std::intptr_t argument) = 0;
};

}  // namespace vosktel::platform
