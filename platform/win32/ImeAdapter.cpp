#include "platform/win32/ImeAdapter.h"

#include <imm.h>

#include "platform/win32/WindowHandles.h"

namespace vosktel::win32 {

platform::WindowHandle ImeAdapter::DefaultImeWindow(platform::WindowHandle window) {
    return FromHwnd(ImmGetDefaultIMEWnd(ToHwnd(window)));
}

std::intptr_t ImeAdapter::Control(platform::WindowHandle imeWindow, unsigned command, std::intptr_t argument) {
    return SendMessageW(ToHwnd(imeWindow), WM_IME_CONTROL, command, argument);
}

}  // namespace vosktel::win32
