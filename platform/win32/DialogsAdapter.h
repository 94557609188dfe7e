#pragma once
#include <windows.h>

#include <functional>

#include "platform/Dialogs.h"
#include "platform/win32/SaveDialog.h"

namespace vosktel::win32 {

// The tool's modal boxes. ownerWindow names the window that owns them (the tool window; null
// while there is none) at the moment a box opens.
class DialogsAdapter final : public platform::Dialogs {
public:
    explicit DialogsAdapter(std::function<HWND()> ownerWindow);

    void ShowMessage(std::wstring_view text) override;
    bool Confirm(std::wstring_view question) override;
    std::optional<std::wstring> AskSaveFile(std::wstring_view initialFolder, std::wstring_view fileName) override;
    void ReportError(std::wstring_view text) override;

private:
    HWND Owner() const;

    std::function<HWND()> ownerWindow_;
    std::wstring title_;
    SaveDialog saveDialog_;
};

}  // namespace vosktel::win32
