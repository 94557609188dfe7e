#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/HostLink.h"
#include "platform/Platform.h"

namespace vosktel::commands {

inline constexpr std::wstring_view OverwriteQuestion = L"すでに存在します．上書きしますか？";
// The longest file name the save dialog takes.
inline constexpr std::size_t SaveDialogNameLimit = 260;

// "WBLOCK": writes every object of the host's current drawing to a new drawing file whose name
// carries a running number, or starts the host when it is not running.
class WblockExport {
public:
    WblockExport(platform::Platform& platform, host::HostLink& host, std::function<bool()> launchHost);
    void Button3Click();

private:
    void Export();
    std::optional<std::wstring> AskTarget(const std::wstring& drawingFullName);
    void WriteEverything(platform::AutoObject& drawing, const std::wstring& target);

    platform::Platform& platform_;
    host::HostLink& host_;
    std::function<bool()> launchHost_;
};

// The proposed name as the save dialog takes it: cut to the dialog's limit, never inside a
// surrogate pair.
std::wstring CutForSaveDialog(std::wstring_view proposedName);

}  // namespace vosktel::commands
