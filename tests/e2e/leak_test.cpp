// A long run of the real program beside the simulated host: poll cycles all the time and rounds
// of driven actions (registration, WBLOCK, LIST, taps, each also failing at the host) must leave
// the program's handles, GDI and USER objects, windows and private memory where they stood after
// a warm-up.
#include <windows.h>
#include <gtest/gtest.h>
#include <psapi.h>
#include <winternl.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "harness/HeldKeys.h"
#include "harness/HostAndToolSession.h"
#include "harness/ToolWatch.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"
#include "platform/win32/Unique.h"

namespace e2e {
namespace {

struct Resources {
    std::size_t handles = 0;
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
    std::size_t windows = 0;  // top-level and child: USER objects that Wine lets count
    SIZE_T privateBytes = 0;
};

// SYSTEM_HANDLE_TABLE_ENTRY_INFO_EX of NtQuerySystemInformation(SystemExtendedHandleInformation).
struct SystemHandleEntry {
    PVOID object;
    ULONG_PTR processId;
    ULONG_PTR handle;
    ULONG grantedAccess;
    USHORT creatorBackTraceIndex;
    USHORT objectTypeIndex;
    ULONG attributes;
    ULONG reserved;
};
struct SystemHandles {
    ULONG_PTR count;
    ULONG_PTR reserved;
    SystemHandleEntry entries[1];
};
constexpr ULONG SystemExtendedHandleInformation = 64;

using QuerySystem = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
using QueryObject = LONG(WINAPI*)(HANDLE, ULONG, PVOID, ULONG, PULONG);
constexpr ULONG ObjectNameInformation = 1;

template <class Function>
Function FromNtdll(const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), name)));
}

// The name of another process's handle, read through a copy of it.
std::wstring NameOfHandle(HANDLE owner, ULONG_PTR value) {
    static const auto query = FromNtdll<QueryObject>("NtQueryObject");
    HANDLE copy = nullptr;
    if (query == nullptr || !DuplicateHandle(owner, reinterpret_cast<HANDLE>(value), GetCurrentProcess(), &copy, 0,
                                             FALSE, DUPLICATE_SAME_ACCESS))
        return {};
    const vosktel::win32::UniqueHandle held(copy);
    std::vector<unsigned char> buffer(4096);
    ULONG size = 0;
    if (query(copy, ObjectNameInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &size) < 0) return {};
    const auto& name = *reinterpret_cast<const UNICODE_STRING*>(buffer.data());
    return name.Buffer != nullptr ? std::wstring(name.Buffer, name.Length / sizeof(wchar_t)) : std::wstring();
}

// Wine's save dialog keeps a key of its list of last visited folders open after every use
// (comdlg32 of Wine 8, not the tool): those handles are left out of the count.
bool IsWinesSaveDialogKey(const std::wstring& name) { return name.ends_with(L"\\ComDlg32\\LastVisitedMRU"); }

// The system's handle list, for Wine, whose GetProcessHandleCount reports 0.
std::size_t HandlesInTheSystemList(DWORD processId) {
    static const auto query = FromNtdll<QuerySystem>("NtQuerySystemInformation");
    const vosktel::win32::UniqueHandle owner(OpenProcess(PROCESS_DUP_HANDLE, FALSE, processId));
    if (query == nullptr || !owner) return 0;
    std::vector<unsigned char> buffer(1 << 20);
    ULONG needed = 0;
    while (query(SystemExtendedHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed) < 0) {
        if (buffer.size() >= (64u << 20)) return 0;
        buffer.resize(buffer.size() * 2);
    }
    const auto& list = *reinterpret_cast<const SystemHandles*>(buffer.data());
    std::size_t count = 0;
    for (ULONG_PTR i = 0; i < list.count; ++i) {
        if (list.entries[i].processId != processId) continue;
        count += IsWinesSaveDialogKey(NameOfHandle(owner.get(), list.entries[i].handle)) ? 0 : 1;
    }
    return count;
}

