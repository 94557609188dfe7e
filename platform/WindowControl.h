#pragma once
#include "platform/Types.h"

namespace vosktel::platform {

// Changing the state of another window (user32). Results are not examined by the logic.
class WindowControl {
public:
    virtual ~WindowControl() = default;
    virtual bool IsIconic(WindowHandle window) = 0;
    virtual void OpenIcon(WindowHandle window) = 0;
    virtual void SetForeground(WindowHandle window) = 0;
    // SetWindowPos(window, HWND_TOPMOST / HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE).
    virtual void SetTopmost(WindowHandle window, bool topmost) = 0;
};

}  // namespace vosktel::platform
