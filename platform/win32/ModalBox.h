#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace vosktel::win32 {

// The class name of the tool's own modal boxes (message box, confirmation box).
inline constexpr wchar_t ModalBoxClass[] = L"TVosktelModalBox";

struct BoxButton {
    std::wstring caption;
    int id = 0;
};

enum class BoxPlacement {
    ScreenCentre,         // centred on the primary screen
    OwnerMonitorWorkArea  // centred in the work area of the owner's monitor
};

struct ModalBoxSetup {
    std::wstring caption;
    std::wstring text;
    LPCWSTR systemIcon = nullptr;    // an IDI_ value, or no icon
    std::vector<BoxButton> buttons;  // left to right; the first is the default and has the focus
    int cancelId = 0;                // what Esc and closing the box answer
    BoxPlacement placement = BoxPlacement::ScreenCentre;
};

// Shows the box over owner (which may be null) and serves every message of the thread until a
// button is chosen; the owner is disabled meanwhile. Returns the chosen button's id. Ctrl+C
// copies the box's caption, text and button captions to the clipboard.
// Raises PlatformError when the box cannot be made.
int RunModalBox(HWND owner, const ModalBoxSetup& setup);

}  // namespace vosktel::win32
