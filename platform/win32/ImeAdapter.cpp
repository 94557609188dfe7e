#include "platform/win32/ImeAdapter.h"

#include <imm.h>

#include "platform/win32/WindowHandles.h"

namespace vosktel::win32 {

namespace {
// Long enough for a busy host to answer, short enough that the tool still paints and closes.
constexpr UINT AnswerTimeoutMs = 500;
}  // namespace

platform::WindowHandle ImeAdapter::DefaultImeWindow(platform::WindowHandle window) {
    return FromHwnd(ImmGetDefaultIMEWnd(ToHwnd(window)));
}

// The input-method window belongs to a thread of the host; a plain SendMessageW would wait for
// as long as that thread hangs.
std::intptr_t ImeAdapter::Control(platform::WindowHandle imeWindow, unsigned command, std::intptr_t argument) {
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutW(ToHwnd(imeWindow), WM_IME_CONTROL, command, argument, SMTO_ABORTIFHUNG, AnswerTimeoutMs,
                            &answer) == 0)
        return 0;
    return static_cast<std::intptr_t>(answer);
}

}  // namespace vosktel::win32
