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

std::wstring NotWrittenText(std::wstring_view target, std::wstring_view reason) {
    const auto separator = target.find_last_of(L"\\/:");
    std::wstring text(separator == std::wstring_view::npos ? target : target.substr(separator + 1));
    text += NotWrittenMessage;
    if (!reason.empty()) text.append(L"\n").append(reason);
    return text;
}

WblockExport::WblockExport(platform::Dialogs& dialogs, platform::Files& files, host::HostLink& host,
                           std::function<bool()> launchHost)
    : dialogs_(dialogs), files_(files), host_(host), launchHost_(std::move(launchHost)) {}

void WblockExport::ExportCurrentDrawing() {
    // Outside the guard: an unregistered host class name reaches the default error report.
    if (!host_.IsHostRunning()) {
        launchHost_();
        return;
    }
    std::optional<std::wstring> failure;
    try {
        failure = Export();
    } catch (const platform::Error&) {
        // Discarded: before a target was chosen nothing was begun, and after the write the file is
        // there; the command ends silently, its references released on the way out.
    }
    // Shown once every host reference is released.
    if (failure) dialogs_.ShowMessage(*failure);
}

// Gives the message to show when the host did not write the chosen file. References are released
// in reverse order of taking: the selection set, the drawing, the application.
std::optional<std::wstring> WblockExport::Export() {
    const auto application = host_.GetHostApplication();
    const auto drawing = application->Read(L"ActiveDocument").TakeObject();
    const auto target = AskTarget(drawing->Read(L"FullName").AsText());
    if (!target) return std::nullopt;
    platform::AutoObjectPtr selection;
    try {
        selection = drawing->Read(L"ActiveSelectionSet").TakeObject();
        if (!WriteSelection(*drawing, *selection, *target)) return std::nullopt;
    } catch (const platform::Error& error) {
        return NotWrittenText(*target, error.message());
    }
    selection->Call(L"Clear");
    return std::nullopt;
}

std::optional<std::wstring> WblockExport::AskTarget(const std::wstring& drawingFullName) {
    const auto proposed = NextWblockName(drawingFullName);
    auto target = dialogs_.AskSaveFile(DialogFolder(proposed), CutForSaveDialog(proposed));
    if (!target) return std::nullopt;
    if (files_.FileExists(*target) && !dialogs_.Confirm(OverwriteQuestion)) return std::nullopt;
    return target;
}

// Selects every object and hands the set to the host to write; false for an empty drawing.
bool WblockExport::WriteSelection(platform::AutoObject& drawing, platform::AutoObject& selection,
                                  const std::wstring& target) {
    selection.Call(L"Clear");
    const std::array everything{Arg::Int(5), Arg::Missing(), Arg::Missing(), Arg::Missing(), Arg::Missing()};
    selection.Call(L"Select", everything);
    if (selection.Read(L"Count").AsInteger() <= 0) return false;
    const std::array wblockArgs{Arg::Text(target, true), Arg::Object(selection, true)};
    drawing.Call(L"Wblock", wblockArgs);
    return true;
}

}  // namespace vosktel::commands
