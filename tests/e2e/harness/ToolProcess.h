#pragma once
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "harness/ChildProcess.h"
#include "harness/Wait.h"

namespace e2e {

enum class SettingsEncoding { Utf16WithBom, Ansi };

// What one of the tool's own message boxes shows, as its Ctrl+C copy gives it.
struct ToolBoxContent {
    std::wstring caption;
    std::wstring text;
};

// What the tool's default error report shows: its own box with the error icon and one "OK".
struct ErrorReportView {
    std::wstring caption;
    std::wstring text;
    std::vector<std::wstring> buttons;
    bool errorIcon = false;

    bool operator==(const ErrorReportView&) const = default;
};
// A report as the tool shows it for this text (already ending in its period).
ErrorReportView ExpectedErrorReport(std::wstring text);
void PrintTo(const ErrorReportView& view, std::ostream* out);

// The real program run from its own copy in a test's folder, so that the settings file beside
// it ("Vosktel,ini") is the test's own. Each Start() is one run; the destructor ends a run
// still going (a close request first, then the kill).
class ToolProcess {
public:
    explicit ToolProcess(const std::filesystem::path& folder);
    ~ToolProcess();
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    const std::filesystem::path& ExePath() const noexcept { return exe_; }
    std::filesystem::path SettingsPath() const;

    // Starts a run and waits until the tool window shows; nullptr when it did not.
    HWND Start(std::chrono::milliseconds timeout = 20s);
    HWND Window() const noexcept { return window_; }
    DWORD ProcessId() const;
    bool IsRunning() const;
    // WM_CLOSE to the tool window; the exit code, or nothing when the run has not ended in time.
    std::optional<DWORD> Close(std::chrono::milliseconds timeout = 15s);
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout) const;

    // A visible top-level window of the run with this class, or nullptr; the second waits for it.
    HWND FindVisible(std::wstring_view className) const;
    HWND WaitForVisible(std::wstring_view className, std::chrono::milliseconds timeout = 10s) const;

    // The tool window's child with this caption, or nullptr.
    HWND Control(std::wstring_view caption) const;
    bool IsChecked(std::wstring_view caption) const;
    RECT Bounds() const;
    // Waits until the tool window is in front with the keyboard focus on the control.
    bool WaitForFocus(std::wstring_view caption, std::chrono::milliseconds timeout = 5s) const;

    // The tool's own message box (the dark one), visible, waiting for it; nullptr when none came.
    HWND WaitForToolBox(std::chrono::milliseconds timeout = 10s) const;
    // Brings the box to the front and copies its content with Ctrl+C.
    static std::optional<ToolBoxContent> ReadToolBox(HWND box);
    // Enter in the box; true once the box is gone.
    static bool PressEnterIn(HWND box);

    // The default error report of the run (the tool's own box), visible, waiting for it.
    HWND WaitForErrorReport(std::chrono::milliseconds timeout = 10s) const { return WaitForToolBox(timeout); }
    // Caption, text (by Ctrl+C), buttons and icon of an error report.
    static std::optional<ErrorReportView> ReadErrorReport(HWND box);

    // A system message box (dialog class "#32770") of the run, visible, waiting for it.
    HWND WaitForSystemBox(std::chrono::milliseconds timeout = 10s) const;
    // The message of a system message box.
    static std::wstring SystemBoxText(HWND box);

    // The settings file, written whole in the encoding given, with CR LF line ends.
    void WriteSettings(const std::vector<std::wstring>& lines, SettingsEncoding encoding) const;
    // Sets each "key=value" line in the file's section "DAZUZ", keeping the rest of the file.
    void SetSettings(const std::vector<std::wstring>& keyValueLines) const;
    std::string SettingsBytes() const;
    // The settings file's lines, decoded by its byte-order mark (UTF-16LE, UTF-8) or as ANSI.
    std::vector<std::wstring> SettingsLines() const;
    // The value of a key in the file's section "DAZUZ" as the lines give it, matched without case.
    std::optional<std::wstring> SettingsValue(std::wstring_view key) const;

private:
    std::filesystem::path exe_;
    std::unique_ptr<ChildProcess> process_;
    HWND window_ = nullptr;
};

}  // namespace e2e
