#include "platform/win32/MessageBox.h"

#include "platform/win32/ModalBox.h"

namespace vosktel::win32 {

void ShowMessageBox(HWND owner, std::wstring_view caption, std::wstring_view text) {
    ModalBoxSetup setup;
    setup.caption = caption;
    setup.text = text;
    setup.buttons = {{L"OK", IDOK}};
    setup.cancelId = IDOK;
    setup.placement = BoxPlacement::ScreenCentre;
    RunModalBox(owner, setup);
}

void ShowErrorBox(HWND owner, std::wstring_view caption, std::wstring_view text) {
    ModalBoxSetup setup;
    setup.caption = caption;
    setup.text = text;
    setup.systemIcon = IDI_ERROR;
    setup.buttons = {{L"OK", IDOK}};
    setup.cancelId = IDOK;
    setup.placement = BoxPlacement::OwnerMonitorWorkArea;
    RunModalBox(owner, setup);
}

}  // namespace vosktel::win32
