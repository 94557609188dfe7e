#pragma once
#include <string>
#include <string_view>

#include "host/HostLink.h"
#include "platform/Automation.h"
#include "platform/Dialogs.h"
#include "platform/Processes.h"
#include "platform/ToolWindowState.h"
#include "platform/ToolWindowView.h"
#include "platform/WindowControl.h"
#include "platform/WindowLookup.h"

namespace vosktel::host {

inline constexpr std::wstring_view RegisteredMessage = L"を登録しました．";
inline constexpr std::wstring_view NothingFoundMessage = L"フォルダ名を取得できませんでした．";

// Registration: finds the running host's executable and stores it in AppFullName, asking the host
// for its FullName, then the module behind its main window's class, then its support folders.
// Only a registration that yields a path replaces the one registered before.
class Registration {
public:
    Registration(platform::WindowLookup& windows, platform::WindowControl& windowControl,
                 platform::Processes& processes, platform::Dialogs& dialogs, HostLink& host,
                 platform::ToolWindowView& view, platform::ToolWindowState& state);

    // Hands the foreground to the host's main window after every outcome; only an unregistered
    // host class name escapes, and then nothing else happens.
    void RegisterRunningHost();

private:
    void Register();
    std::wstring FindExecutable(platform::AutoObject& application);
    std::wstring ExecutableFromSupportFolders(platform::AutoObject& application);
    void AnnounceRegistered();

    platform::WindowLookup& windows_;
    platform::WindowControl& windowControl_;
    platform::Processes& processes_;
    platform::Dialogs& dialogs_;
    HostLink& host_;
    platform::ToolWindowView& view_;
    platform::ToolWindowState& state_;
};

// True when the path names a folder or a drive ("C:\CAD\bricscad.exe", "D:bricscad.exe").
bool HasFolderPart(std::wstring_view path);

}  // namespace vosktel::host
