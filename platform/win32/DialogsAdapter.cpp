#include "platform/win32/DialogsAdapter.h"

#include <utility>

#include "app/ErrorReport.h"
#include "platform/Error.h"
#include "platform/win32/ConfirmBox.h"
#include "platform/win32/MessageBox.h"
#include "platform/win32/OwnApplicationTitle.h"

namespace vosktel::win32 {

DialogsAdapter::DialogsAdapter(std::function<HWND()> ownerWindow)
    : ownerWindow_(std::move(ownerWindow)), title_(OwnApplicationTitle()) {}

HWND DialogsAdapter::Owner() const { return ownerWindow_ ? ownerWindow_() : nullptr; }

void DialogsAdapter::ShowMessage(std::wstring_view text) { ShowMessageBox(Owner(), title_, text); }

bool DialogsAdapter::Confirm(std::wstring_view question) { return AskConfirmation(Owner(), question); }

std::optional<std::wstring> DialogsAdapter::AskSaveFile(std::wstring_view initialFolder, std::wstring_view fileName) {
    return saveDialog_.Ask(Owner(), initialFolder, fileName);
}

void DialogsAdapter::ReportError(std::wstring_view text) {
    const std::wstring report = app::ErrorReportText(text);
    try {
        ShowErrorBox(GetActiveWindow(), title_, report);
    } catch (const platform::Error&) {
        // The tool's own box could not be made (the system short of windows): the system's box
        // still tells the user.
        MessageBoxW(GetActiveWindow(), report.c_str(), title_.c_str(), MB_OK | MB_ICONERROR);
    }
}

}  // namespace vosktel::win32
