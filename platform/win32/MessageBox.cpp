#include "platform/win32/MessageBox.h"

#include "platform/win32/ModalBox.h"

namespace vosktel::win32 {

void ShowMessageBox(HWND owner, std::wstring_view caption, std::wstring_view text) {
    ModalBoxSpec spec;
    spec.caption = caption;
    spec.text = text;
    spec.buttons = {{L"OK", IDOK}};
    spec.cancelId = IDOK;
    spec.placement = BoxPlacement::ScreenCentre;
    RunModalBox(owner, spec);
}

}  // namespace vosktel::win32
