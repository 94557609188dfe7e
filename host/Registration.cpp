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

void Registration::Button1Click() {
    if (host_.IsHostRunning()) {
        try {
            Register();
        } catch (const platform::Error&) {
            // Dropped: AppFullName keeps what was stored before the failure.
        }
    }
    platform_.windowControl.SetForeground(host_.FindHostMainWindow());
}

void Registration::Register() {
    const auto application = host_.GetHostApplication();
    if (FindExecutable(*application))
        AnnounceRegistered();
    else
        platform_.dialogs.ShowMessage(appFullName_ + L"\n" + std::wstring(NothingFoundMessage));
}

// Each answer is stored as soon as it arrives, so a later failure leaves the last one in place.
bool Registration::FindExecutable(platform::AutoObject& application) {
    appFullName_ = application.Read(L"FullName").AsText();
    if (HasFolderPart(appFullName_)) return true;

    const auto handle = static_cast<std::uint64_t>(application.Read(L"HWND").AsInteger());
    appFullName_ = GetWindowExePath(platform_.windows, platform_.processes,
                                    static_cast<platform::WindowHandle>(handle));
    if (!appFullName_.empty()) return true;

    return RegisterFromSupportFolders(application);
}

bool Registration::RegisterFromSupportFolders(platform::AutoObject& application) {
    const auto drawing = application.Read(L"ActiveDocument").TakeObject();
    const std::array name{Arg::Text(L"ACADPREFIX")};
    const auto folders = SplitSupportFolders(drawing->Read(L"GetVariable", name).AsText());
    for (const auto& folder : folders) {
        if (auto executable = HostExecutableFromSupportFolder(folder)) {
            appFullName_ = std::move(*executable);
            return true;
        }
    }
    return false;
}

// The menu shows the new path only once the user has closed the message.
void Registration::AnnounceRegistered() {
    platform_.dialogs.ShowMessage(appFullName_ + L"\n" + std::wstring(RegisteredMessage));
    view_.SetPathCaption(appFullName_);
}

}  // namespace vosktel::host
