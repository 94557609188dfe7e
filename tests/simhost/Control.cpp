/*
 * Runs one control command against the live host. The first word picks the action and the rest are
 * its arguments; the action either changes HostState or drives the windows. Each command is logged
 * after it ran, as "control" or "control-failed" followed by the trimmed text.
 */
#include "tests/simhost/Control.h"

#include "tests/simhost/Config.h"
#include "tests/simhost/HostWindows.h"
#include "tests/simhost/Text.h"

namespace simhost {

namespace {

void Repaint(const Host& host) {
    // Does nothing once the main window is gone, since WM_DESTROY clears mainWindow.
    if (host.state.mainWindow != nullptr) InvalidateRect(host.state.mainWindow, nullptr, TRUE);
}

bool ShowMain(HostWindows& windows, int how) {
    if (windows.Main() == nullptr) return false;
    ShowWindow(windows.Main(), how);
    return true;
}

bool Run(Host& host, HostWindows& windows, std::wstring_view verb, std::wstring_view arguments) {
    if (verb == L"busy" || verb == L"idle") {
        host.state.quiescent = verb == L"idle";
        Repaint(host);
        return true;
    }
    if (verb == L"minimize") return ShowMain(windows, SW_MINIMIZE);
    if (verb == L"restore") return ShowMain(windows, SW_RESTORE);
    if (verb == L"foreground") return windows.Main() != nullptr && SetForegroundWindow(windows.Main());
    if (verb == L"focus-edit") return windows.Edit() != nullptr && SetFocus(windows.Edit()) != nullptr;
    if (verb == L"popup") return windows.ShowPopup();
    if (verb == L"closepopup") return windows.ClosePopup();
    if (verb == L"closemain") return windows.CloseMain();
    if (verb == L"fail") return SetFailure(host.state, arguments);
    // Fails when the member had no failure set.
    if (verb == L"pass") return host.state.failures.erase(std::wstring(arguments)) > 0;
    if (verb == L"slow") return SetDelay(host.state, arguments);
    // Unlike the config key, this also asks the main window to repaint.
    if (verb == L"current") {
        const auto index = ParseInteger(arguments);
        if (!index) return false;
        host.state.current = static_cast<int>(*index);
        Repaint(host);
        return true;
    }
    if (verb == L"quit") {
        // This only posts WM_QUIT; the message loop ends when it reaches it.
        PostQuitMessage(0);
        return true;
    }
    return false;
}

}  // namespace

bool ExecuteCommand(Host& host, HostWindows& windows, std::wstring_view command) {
    const auto [verb, arguments] = FirstWord(command);
    const bool done = Run(host, windows, verb, arguments);
    // Logging comes after Run, so lines written during the command come first. For example,
    // closemain logs "main-window destroyed" before its "control" line.
    host.log.Line((done ? L"control " : L"control-failed ") + std::wstring(Trim(command)));
    return done;
}

}  // namespace simhost