std::size_t WindowsOf(DWORD processId) {
    std::size_t count = 0;
    for (HWND window : TopLevelWindowsOf(processId)) {
        ++count;
        EnumChildWindows(
            window, [](HWND, LPARAM counter) { return ++*reinterpret_cast<std::size_t*>(counter), TRUE; },
            reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

// GDI and USER objects are not counted by Wine (0); the private bytes are the commit charge on
// Windows and the anonymous resident pages under Wine.
Resources ResourcesOf(DWORD processId) {
    Resources now;
    const vosktel::win32::UniqueHandle process(
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process) return now;
    DWORD handles = 0;
    now.handles =
        GetProcessHandleCount(process.get(), &handles) && handles > 0 ? handles : HandlesInTheSystemList(processId);
    now.gdiObjects = GetGuiResources(process.get(), GR_GDIOBJECTS);
    now.userObjects = GetGuiResources(process.get(), GR_USEROBJECTS);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process.get(), &memory, sizeof memory)) now.privateBytes = memory.PagefileUsage;
    now.windows = WindowsOf(processId);
    return now;
}

void Print(const char* when, const Resources& r) {
    std::printf("%-9s handles %4zu  GDI %4lu  USER %4lu  windows %3zu  private %8zu KB\n", when, r.handles,
                r.gdiObjects, r.userObjects, r.windows, static_cast<std::size_t>(r.privateBytes / 1024));
}

SimHostConfig Host(const std::filesystem::path& folder) {
    SimHostConfig config;
    config.quiescent = false;
    config.drawings.clear();
    for (const wchar_t* name : {L"plan.dwg", L"b.dwg", L"c.dwg"})
        config.drawings.push_back({name, (folder / name).wstring(), 3});
    return config;
}

// One round of everything a user does, each action waited for at the host.
class Round {
public:
    explicit Round(HostAndToolSession& session) : session_(session) {}

    void Run() {
        Register();
        Wblock();
        List(false);
        List(true);
        Tap(false);
        Tap(true);
    }

private:
    void Register() {
        ASSERT_TRUE(session_.Press(RegisterCaption));
        const HWND box = session_.Tool().WaitForToolBox();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(ToolProcess::PressEnterIn(box));
        ASSERT_TRUE(session_.WaitUntilCommandEnds());
    }

    void Wblock() {
        const auto mark = session_.Mark();
        const HWND dialog = session_.OpenSaveDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(HostAndToolSession::AcceptSaveDialog(dialog));
        ASSERT_TRUE(session_.WaitForLineSince(mark, L"wblock ", 10s));
        ASSERT_TRUE(session_.WaitUntilCommandEnds());
        std::filesystem::remove(session_.Folder() / L"plan_wblock1.dwg");
    }

    // The failing round has the drawing gone by the time the choice is carried out.
    void List(bool failing) {
        const auto mark = session_.Mark();
        const HWND popup = session_.OpenList();
        ASSERT_NE(popup, nullptr);
        if (failing) {
            ASSERT_TRUE(session_.Host().Send(L"fail Documents.Item 0x80010001"));
        }
        ASSERT_TRUE(HostAndToolSession::KeysTo(popup, {VK_DOWN}));
        ASSERT_TRUE(session_.WaitForLineSince(mark, failing ? L"fail Documents.Item" : L"current "));
        ASSERT_TRUE(session_.WaitUntilCommandEnds());
        ASSERT_TRUE(session_.Host().Send(failing ? L"pass Documents.Item" : L"current 0"));
    }

    // The failing tap meets an automation exception, whose texts the tool must free.
    void Tap(bool failing) {
        if (failing) {
            ASSERT_TRUE(session_.Host().Send(L"fail AcadState.IsQuiescent 0x80004005 busy"));
        }
        const auto mark = session_.Mark();
        ASSERT_TRUE(session_.TapAtHost(VK_SHIFT));
        ASSERT_TRUE(session_.WaitForLineSince(
            mark, failing ? std::wstring(L"fail AcadState.IsQuiescent") : HostKeyLine(L"WM_KEYUP", VK_F8), 3s));
        if (failing) {
            ASSERT_TRUE(session_.Host().Send(L"pass AcadState.IsQuiescent"));
        }
    }

    HostAndToolSession& session_;
};

TEST(LeakTest, LongRunKeepsTheProgramsResourcesFlat) {
    constexpr int WarmUpRounds = 2;
    constexpr auto RunFor = 120s;
    const KeyRelease release;
    HostAndToolSession session(Host);
    const DWORD tool = session.Tool().ProcessId();

    for (int i = 0; i < WarmUpRounds; ++i) ASSERT_NO_FATAL_FAILURE(Round(session).Run());
    PumpFor(1s);
    const Resources before = ResourcesOf(tool);

    const auto start = std::chrono::steady_clock::now();
    int rounds = 0;
    for (; std::chrono::steady_clock::now() - start < RunFor; ++rounds) {
        SCOPED_TRACE("round " + std::to_string(rounds));
        ASSERT_NO_FATAL_FAILURE(Round(session).Run());
    }
    PumpFor(1s);
    const Resources after = ResourcesOf(tool);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    std::printf("%d rounds and about %lld poll cycles in %lld s\n", rounds, static_cast<long long>(seconds.count() * 5),
                static_cast<long long>(seconds.count()));
    Print("warmed up", before);
    Print("end", after);

    ASSERT_GE(rounds, 5);
    // Tolerances below one object per round: a leak on any path of a round shows.
    EXPECT_LE(after.handles, before.handles + 3);
    EXPECT_LE(after.gdiObjects, before.gdiObjects + 3);
    EXPECT_LE(after.userObjects, before.userObjects + 3);
    EXPECT_LE(after.windows, before.windows);
    EXPECT_LE(after.privateBytes, before.privateBytes + 512 * 1024);
    EXPECT_TRUE(session.LampIs(LampLime)) << "still polling";
    EXPECT_EQ(session.Tool().Close(), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace e2e
