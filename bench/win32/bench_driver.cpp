// Drives the benchmarks under Wine (bench/run.sh calls it; it prints one result line per figure):
//   bench_driver startup <runs> <exe> <window class> [<exe> <window class> ...]
//   bench_driver phases <runs> <exe> <window class> [...]
//   bench_driver idle <simhost.exe> <folder> <seconds> <exe> <window class> [...]
//   bench_driver latency <simhost.exe> <folder> <taps> <exe> <window class>
// "phases" starts the programs as "startup" does, with the pointer in a corner, and marks each
// start and each visible window with a debug string: run under Wine's +timestamp,+debugstr
// channels (and those that mark the program's own steps), the marks frame the program's trace.
// "idle" starts the simulated host, then the programs, puts the host in front, prints "ready" and
// keeps everything as it is for the given time. "latency" taps Shift at a busy host and times
// each release against the F8 that the host's log shows.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr ULONG_PTR SimHostCommandTag = 0x53484354;

double NowMs() {
    LARGE_INTEGER now{}, frequency{};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

struct Child {
    HANDLE process = nullptr;
    DWORD id = 0;
};

Child Start(const std::wstring& exe, const std::wstring& arguments = L"") {
    std::wstring commandLine = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &info)) {
        std::fwprintf(stderr, L"cannot start %ls (%lu)\n", exe.c_str(), GetLastError());
        std::exit(2);
    }
    CloseHandle(info.hThread);
    return {info.hProcess, info.dwProcessId};
}

HWND VisibleWindowOf(const Child& child, const std::wstring& windowClass) {
    for (HWND w = FindWindowExW(nullptr, nullptr, windowClass.c_str(), nullptr); w != nullptr;
         w = FindWindowExW(nullptr, w, windowClass.c_str(), nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == child.id && IsWindowVisible(w)) return w;
    }
    return nullptr;
}

// Polls every millisecond: the figure is the time from CreateProcess to a visible window.
HWND WaitForWindow(const Child& child, const std::wstring& windowClass, double timeoutMs = 30000) {
    const double start = NowMs();
    while (NowMs() - start < timeoutMs) {
        if (const HWND w = VisibleWindowOf(child, windowClass)) return w;
        Sleep(1);
    }
    return nullptr;
}

void Close(const Child& child, HWND window) {
    if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(child.process, 15000) != WAIT_OBJECT_0) TerminateProcess(child.process, 1);
    CloseHandle(child.process);
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

std::wstring FileName(const std::wstring& path) { return path.substr(path.find_last_of(L"\\/") + 1); }

void Mark(const wchar_t* what, const std::wstring& exe, DWORD processId = 0) {
    wchar_t text[512];
    std::swprintf(text, 512, L"bench-mark %ls %ls pid=%04lx\n", what, FileName(exe).c_str(), processId);
    OutputDebugStringW(text);
}

// The programs take turns, run by run, so that a busy moment of the machine falls on all alike.
int StartupBench(int runs, const std::vector<std::wstring>& args, bool marks) {
    if (marks) SetCursorPos(0, 0);  // keeps Wine's hover tracking of the buttons out of the trace
    std::vector<std::vector<double>> times(args.size() / 2);
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
            if (marks) Mark(L"start", args[i]);
            const double start = NowMs();
            const Child child = Start(args[i]);
            const HWND window = WaitForWindow(child, args[i + 1]);
            if (marks) Mark(window != nullptr ? L"visible" : L"timeout", args[i], child.id);
            if (window != nullptr) times[i / 2].push_back(NowMs() - start);
            Close(child, window);
            Sleep(300);
        }
    }
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const auto& t = times[i / 2];
        std::wprintf(L"startup %ls median_ms=%.1f min_ms=%.1f max_ms=%.1f runs=%zu\n", FileName(args[i]).c_str(),
                     Median(t), t.empty() ? 0 : *std::min_element(t.begin(), t.end()),
                     t.empty() ? 0 : *std::max_element(t.begin(), t.end()), t.size());
    }
    return 0;
}

