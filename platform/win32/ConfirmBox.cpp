#include "platform/win32/ConfirmBox.h"

#include <versionhelpers.h>

#include "platform/win32/ModalBox.h"

namespace vosktel::win32 {

bool AskConfirmation(HWND owner, std::wstring_view question) {
    ModalBoxSetup setup;
    setup.caption = L"確認";
    setup.text = question;
    // Windows 8 dropped the question mark from its own confirmations in favour of the information symbol.
    setup.systemIcon = IsWindows8OrGreater() ? IDI_INFORMATION : IDI_QUESTION;
    setup.buttons = {{L"はい(&Y)", IDYES}, {L"いいえ(&N)", IDNO}};
    setup.cancelId = IDNO;
    setup.placement = BoxPlacement::OwnerMonitorWorkArea;
    return RunModalBox(owner, setup) == IDYES;
}

}  // namespace vosktel::win32
