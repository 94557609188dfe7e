#pragma once
#include <string_view>

#include "platform/Types.h"

namespace vosktel::platform {

// GetWindow relations the logic walks.
enum class WindowStep { Child = 5, Next = 2 };

// Looking windows up and walking the window tree (user32).
class WindowLookup {
public:
    virtual ~WindowLookup() = default;
    // FindWindowW(className, nullptr): a top-level window of that class, or 0.
    virtual WindowHandle FindTopLevel(std::wstring_view className) = 0;
    // FindWindowExW(parent, 0, nullptr, title): the first direct child with exactly this title;
    // with parent 0 the top-level windows are searched.
    virtual WindowHandle FindChildByTitle(WindowHandle parent, std::wstring_view title) = 0;
    // GetWindow(window, GW_CHILD / GW_HWNDNEXT); 0 for a 0 window.
    virtual WindowHandle Step(WindowHandle window, WindowStep step) = 0;
    virtual WindowHandle Foreground() = 0;
    // GetParent: the parent of a child window, the owner of a pop-up, else 0.
    virtual WindowHandle Parent(WindowHandle window) = 0;
    virtual bool IsWindow(WindowHandle window) = 0;
};

}  // namespace vosktel::platform
