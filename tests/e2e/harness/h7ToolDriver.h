#pragma once
#include <windows.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "harness/Process.h"

namespace e2e::h7 {

// The real program, started from a copy in a test's folder so that its settings file is the
// test's own. The constructor returns once the tool window shows; the destructor closes it.
class ToolUnderTest {
public:
    // settingsLines go into the section "DAZUZ" of the settings file, e.g. L"OFF=1".
    explicit ToolUnderTest(const std::filesystem::path& folder, const std::vector<std::wstring>& settingsLines = {});
    ~ToolUnderTest();
    ToolUnderTest(const ToolUnderTest&) = delete;
    ToolUnderTest& operator=(const ToolUnderTest&) = delete;

    HWND Window() const noexcept { return window_; }
    DWORD ProcessId() const noexcept { return process_->Id(); }
    ChildProcess& Process() noexcept { return *process_; }
    // The child control with this caption, or nullptr.
    HWND Control(std::wstring_view caption) const;
    // A visible top-level window of the tool's process with this class, waiting for it up to 10 s.
    HWND WaitForVisible(std::wstring_view className) const;
    // The same, without waiting.
    HWND FindVisible(std::wstring_view className) const;

private:
    std::unique_ptr<ChildProcess> process_;
    HWND window_ = nullptr;
};

// Texts of another process's windows, asked by messages the system carries across processes.
std::wstring RemoteText(HWND window);
std::vector<std::wstring> RemoteListItems(HWND list);
int RemoteListSelection(HWND list);

// The window with the keyboard focus in the thread that made the window.
HWND FocusOfThreadOf(HWND window);
// The first child of the class, or nullptr.
HWND ChildOfClass(HWND parent, std::wstring_view className);

std::wstring ClipboardText();

// Wine 8 keeps an owned popup above its owner in the Z order at all costs: with the popup topmost
// and its owner not, SetWindowPos(popup, HWND_NOTOPMOST) leaves the popup where it is, and
// SetWindowPos(owner, HWND_TOPMOST) slides the owner in just below the popup without giving it the
// topmost attribute. Windows makes both changes. Tests that read these attributes after such a
// sequence ask this first.
bool RunningUnderWine();

}  // namespace e2e::h7
