// Copies of the tool started at the same instant: exactly one runs, the others end with code 0.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "harness/Paths.h"
#include "harness/SharedNames.h"
#include "harness/TempFolder.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"
#include "platform/win32/Failure.h"
#include "platform/win32/Unique.h"

namespace e2e {
namespace {

using vosktel::win32::ThrowLastError;
using vosktel::win32::UniqueHandle;

constexpr int Copies = 4;
constexpr int Rounds = 3;

std::vector<HWND> ToolWindows() { return TopLevelWindowsOfClass(ToolWindowClass); }

// Several copies of one exe, made suspended and then let go one right after the other, in one
// job that ends whatever is left when the test ends.
class SimultaneousCopies {
public:
    SimultaneousCopies(const std::filesystem::path& exe, int count) : job_(CreateJobObjectW(nullptr, nullptr)) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(job_.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
        std::vector<UniqueHandle> threads;
        for (int i = 0; i < count; ++i) {
            std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
            STARTUPINFOW startup{};
            startup.cb = sizeof startup;
            PROCESS_INFORMATION info{};
            if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                                nullptr, &startup, &info))
                ThrowLastError();
            processes_.emplace_back(info.hProcess);
            threads.emplace_back(info.hThread);
            AssignProcessToJobObject(job_.get(), info.hProcess);
        }
        for (const auto& thread : threads) ResumeThread(thread.get());
    }

    // The exit codes of the copies that have ended; nothing for those still running.
    std::vector<std::optional<DWORD>> ExitCodes() const {
        std::vector<std::optional<DWORD>> codes;
        for (const auto& process : processes_) {
            DWORD code = 0;
            if (WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0 && GetExitCodeProcess(process.get(), &code))
                codes.emplace_back(code);
            else
                codes.emplace_back();
        }
        return codes;
    }

    int Running() const {
        const auto codes = ExitCodes();
        return static_cast<int>(std::count(codes.begin(), codes.end(), std::nullopt));
    }

private:
    UniqueHandle job_;
    std::vector<UniqueHandle> processes_;
};

TEST(SingleInstance, OfCopiesStartedTogetherExactlyOneRuns) {
    TempFolder folder;
    const auto exe = folder / L"Vosktel.exe";
    std::filesystem::copy_file(VosktelExePath(), exe);
    for (int round = 1; round <= Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(ToolWindows().empty());
        SimultaneousCopies copies(exe, Copies);

        WaitUntil([&] { return copies.Running() <= 1 && !ToolWindows().empty(); }, 30s);
        // The window of the one that runs is there; a second one would have had time to show.
        PumpFor(1s);
        const int running = copies.Running();
        const auto windows = ToolWindows();
        EXPECT_EQ(running, 1);
        ASSERT_EQ(windows.size(), 1u) << running << " copies still run";
        for (const auto& code : copies.ExitCodes()) {
            if (code) {
                EXPECT_EQ(*code, 0u) << "a copy that did not run ended with an error";
            }
        }

        PostMessageW(windows.front(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(WaitUntil([&] { return copies.Running() == 0; }, 15s));
        for (const auto& code : copies.ExitCodes()) EXPECT_EQ(code, std::optional<DWORD>(0));
    }
}

}  // namespace
}  // namespace e2e
