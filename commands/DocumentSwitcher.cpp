#include "commands/DocumentSwitcher.h"

#include <algorithm>
#include <array>

#include "commands/WblockName.h"
#include "platform/Error.h"

namespace vosktel::commands {

namespace {
constexpr unsigned RestorePause = 500;

platform::AutoObjectPtr ItemAt(platform::AutoObject& documents, std::int32_t index) {
    const std::array args{platform::Arg::Int(index)};
    return documents.Read(L"Item", args).TakeObject();
}

// "plan.dwg  (C:\Beta)": a shared name tells its drawing by the folder of its file.
std::wstring ShownText(const std::wstring& name, const std::wstring& fullName) {
    const auto folder = DialogFolder(fullName);
    return folder.empty() ? name : name + L"  (" + folder + L")";
}
}  // namespace

DocumentSwitcher::DocumentSwitcher(platform::WindowControl& windowControl, platform::System& system,
                                   host::HostLink& host, platform::ListPopup& popup, platform::ToolWindowView& view)
    : windowControl_(windowControl), system_(system), host_(host), popup_(popup), view_(view) {}

void DocumentSwitcher::ChooseDrawing() {
    try {
        Switch();
    } catch (const platform::Error&) {
        // Discarded, the running check's included: the command ends silently.
    }
}

void DocumentSwitcher::Switch() {
    if (!host_.IsHostRunning()) return;
    const auto application = host_.GetHostApplication();
    const auto hostWindow =
        static_cast<platform::WindowHandle>(static_cast<std::uint64_t>(application->Read(L"HWND").AsInteger()));
    BringHostToFront(hostWindow);

    const auto currentDrawing = application->Read(L"ActiveDocument").TakeObject();
    const auto currentName = currentDrawing->Read(L"Name").AsText();
    const auto documents = application->Read(L"Documents").TakeObject();
    popup_.Clear();
    const auto count = static_cast<std::int32_t>(documents->Read(L"Count").AsInteger());
    const auto drawings = ReadOpenDrawings(*documents, count);
    FillList(drawings, CurrentIndex(*currentDrawing, currentName, drawings), currentName);
    ShowAbove(hostWindow, *documents, drawings);
}

std::vector<DocumentSwitcher::OpenDrawing> DocumentSwitcher::ReadOpenDrawings(platform::AutoObject& documents,
                                                                              std::int32_t count) {
    std::vector<OpenDrawing> drawings;
    for (std::int32_t i = 0; i < count; ++i)
        drawings.push_back({ItemAt(documents, i)->Read(L"Name").AsText(), L"", false});
    for (auto& drawing : drawings)
        drawing.nameShared = std::count_if(drawings.begin(), drawings.end(),
                                           [&](const OpenDrawing& other) { return other.name == drawing.name; }) > 1;
    for (std::size_t i = 0; i < drawings.size(); ++i)
        if (drawings[i].nameShared)
            drawings[i].fullName = ItemAt(documents, static_cast<std::int32_t>(i))->Read(L"FullName").AsText();
    return drawings;
}

void DocumentSwitcher::BringHostToFront(platform::WindowHandle hostWindow) {
    if (windowControl_.IsIconic(hostWindow)) {
        windowControl_.OpenIcon(hostWindow);
        system_.Sleep(RestorePause);
    }
    windowControl_.SetForeground(hostWindow);
}

// The current drawing's place in the collection when its name is shared and its file tells it
// from the others; -1 otherwise, and the list is then searched for its name.
int DocumentSwitcher::CurrentIndex(platform::AutoObject& currentDrawing, const std::wstring& currentName,
                                   const std::vector<OpenDrawing>& drawings) {
    const auto shared = std::find_if(drawings.begin(), drawings.end(), [&](const OpenDrawing& drawing) {
        return drawing.nameShared && drawing.name == currentName;
    });
    if (shared == drawings.end()) return -1;
    const auto currentFullName = currentDrawing.Read(L"FullName").AsText();
    const auto own = std::find_if(drawings.begin(), drawings.end(), [&](const OpenDrawing& drawing) {
        return drawing.name == currentName && drawing.fullName == currentFullName;
    });
    return own == drawings.end() ? -1 : static_cast<int>(own - drawings.begin());
}

// Each item is tagged with its drawing's place in the host's collection.
void DocumentSwitcher::FillList(const std::vector<OpenDrawing>& drawings, int currentIndex,
                                const std::wstring& currentName) {
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const auto& drawing = drawings[i];
        popup_.Add(drawing.nameShared ? ShownText(drawing.name, drawing.fullName) : drawing.name, static_cast<int>(i));
    }
    popup_.EnableSorting();
    popup_.Select(currentIndex >= 0 ? popup_.FindTag(currentIndex) : popup_.FindExact(currentName));
}

// The popup is shown topmost with the tool window's topmost attribute lifted for the time; both
// are given back however the showing or the choice ends.
void DocumentSwitcher::ShowAbove(platform::WindowHandle hostWindow, platform::AutoObject& documents,
                                 const std::vector<OpenDrawing>& drawings) {
    windowControl_.SetTopmost(view_.Handle(), false);
    try {
        windowControl_.SetTopmost(popup_.Handle(), true);
        windowControl_.SetForeground(popup_.Handle());
        ActivateChoice(documents, drawings);
    } catch (...) {
        GiveWayBack(hostWindow);
        throw;
    }
    GiveWayBack(hostWindow);
}

// The drawing behind the chosen item, found by its tag; the collection may have changed while the
// popup was open, so a drawing at that place with another name is left alone.
void DocumentSwitcher::ActivateChoice(platform::AutoObject& documents, const std::vector<OpenDrawing>& drawings) {
    if (popup_.ShowModal() != platform::ModalResult::Ok) return;
    const int chosen = popup_.Selected();
    if (chosen < 0) return;
    const int index = popup_.Tag(chosen);
    if (index < 0 || static_cast<std::size_t>(index) >= drawings.size()) return;
    const auto drawing = ItemAt(documents, index);
    if (drawing->Read(L"Name").AsText() == drawings[static_cast<std::size_t>(index)].name) drawing->Call(L"Activate");
}

void DocumentSwitcher::GiveWayBack(platform::WindowHandle hostWindow) {
    windowControl_.SetTopmost(popup_.Handle(), false);
    windowControl_.SetTopmost(view_.Handle(), true);
    windowControl_.SetForeground(hostWindow);
}

}  // namespace vosktel::commands
