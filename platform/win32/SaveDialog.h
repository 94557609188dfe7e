#pragma once
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace vosktel::win32 {

// The save dialog of the drawing export: types "*.dwg" and "*.dxf", no overwrite prompt of its
// own, placed on the owner's monitor. The type the user last accepted is offered next time.
class SaveDialog {
public:
    // The accepted full path, or nothing when the user cancelled (or the dialog failed).
    std::optional<std::wstring> Ask(HWND owner, std::wstring_view initialFolder, std::wstring_view fileName);

private:
    DWORD filterIndex_ = 1;
};

}  // namespace vosktel::win32
