/*
 * Declares one final class that serves both the window lookup and the window control interfaces
 * over user32. A single object can therefore be handed to code that needs either one. It holds no
 * state.
 */
#pragma once
#include "platform/WindowControl.h"
#include "platform/WindowLookup.h"

namespace vosktel::win32 {

// The window manager (user32) as the logic sees it.
class WindowsAdapter final : public platform::WindowLookup, public platform::WindowControl {
public:
    platform::WindowHandle FindTopLevel(std::wstring_view className) override;
    platform::WindowHandle FindChildByTitle(platform::WindowHandle parent, std::wstring_view title) override;
    platform::WindowHandle Step(platform::WindowHandle window, platform::WindowStep step) override;
    platform::WindowHandle Foreground() override;
    platform::WindowHandle Parent(platform::WindowHandle window) override;
    bool IsWindow(platform::WindowHandle window) override;

    // The control half: restoring a minimized window, bringing a window to the front, and pinning
    // it above other windows or unpinning it.
    bool IsIconic(platform::WindowHandle window) override;
    void OpenIcon(platform::WindowHandle window) override;
    void SetForeground(platform::WindowHandle window) override;
    void SetTopmost(platform::WindowHandle window, bool topmost) override;
};

}  // namespace vosktel::win32
