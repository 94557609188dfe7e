#pragma once
#include <optional>
#include <string_view>

#include "platform/Dialogs.h"
#include "platform/Processes.h"

namespace vosktel::keyboard {

inline constexpr std::wstring_view ElevatedHostMessage =
    L"BricsCAD が管理者として実行されています．\n"
    L"Vosktel から BricsCAD へキー操作と IME の切り替えを送れません．\n"
    L"Vosktel も管理者として起動するか，BricsCAD を通常どおり起動して下さい．";

// Windows silently drops the keys and input-method messages a process sends to an elevated one,
// so a host run as administrator beside a tool that is not looks like a broken tool. This says so
// once per host process. Each host process is checked once; a host window already seen costs nothing.
class ElevationNotice {
public:
    ElevationNotice(platform::Processes& processes, platform::Dialogs& dialogs);
    void CheckHostWindow(platform::WindowHandle hostWindow);

private:
    bool OwnProcessIsElevated();

    platform::Processes& processes_;
    platform::Dialogs& dialogs_;
    platform::WindowHandle lastWindow_ = 0;
    platform::ProcessId lastProcess_ = 0;
    std::optional<bool> ownElevated_;  // a process's elevation never changes
};

}  // namespace vosktel::keyboard
