#include "host/Registration.h"

#include <array>
#include <cstdint>

#include "host/SupportFolders.h"
#include "host/WindowExePath.h"
#include "platform/Error.h"

namespace vosktel::host {

using platform::Arg;

bool HasFolderPart(std::wstring_view path) { return path.find_first_of(L"\\:") != std::wstring_view::npos; }

Registration::Registration(platform::Platform& platform, HostLink& host, platform::ToolWindowView& view,
                           std::wstring& appFullName)
    : platform_(platform), host_(host), view_(view), appFullName_(appFullName) {}

void Registration::RegisterRunningHost() {
    if (host_.IsHostRunning()) {
        try {
            Register();
        } catch (const platform::Error&) {
            // Dropped without a message: AppFullName keeps the path registered before.
        }
    }
    platform_.windowControl.SetForeground(host_.FindHostMainWindow());
}

void Registration::Register() {
    const auto application = host_.GetHostApplication();
    auto found = FindExecutable(*application);
    if (found.empty()) {
        // The first line names what was found: nothing. The stored path stays as it was.
        platform_.dialogs.ShowMessage(found + L"\n" + std::wstring(NothingFoundMessage));
        return;
    }
    appFullName_ = std::move(found);
    AnnounceRegistered();
}

// Empty when no way yields a path; an error on the way leaves AppFullName untouched as well.
std::wstring Registration::FindExecutable(platform::AutoObject& application) {
    auto fullName = application.Read(L"FullName").AsText();
    if (HasFolderPart(fullName)) return fullName;

    const auto handle = static_cast<std::uint64_t>(application.Read(L"HWND").AsInteger());
    auto modulePath =
        GetWindowExePath(platform_.windows, platform_.processes, static_cast<platform::WindowHandle>(handle));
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
    platform_.dialogs.ShowMessage(appFullName_ + L"\n" + std::wstring(RegisteredMessage));
    view_.SetPathCaption(appFullName_);
}

}  // namespace vosktel::host
