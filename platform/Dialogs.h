#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vosktel::platform {

// The tool's modal boxes. Each runs a nested message loop in which timer ticks go on.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The message box: no icon, one "OK", the application title as caption, centred on the screen.
    virtual void ShowMessage(std::wstring_view text) = 0;
    // The confirmation box "確認": true only when "はい(&Y)" was chosen.
    virtual bool Confirm(std::wstring_view question) = 0;
    // The save dialog of the drawing export; the accepted full path, or nothing when cancelled.
    virtual std::optional<std::wstring> AskSaveFile(std::wstring_view initialFolder, std::wstring_view fileName) = 0;
    // The default error report: the message box with the error icon, owned by the active window.
    virtual void ReportError(std::wstring_view text) = 0;
};

}  // namespace vosktel::platform
