/*
 * Starts the simulated host as a child process, with a config file and a log file in the test's
 * folder, and talks to it through that log and WM_COPYDATA commands. The constructor writes the
 * config (removing any old log), launches the program with both paths, and blocks until a line
 * containing "ready " appears; from that line it takes the main, edit and control window handles.
 * Send needs the control handle, so it works only after WaitUntilReady. The log is read again from
 * disk on each query, and the free functions at the end read times from log lines and this
 * process's performance counter.
 */
#include "harness/SimHost.h"

#include <cwchar>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "harness/Paths.h"
#include "harness/Text.h"

namespace e2e {

namespace {
constexpr ULONG_PTR CommandTag = 0x53484354;  // the simulated host's WM_COPYDATA tag

const wchar_t* YesNo(bool value) { return value ? L"yes" : L"no"; }

// Also removes the log of a host started earlier in the folder, whose lines would be read as this one's.
std::filesystem::path WriteConfig(const std::filesystem::path& folder, const SimHostConfig& config) {
    std::filesystem::remove(folder / L"simhost.log");
    const auto path = folder / L"simhost.cfg";
    // The config text is written as UTF-8 in binary mode, so lines end in a bare \n.
    std::ofstream(path, std::ios::binary) << WideToUtf8(config.Text());
    return path;
}

// "name=0x0001002a" in the ready line.
HWND HandleField(const std::wstring& line, const std::wstring& name) {
    // The space before the name keeps a field from matching inside a longer field name; the value
    // starts after the space, the name and '=', hence size + 2. " main=0x0001002a" gives 0x1002a,
    // and a missing field gives nullptr.
    const auto at = line.find(L" " + name + L"=");
    if (at == std::wstring::npos) return nullptr;
    return reinterpret_cast<HWND>(
        static_cast<UINT_PTR>(std::wcstoull(line.c_str() + at + name.size() + 2, nullptr, 16)));
}

std::string ReadShared(const std::filesystem::path& path) {
    // Opened with every sharing mode so the log can be read while the host still has it open for
    // writing.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}
}  // namespace

std::wstring SimHostConfig::Text() const {
    std::wstring text;
    text += L"register = " + std::wstring(YesNo(registerObject)) + L"\n";
    text += L"window = " + std::wstring(YesNo(createWindow)) + L"\n";
    text += L"quiescent = " + std::wstring(YesNo(quiescent)) + L"\n";
    text += L"writeback = " + std::wstring(YesNo(writeBack)) + L"\n";
    text += L"fullname = " + fullName + L"\n";
    text += L"hwnd = " + hwnd + L"\n";
    text += L"acadprefix = " + acadPrefix + L"\n";
    // Each drawing becomes one line of name, full name and object count separated by " | ", e.g.
    // "drawing = Drawing1.dwg | C:\work\Drawing1.dwg | 3".
    for (const auto& drawing : drawings)
        text += L"drawing = " + drawing.name + L" | " + drawing.fullName + L" | " + std::to_wstring(drawing.objects) +
                L"\n";
    text += L"current = " + std::to_wstring(current) + L"\n";
    // Extra lines go last, word for word.
    for (const auto& line : extraLines) text += line + L"\n";
    return text;
}

SimHost::SimHost(const std::filesystem::path& folder, const SimHostConfig& config)
    : logPath_(folder / L"simhost.log"),
      process_(SimHostExePath(), {WriteConfig(folder, config).wstring(), logPath_.wstring()}) {
    WaitUntilReady();
}

SimHost::~SimHost() {
    // A host still running is asked to quit and killed if no exit code arrives within 10 s.
    if (process_.IsRunning() && !Quit(10s)) process_.Kill();
}

void SimHost::WaitUntilReady() {
    std::optional<std::wstring> ready;
    WaitUntil(
        [&] {
            // The log is polled every 50 ms for up to 20 s, ending early if the host exits without
            // getting ready.
            if (const auto lines = LinesContaining(L"ready "); !lines.empty()) ready = lines.front();
            return ready.has_value() || !process_.IsRunning();
        },
        20s, 50ms);
    // On failure the host is killed and its whole log, lines joined by " | ", goes into the
    // exception message.
    if (!ready) {
        process_.Kill();
        std::wstring log;
        for (const auto& line : LogLines()) log += line + L" | ";
        throw std::runtime_error("simhost did not get ready; log: " + WideToUtf8(log));
    }
    main_ = HandleField(*ready, L"main");
    edit_ = HandleField(*ready, L"edit");
    control_ = HandleField(*ready, L"control");
}

bool SimHost::Send(std::wstring_view command) {
    // The command goes as raw UTF-16 without a terminator, and the size counts bytes: "quit" is 8
    // bytes.
    COPYDATASTRUCT data{CommandTag, static_cast<DWORD>(command.size() * sizeof(wchar_t)),
                        const_cast<wchar_t*>(command.data())};
    DWORD_PTR result = 0;
    // Waits up to 15 s for the host to handle the command; a timeout, a failed send or a zero
    // reply gives false.
    if (!SendMessageTimeoutW(control_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, 15000, &result))
        return false;
    return result != 0;
}

std::optional<DWORD> SimHost::Quit(std::chrono::milliseconds timeout) {
    // Quit is sent only to a running host; either way the call then waits for the exit code.
    if (process_.IsRunning()) Send(L"quit");
    return process_.WaitForExit(timeout);
}

std::vector<std::wstring> SimHost::LogLines() const {
    std::wstringstream text(Utf8ToWide(ReadShared(logPath_)));
    std::vector<std::wstring> lines;
    for (std::wstring line; std::getline(text, line);) {
        // Carriage returns are stripped so CRLF and LF logs split alike.
        if (!line.empty() && line.back() == L'\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::wstring> SimHost::LinesContaining(std::wstring_view text) const {
    std::vector<std::wstring> found;
    for (auto& line : LogLines())
        if (line.find(text) != std::wstring::npos) found.push_back(std::move(line));
    return found;
}

std::optional<std::wstring> SimHost::WaitForLog(std::wstring_view text, std::chrono::milliseconds timeout) const {
    std::optional<std::wstring> found;
    WaitUntil(
        [&] {
            const auto lines = LinesContaining(text);
            // Only the first matching line is kept, so the earliest match wins.
            if (!lines.empty()) found = lines.front();
            return found.has_value();
        },
        timeout, 50ms);
    return found;
}

std::wstring HostKeyLine(const wchar_t* message, WORD key) {
    wchar_t text[48];
    std::swprintf(text, 48, L"key %ls vk=0x%02x", message, static_cast<unsigned>(key));
    return text;
}

long long LogTime(const std::wstring& line) {
    // The last " t=" in the line is used; a line without one gives -1.
    const auto at = line.rfind(L" t=");
    return at == std::wstring::npos ? -1 : std::wcstoll(line.c_str() + at + 3, nullptr, 10);
}

long long MillisecondsNow() {
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    // Counts per millisecond are the frequency divided by 1000: at 10,000,000 counts per second,
    // 10,000 counts make one millisecond.
    return now.QuadPart / (frequency.QuadPart / 1000);
}

}  // namespace e2e