// The simulated host, started with a config of its own, ready once its log says so.
class SimHost {
public:
    SimHost(const std::wstring& exe, const std::wstring& folder, bool quiescent)
        : log_(folder + L"\\simhost-bench.log") {
        const std::wstring config = folder + L"\\simhost-bench.cfg";
        std::ofstream(std::filesystem::path(config)) << "quiescent = " << (quiescent ? "yes" : "no") << "\n";
        DeleteFileW(log_.c_str());  // so that the "ready" of an earlier run is not taken for this one's
        child_ = Start(exe, L"\"" + config + L"\" \"" + log_ + L"\"");
        for (int i = 0; i < 1200 && control_ == nullptr; ++i) {
            Sleep(50);
            for (const auto& line : Lines()) {
                if (line.rfind("ready", 0) != 0) continue;
                main_ = HandleAfter(line, "main=0x");
                control_ = HandleAfter(line, "control=0x");
            }
        }
    }
    ~SimHost() {
        Send(L"quit");
        if (WaitForSingleObject(child_.process, 10000) != WAIT_OBJECT_0) TerminateProcess(child_.process, 1);
        CloseHandle(child_.process);
    }
    bool Ready() const { return control_ != nullptr && main_ != nullptr; }
    HWND Main() const { return main_; }

    bool Send(const std::wstring& command) {
        COPYDATASTRUCT data{SimHostCommandTag, static_cast<DWORD>(command.size() * sizeof(wchar_t)),
                            const_cast<wchar_t*>(command.data())};
        DWORD_PTR result = 0;
        return SendMessageTimeoutW(control_, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, 15000,
                                   &result) &&
               result;
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        const HANDLE file =
            CreateFileW(log_.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                        OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) return lines;
        std::string text;
        char buffer[65536];
        DWORD read = 0;
        while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) text.append(buffer, read);
        CloseHandle(file);
        std::size_t begin = 0;
        for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
            lines.push_back(text.substr(begin, end - begin));
        return lines;
    }

private:
    static HWND HandleAfter(const std::string& line, const std::string& key) {
        const auto at = line.find(key);
        if (at == std::string::npos) return nullptr;
        return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::stoull(line.substr(at + key.size()), nullptr, 16)));
    }

    std::wstring log_;
    Child child_;
    HWND control_ = nullptr;
    HWND main_ = nullptr;
};

std::wstring ClassOf(HWND window) {
    wchar_t name[128] = L"";
    if (window != nullptr) GetClassNameW(window, name, 128);
    return name;
}

bool BringToFront(SimHost& host) {
    for (int i = 0; i < 100; ++i) {
        if (i % 2 == 0)
            host.Send(L"foreground");
        else
            SetForegroundWindow(host.Main());
        Sleep(50);
        if (GetForegroundWindow() == host.Main()) return true;
    }
    std::fwprintf(stderr, L"in front instead of the host: \"%ls\"\n", ClassOf(GetForegroundWindow()).c_str());
    return false;
}

int IdleBench(const std::wstring& simhostExe, const std::wstring& folder, int seconds,
              const std::vector<std::wstring>& args) {
    SimHost host(simhostExe, folder, false);
    if (!host.Ready()) return std::fwprintf(stderr, L"the simulated host did not start\n"), 3;
    std::vector<std::pair<Child, HWND>> programs;
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        const Child child = Start(args[i]);
        programs.emplace_back(child, WaitForWindow(child, args[i + 1]));
        if (programs.back().second == nullptr) return std::fwprintf(stderr, L"no window: %ls\n", args[i].c_str()), 3;
    }
    // The virtual display starts with the pointer in its middle, over the centred tool window:
    // Wine's themed buttons then poll the pointer every millisecond (TrackMouseEvent with a
    // 1 ms hover time). An idle user's pointer rests elsewhere.
    SetCursorPos(0, 0);
    const bool front = BringToFront(host);
    std::wprintf(L"ready host_in_front=%ls\n", front ? L"yes" : L"no");
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(seconds) * 1000);
    const bool stillFront = GetForegroundWindow() == host.Main();
    std::wprintf(L"done host_in_front=%ls\n", stillFront ? L"yes" : L"no");
    for (auto& [child, window] : programs) Close(child, window);
    return 0;
}

