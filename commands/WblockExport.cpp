#include "commands/WblockExport.h"

#include <array>

#include "commands/Utf16.h"
#include "commands/WblockName.h"
#include "platform/Error.h"

namespace vosktel::commands {

using platform::Arg;

std::wstring CutForSaveDialog(std::wstring_view proposedName) {
    if (proposedName.size() <= SaveDialogNameLimit) return std::wstring(proposedName);
    auto length = SaveDialogNameLimit;
    if (IsHighSurrogate(proposedName[length - 1])) --length;
    return std::wstring(proposedName.substr(0, length));
}

WblockExport::WblockExport(platform::Platform& platform, host::HostLink& host, std::function<bool()> launchHost)
    : platform_(platform), host_(host), launchHost_(std::move(launchHost)) {}

void WblockExport::Button3Click() {
    // Outside the guard: an unregistered host class name reaches the default error report.
    if (!host_.IsHostRunning()) {
        launchHost_();
        return;
    }
    try {
        Export();
    } catch (const platform::Error&) {
        // Discarded: the command ends silently, its references released on the way out.
    }
}

// References are released in reverse order of taking: the selection set, the drawing, the application.
void WblockExport::Export() {
    const auto application = host_.GetHostApplication();
    const auto drawing = application->Read(L"ActiveDocument").TakeObject();
    const auto target = AskTarget(drawing->Read(L"FullName").AsText());
    if (!target) return;
    WriteEverything(*drawing, *target);
}

std::optional<std::wstring> WblockExport::AskTarget(const std::wstring& drawingFullName) {
    const auto proposed = NextWblockName(drawingFullName);
    auto target = platform_.dialogs.AskSaveFile(DialogFolder(proposed), CutForSaveDialog(proposed));
    if (!target) return std::nullopt;
    if (platform_.files.FileExists(*target) && !platform_.dialogs.Confirm(OverwriteQuestion)) return std::nullopt;
    return target;
}

void WblockExport::WriteEverything(platform::AutoObject& drawing, const std::wstring& target) {
    const auto selection = drawing.Read(L"ActiveSelectionSet").TakeObject();
    selection->Call(L"Clear");
    const std::array everything{Arg::Int(5), Arg::Missing(), Arg::Missing(), Arg::Missing(), Arg::Missing()};
    selection->Call(L"Select", everything);
    if (selection->Read(L"Count").AsInteger() <= 0) return;
    const std::array wblockArgs{Arg::Text(target, true), Arg::Object(*selection, true)};
    drawing.Call(L"Wblock", wblockArgs);
    selection->Call(L"Clear");
}

}  // namespace vosktel::commands
