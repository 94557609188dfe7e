#pragma once
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness/ChildProcess.h"
#include "harness/Wait.h"

namespace e2e {

struct SimDrawing {
    std::wstring name;
    std::wstring fullName;
    int objects = 0;
};

// The simulated host's config file (tests/simhost/README.md), with defaults that make a plain host.
struct SimHostConfig {
    bool registerObject = true;  // in the running object table
    bool createWindow = true;    // the main window with its command line
    bool quiescent = true;
    bool writeBack = false;  // Wblock writes new values into its by-reference arguments
    std::wstring fullName = L"C:\\Program Files\\Bricsys\\BricsCAD V24 en_US\\bricscad.exe";
    std::wstring hwnd = L"real";  // "real", "absent" or a number
    std::wstring acadPrefix =
        L"C:\\Program Files\\Bricsys\\BricsCAD V24 en_US\\Support;C:\\Program Files\\Bricsys\\BricsCAD V24 "
        L"en_US\\Fonts";
    std::vector<SimDrawing> drawings{{L"Drawing1.dwg", L"C:\\work\\Drawing1.dwg", 3}};
    int current = 0;
    std::vector<std::wstring> extraLines;  // e.g. L"fail = Application.FullName 0x80010001"

    std::wstring Text() const;
};

// A running simulated host, started in the test's folder. The constructor returns once the host
// has its windows and its automation object registered (as configured); the destructor asks it
// to quit and, failing that, kills it.
class SimHost {
public:
    SimHost(const std::filesystem::path& folder, const SimHostConfig& config = {});
    ~SimHost();
    SimHost(const SimHost&) = delete;
    SimHost& operator=(const SimHost&) = delete;

    HWND MainWindow() const noexcept { return main_; }
    HWND EditWindow() const noexcept { return edit_; }
    DWORD ProcessId() const noexcept { return process_.Id(); }
    ChildProcess& Process() noexcept { return process_; }
    const std::filesystem::path& LogPath() const noexcept { return logPath_; }

    // A control command (tests/simhost/README.md), handled before this returns; true when understood.
    bool Send(std::wstring_view command);
    // Asks the host to quit and waits for its exit code.
    std::optional<DWORD> Quit(std::chrono::milliseconds timeout = 10s);

    std::vector<std::wstring> LogLines() const;
    std::vector<std::wstring> LinesContaining(std::wstring_view text) const;
    // The first log line containing the text, waiting for it up to the timeout.
    std::optional<std::wstring> WaitForLog(std::wstring_view text, std::chrono::milliseconds timeout = 5s) const;

private:
    void WaitUntilReady();

    std::filesystem::path logPath_;
    ChildProcess process_;
    HWND main_ = nullptr;
    HWND edit_ = nullptr;
    HWND control_ = nullptr;
};

// The host's log line for a key message, e.g. "key WM_KEYUP vk=0x77".
std::wstring HostKeyLine(const wchar_t* message, WORD key);

// The "t=" field of a host log line (milliseconds of the performance counter), or -1.
long long LogTime(const std::wstring& line);
// The same clock in this process.
long long MillisecondsNow();

}  // namespace e2e
