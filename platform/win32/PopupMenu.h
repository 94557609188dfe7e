#pragma once
#include <windows.h>

#include <string_view>

#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// PopupMenu1 of the tool window: N2, a separator, the submenu "AppFullName" holding gcadexe1,
// a separator, the submenu "バージョン情報" holding the version item.
class ToolPopupMenu {
public:
    enum Command : UINT { None = 0, Register = 1, Path = 2, Version = 3 };

    ToolPopupMenu();
    // The caption of gcadexe1, shown exactly as given; empty gives an empty item.
    void SetPathCaption(std::wstring_view caption);
    // Opens at a screen point and waits for the user; the chosen command, or None.
    Command Track(HWND owner, POINT at);
    HMENU Handle() const noexcept { return menu_.get(); }

private:
    UniqueMenu menu_;
};

}  // namespace vosktel::win32
