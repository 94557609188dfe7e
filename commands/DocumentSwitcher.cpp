#include "commands/DocumentSwitcher.h"

#include <array>

#include "platform/Error.h"

namespace vosktel::commands {

namespace {
constexpr unsigned RestorePause = 500;

std::wstring NameOfItem(platform::AutoObject& documents, std::int32_t index) {
    const std::array args{platform::Arg::Int(index)};
    return documents.Read(L"Item", args).TakeObject()->Read(L"Name").AsText();
}
}  // namespace

DocumentSwitcher::DocumentSwitcher(platform::Platform& platform, host::HostLink& host, platform::ListPopup& popup,
                                   platform::ToolWindowView& view)
    : platform_(platform), host_(host), popup_(popup), view_(view) {}

void DocumentSwitcher::Button4Click() {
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
    FillList(*documents, count, currentName);
    ShowAbove(hostWindow, *documents, count);
}

void DocumentSwitcher::BringHostToFront(platform::WindowHandle hostWindow) {
    auto& windows = platform_.windowControl;
    if (windows.IsIconic(hostWindow)) {
        windows.OpenIcon(hostWindow);
        platform_.system.Sleep(RestorePause);
    }
    windows.SetForeground(hostWindow);
}

void DocumentSwitcher::FillList(platform::AutoObject& documents, std::int32_t count, const std::wstring& currentName) {
    for (std::int32_t i = 0; i < count; ++i) popup_.Add(NameOfItem(documents, i));
    popup_.EnableSorting();
    popup_.Select(popup_.FindExact(currentName));
}

// The popup is shown topmost with the tool window's topmost attribute lifted for the time; an
// error while the choice is carried out leaves both as they are.
void DocumentSwitcher::ShowAbove(platform::WindowHandle hostWindow, platform::AutoObject& documents,
                                 std::int32_t count) {
    auto& windows = platform_.windowControl;
    windows.SetTopmost(view_.Handle(), false);
    windows.SetTopmost(popup_.Handle(), true);
    windows.SetForeground(popup_.Handle());
    if (popup_.ShowModal() == platform::ModalResult::Ok) {
        const int chosen = popup_.Selected();
        if (chosen >= 0) Activate(documents, count, popup_.Text(chosen));
    }
    windows.SetTopmost(popup_.Handle(), false);
    windows.SetTopmost(view_.Handle(), true);
    windows.SetForeground(hostWindow);
}

// The first drawing in the host's order whose name is exactly the chosen text, case included.
void DocumentSwitcher::Activate(platform::AutoObject& documents, std::int32_t count, const std::wstring& chosenName) {
    for (std::int32_t i = 0; i < count; ++i) {
        const std::array args{platform::Arg::Int(i)};
        const auto drawing = documents.Read(L"Item", args).TakeObject();
        if (drawing->Read(L"Name").AsText() == chosenName) {
            drawing->Call(L"Activate");
            return;
        }
    }
}

}  // namespace vosktel::commands
