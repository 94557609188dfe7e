#include "platform/win32/ConfirmBox.h"

#include <versionhelpers.h>

#include "platform/win32/ModalBox.h"

namespace vosktel::win32 {

bool AskConfirmation(HWND owner, std::wstring_view question) {
    ModalBoxSpec spec;
    spec.caption = L"確認";
    spec.text = question;
    // Windows 8 dropped the question mark from its own confirmations in favour of the information symbol.
    spec.systemIcon = IsWindows8OrGreater() ? IDI_INFORMATION : IDI_QUESTION;
    spec.buttons = {{L"はい(&Y)", IDYES}, {L"いいえ(&N)", IDNO}};
    spec.cancelId = IDNO;
    spec.placement = BoxPlacement::OwnerMonitorWorkArea;
    return RunModalBox(owner, spec) == IDYES;
}

}  // namespace vosktel::win32
