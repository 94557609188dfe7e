#include "host/Registration.h"

#include <array>
#include <cstdint>

#include "host/SupportFolders.h"
#include "host/WindowExePath.h"
#include "platform/Error.h"

namespace vosktel::host {

using platform::Arg;

bool HasFolderPart(std::wstring_view path) { return path.find_first_of(L"\\:") != std::wstring_view::npos; }

Registration::Registration(platform::WindowLookup& windows, platform::WindowControl& windowControl,
                           platform::Processes& processes, platform::Dialogs& dialogs, HostLink& host,
                           platform::ToolWindowView& view, platform::ToolWindowState& state)
    : windows_(windows),
      windowControl_(windowControl),
      processes_(processes),
      dialogs_(dialogs),
      host_(host),
      view_(view),
      state_(state) {}

void Registration::RegisterRunningHost() {
    if (host_.IsHostRunning()) {
        try {
            Register();
        } catch (const platform::Error&) {
            // Dropped without a message: AppFullName keeps the path registered before.
        }
    }
    windowControl_.SetForeground(host_.FindHostMainWindow());
}

void Registration::Register() {
    const auto application = host_.GetHostApplication();
    auto found = FindExecutable(*application);
    if (found.empty()) {
        // The first line names what was found: nothing. The stored path stays as it was.
        dialogs_.ShowMessage(found + L"\n" + std::wstring(NothingFoundMessage));
        return;
    }
    state_.AppFullName = std::move(found);
    AnnounceRegistered();
}

// Empty when no way yields a path; an error on the way leaves AppFullName untouched as well.
std::wstring Registration::FindExecutable(platform::AutoObject& application) {
    auto fullName = application.Read(L"FullName").AsText();
    if (HasFolderPart(fullName)) return fullName;

    const auto handle = static_cast<std::uint64_t>(application.Read(L"HWND").AsInteger());
    auto modulePath = GetWindowExePath(windows_, processes_, static_cast<platform::WindowHandle>(handle));
    if (!modulePath.empty()) return modulePath;

    return ExecutableFromSupportFolders(application);
}

std::wstring Registration::ExecutableFromSupportFolders(platform::AutoObject& application) {
    const auto drawing = application.Read(L"ActiveDocument").TakeObject();
    const std::array name{Arg::Text(L"ACADPREFIX")};
    const auto folders = SplitSupportFolders(drawing->Call(L"GetVariable", name).AsText());
    for (const auto& folder : folders)
        if (auto executable = HostExecutableFromSupportFolder(folder)) return std::move(*executable);
    return {};
}

// The menu shows the new path only once the user has closed the message.
void Registration::AnnounceRegistered() {
    dialogs_.ShowMessage(state_.AppFullName + L"\n" + std::wstring(RegisteredMessage));
    view_.SetPathCaption(state_.AppFullName);
}

}  // namespace vosktel::host
