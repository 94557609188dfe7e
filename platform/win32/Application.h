#pragma once
#include <windows.h>

#include "app/VosktelFrom.h"
#include "platform/Platform.h"
#include "platform/win32/ListPopupWindow.h"
#include "platform/win32/ToolWindow.h"

namespace vosktel::win32 {

// The program's windows and their logic, from the creation of the tool window to the teardown.
class Application {
public:
    Application(HINSTANCE instance, platform::Platform& platform);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Creates the windows, shows the tool window and runs the message loop; the exit code.
    int Run();
    // The owner of the tool's modal boxes; null before the window is made and after the teardown.
    HWND ToolWindowHandle() const noexcept { return tool_.Window(); }

private:
    void RunGuarded(void (app::VosktelFrom::*handler)());
    void RunMessageLoop();
    void Teardown();

    platform::Platform& platform_;
    ToolWindow tool_;
    ListPopupWindow popup_;
    app::VosktelFrom form_;
    bool tornDown_ = false;
};

}  // namespace vosktel::win32
