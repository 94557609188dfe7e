#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/HostLink.h"
#include "platform/Automation.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace vosktel::commands {

inline constexpr std::wstring_view OverwriteQuestion = L"すでに存在します．上書きしますか？";
// Follows the name of a file the host did not write; the host's reason, when it gave one, goes below.
inline constexpr std::wstring_view NotWrittenMessage = L" を書き出せませんでした.";
// The longest file name the save dialog takes.
inline constexpr std::size_t SaveDialogNameLimit = 260;

// "WBLOCK": writes every object of the host's current drawing to a new drawing file whose name
// carries a running number, or starts the host when it is not running.
class WblockExport {
public:
    WblockExport(platform::Dialogs& dialogs, platform::Files& files, host::HostLink& host,
                 std::function<bool()> launchHost);
    void ExportCurrentDrawing();

private:
    std::optional<std::wstring> Export();
    std::optional<std::wstring> AskTarget(const std::wstring& drawingFullName);
    bool WriteSelection(platform::AutoObject& drawing, platform::AutoObject& selection, const std::wstring& target);

    platform::Dialogs& dialogs_;
    platform::Files& files_;
    host::HostLink& host_;
    std::function<bool()> launchHost_;
};

// The proposed name as the save dialog takes it: cut to the dialog's limit, never inside a
// surrogate pair.
std::wstring CutForSaveDialog(std::wstring_view proposedName);

// The message for a target the host did not write: its file name without the folder, then the
// host's reason on a line of its own when there is one.
std::wstring NotWrittenText(std::wstring_view target, std::wstring_view reason);

}  // namespace vosktel::commands
