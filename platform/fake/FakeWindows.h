#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/WindowControl.h"
#include "platform/WindowLookup.h"
#include "platform/fake/CallLog.h"

namespace vosktel::fake {

struct FakeWindow {
    std::wstring className;
    std::wstring title;
    platform::WindowHandle parent = 0;             // for a child window
    platform::WindowHandle owner = 0;              // for an owned pop-up
    std::vector<platform::WindowHandle> children;  // Z order, top first
    bool iconic = false;
    bool topmost = false;
};

// A desktop: a window tree with classes, titles, owners, Z order and a foreground window,
// answering like user32 does.
class FakeWindows : public platform::WindowLookup, public platform::WindowControl {
public:
    explicit FakeWindows(CallLog& log) : log_(log) {}

    platform::WindowHandle AddTopLevel(std::wstring className, std::wstring title = L"",
                                       platform::WindowHandle owner = 0);
    // Adds a child below its existing siblings in Z order.
    platform::WindowHandle AddChild(platform::WindowHandle parent, std::wstring className, std::wstring title = L"");
    void Destroy(platform::WindowHandle window);
    FakeWindow& Get(platform::WindowHandle window) { return windows_.at(window); }
    // Test control: puts a window in front without logging.
    void BringToFront(platform::WindowHandle window) { foreground_ = window; }
    platform::WindowHandle CurrentForeground() const { return foreground_; }

    platform::WindowHandle FindTopLevel(std::wstring_view className) override;
    platform::WindowHandle FindChildByTitle(platform::WindowHandle parent, std::wstring_view title) override;
    platform::WindowHandle Step(platform::WindowHandle window, platform::WindowStep step) override;
    platform::WindowHandle Foreground() override;
    platform::WindowHandle Parent(platform::WindowHandle window) override;
    bool IsWindow(platform::WindowHandle window) override;
    bool IsIconic(platform::WindowHandle window) override;
    void OpenIcon(platform::WindowHandle window) override;
    void SetForeground(platform::WindowHandle window) override;
    void SetTopmost(platform::WindowHandle window, bool topmost) override;

private:
    bool Exists(platform::WindowHandle window) const { return windows_.count(window) != 0; }

    CallLog& log_;
    std::map<platform::WindowHandle, FakeWindow> windows_;
    std::vector<platform::WindowHandle> topLevel_;  // Z order, top first
    platform::WindowHandle foreground_ = 0;
    platform::WindowHandle next_ = 0x1000;
};

}  // namespace vosktel::fake