void SendShift(bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = VK_SHIFT;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

// The time stamp of the first F8 press the host logged after line `mark`.
std::optional<double> F8PressAfter(const SimHost& host, std::size_t mark, std::size_t& lineCount) {
    const auto lines = host.Lines();
    lineCount = lines.size();
    for (std::size_t i = mark; i < lines.size(); ++i) {
        if (lines[i].rfind("key WM_KEYDOWN vk=0x77", 0) != 0) continue;
        const auto at = lines[i].find(" t=");
        if (at != std::string::npos) return std::stod(lines[i].substr(at + 3));
    }
    return std::nullopt;
}

int LatencyBench(const std::wstring& simhostExe, const std::wstring& folder, int taps, const std::wstring& exe,
                 const std::wstring& windowClass) {
    SimHost host(simhostExe, folder, false);
    if (!host.Ready()) return std::fwprintf(stderr, L"the simulated host did not start\n"), 3;
    const Child tool = Start(exe);
    const HWND toolWindow = WaitForWindow(tool, windowClass);
    if (toolWindow == nullptr) return std::fwprintf(stderr, L"no tool window\n"), 3;
    Sleep(1000);
    std::mt19937 random(12345);
    std::vector<double> latencies;
    int missed = 0;
    for (int tap = 0; tap < taps; ++tap) {
        if (!BringToFront(host)) return std::fwprintf(stderr, L"the host would not come to the front\n"), 3;
        std::size_t mark = host.Lines().size();
        Sleep(std::uniform_int_distribution<DWORD>(0, 199)(random));  // the release at any phase of the cycle
        SendShift(false);
        Sleep(700);  // seen down by the 200 ms sampling, whatever its phase
        const double released = NowMs();
        SendShift(true);
        std::optional<double> pressed;
        const double start = NowMs();
        while (!pressed && NowMs() - start < 3000) {
            Sleep(5);
            std::size_t count = 0;
            pressed = F8PressAfter(host, mark, count);
        }
        if (pressed) {
            latencies.push_back(*pressed - released);
            std::wprintf(L"tap %d latency_ms=%.0f\n", tap + 1, *pressed - released);
        } else {
            ++missed;
            std::wprintf(L"tap %d missed\n", tap + 1);
        }
        Sleep(400);
    }
    std::wprintf(
        L"latency median_ms=%.0f p90_ms=%.0f min_ms=%.0f max_ms=%.0f taps=%zu missed=%d\n", Median(latencies),
        Percentile(latencies, 0.9), latencies.empty() ? 0 : *std::min_element(latencies.begin(), latencies.end()),
        latencies.empty() ? 0 : *std::max_element(latencies.begin(), latencies.end()), latencies.size(), missed);
    Close(tool, toolWindow);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::vector<std::wstring> args(argv + 1, argv + argc);
    if (args.size() >= 4 && args[0] == L"startup")
        return StartupBench(std::stoi(args[1]), {args.begin() + 2, args.end()}, false);
    if (args.size() >= 4 && args[0] == L"phases")
        return StartupBench(std::stoi(args[1]), {args.begin() + 2, args.end()}, true);
    if (args.size() >= 6 && args[0] == L"idle")
        return IdleBench(args[1], args[2], std::stoi(args[3]), {args.begin() + 4, args.end()});
    if (args.size() == 6 && args[0] == L"latency")
        return LatencyBench(args[1], args[2], std::stoi(args[3]), args[4], args[5]);
    std::fwprintf(stderr, L"usage: see the head of bench_driver.cpp\n");
    return 2;
}
