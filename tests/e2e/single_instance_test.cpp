// Copies of the tool started at the same instant: exactly one runs, the others end with code 0.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "harness/Paths.h"
#include "harness/SharedNames.h"
#include "harness/TempFolder.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"

namespace e2e {
namespace {

constexpr int Copies = 4;
constexpr int Rounds = 3;

std::vector<HWND> ToolWindows() { return TopLevelWindowsOfClass(ToolWindowClass); }

// Several copies of one exe, made suspended and then let go one right after the other; each ends
// with the test at the latest.
class SimultaneousCopies {
public:
    SimultaneousCopies(const std::filesystem::path& exe, int count) {
        copies_.reserve(count);
        for (int i = 0; i < count; ++i)
            copies_.emplace_back(exe.wstring(), std::vector<std::wstring>{}, ChildProcess::Start::Suspended);
        for (auto& copy : copies_) copy.Resume();
    }

    // The exit codes of the copies that have ended; nothing for those still running.
    std::vector<std::optional<DWORD>> ExitCodes() const {
        std::vector<std::optional<DWORD>> codes;
        for (const auto& copy : copies_) codes.push_back(copy.WaitForExit(0ms));
        return codes;
    }

    int Running() const {
        const auto codes = ExitCodes();
        return static_cast<int>(std::count(codes.begin(), codes.end(), std::nullopt));
    }

private:
    std::vector<ChildProcess> copies_;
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
