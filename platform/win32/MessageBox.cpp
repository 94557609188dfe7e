/*
 * ShowMessageBox and ShowErrorBox both go through ShowOkBox, which fills a one-button
 * ModalBoxSetup and hands it to RunModalBox; the two differ only in icon and placement.
 */
#include "platform/win32/MessageBox.h"

#include "platform/win32/ModalBox.h"

namespace vosktel::win32 {
namespace {

// One "OK", which Enter and Esc both choose.
void ShowOkBox(HWND owner, std::wstring_view caption, std::wstring_view text, LPCWSTR systemIcon,
               BoxPlacement placement) {
    ModalBoxSetup setup;
    setup.caption = caption;
    setup.text = text;
    setup.systemIcon = systemIcon;
    setup.buttons = {{L"OK", IDOK}};
    // Setting cancelId to IDOK makes Esc and closing the box answer IDOK too, so every way out
    // returns the same id.
    setup.cancelId = IDOK;
    setup.placement = placement;
    RunModalBox(owner, setup);
}

}  // namespace

void ShowMessageBox(HWND owner, std::wstring_view caption, std::wstring_view text) {
    ShowOkBox(owner, caption, text, nullptr, BoxPlacement::ScreenCentre);
}

void ShowErrorBox(HWND owner, std::wstring_view caption, std::wstring_view text) {
    ShowOkBox(owner, caption, text, IDI_ERROR, BoxPlacement::OwnerMonitorWorkArea);
}

}  // namespace vosktel::win32
