/*
 * GetMessageW gives 0 for a quit request and -1 on failure. A true answer from preview skips
 * translation and dispatch.
 */
#include "platform/win32/ModalLoop.h"

namespace vosktel::win32 {

bool RunModalLoop(const std::function<bool()>& done, const std::function<bool(MSG&)>& preview) {
    MSG message{};
    while (!done()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
        if (got <= 0) return false;
        if (preview && preview(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

}  // namespace vosktel::win32
