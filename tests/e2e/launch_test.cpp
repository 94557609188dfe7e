// "ACT" and the start-up launch in the real program: the message when nothing can be started,
// and a copy of the simulated host started through the shell from the registered path.
#include <windows.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "harness/Input.h"
#include "harness/Paths.h"
#include "harness/SharedNames.h"
#include "harness/SimHost.h"
#include "harness/SimHostStart.h"
#include "harness/StandInHost.h"
#include "harness/TempFolder.h"
#include "harness/Text.h"
#include "harness/ToolProcess.h"
#include "harness/WindowHelpers.h"
#include "platform/win32/Unique.h"

namespace e2e {
namespace {

using vosktel::win32::UniqueHandle;

std::vector<HWND> HostMainWindows() { return TopLevelWindowsOfClass(HostMainWindowClass); }

// A host the tool started: found by its main window, ended by the test.
class LaunchedHost {
public:
    explicit LaunchedHost(std::chrono::milliseconds timeout) {
        main_ = WaitForWindow([] { return FindTopLevel(HostMainWindowClass); }, timeout);
        if (main_ == nullptr) return;
        DWORD id = 0;
        GetWindowThreadProcessId(main_, &id);
        process_.reset(OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id));
    }
    ~LaunchedHost() {
        if (!process_) return;
        TerminateProcess(process_.get(), 0);
        WaitForSingleObject(process_.get(), 5000);
    }
    LaunchedHost(const LaunchedHost&) = delete;
    LaunchedHost& operator=(const LaunchedHost&) = delete;

    HWND MainWindow() const { return main_; }
    std::filesystem::path Image() const {
        wchar_t path[MAX_PATH + 1] = L"";
        DWORD size = MAX_PATH + 1;
        if (!process_ || !QueryFullProcessImageNameW(process_.get(), 0, path, &size)) return {};
        return path;
    }

private:
    HWND main_ = nullptr;
    UniqueHandle process_;
};

class LaunchTest : public ::testing::Test {
protected:
    // A copy of the simulated host in a folder of its own, with its config beside it (no
    // automation object: these tests need only its window).
    std::wstring CopyOfHost() {
        const auto folder = folder_ / L"host";
        std::filesystem::create_directories(folder);
        const auto exe = folder / L"simhost.exe";
        std::filesystem::copy_file(SimHostExePath(), exe);
        SimHostConfig config;
        config.registerObject = false;
        std::ofstream(folder / L"simhost.cfg", std::ios::binary) << WideToUtf8(config.Text());
        return exe.wstring();
    }

    void Register(const std::wstring& path, bool offSwitch = true) {
        tool_.WriteSettings({L"[DAZUZ]", L"AppFullName=" + path, L"OFF=" + std::wstring(offSwitch ? L"1" : L"0")},
                            SettingsEncoding::Utf16WithBom);
    }

    void ClickAct() { PostMessageW(tool_.Control(L"ACT"), BM_CLICK, 0, 0); }

    TempFolder folder_;
    ToolProcess tool_{folder_.Path()};
};

TEST_F(LaunchTest, ActWithNothingToStartAndNoHostShowsTheTwoLineMessage) {
    struct Row {
        const char* name;
        std::wstring appFullName;
    };
    const Row rows[] = {
        {"nothing registered", L""},
        {"a folder", folder_.Path().wstring()},
        {"a missing file", (folder_ / L"gone\\bricscad.exe").wstring()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Register(row.appFullName);
        ASSERT_NE(tool_.Start(), nullptr);
        EXPECT_EQ(tool_.WaitForToolBox(1s), nullptr) << "the start-up launch stays silent";
        ClickAct();
        const HWND box = tool_.WaitForToolBox();
        ASSERT_NE(box, nullptr);
        const auto shown = ToolProcess::ReadToolBox(box);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->caption, L"Vosktel");
        EXPECT_EQ(shown->text,
                  L"BricsCAD が登録されていません、\nBricsCAD が起動中に[登録]ボタンをクリックして下さい．");
        ASSERT_TRUE(ToolProcess::PressEnterIn(box));
        EXPECT_TRUE(HostMainWindows().empty());
        ASSERT_EQ(tool_.Close(), std::optional<DWORD>(0));
    }
}

TEST_F(LaunchTest, StartUpLaunchesTheRegisteredHostWhenNoHostWindowExists) {
    const std::wstring host = CopyOfHost();
    Register(host);
    ASSERT_NE(tool_.Start(), nullptr);
    const LaunchedHost launched(20s);
    ASSERT_NE(launched.MainWindow(), nullptr);
    EXPECT_TRUE(std::filesystem::equivalent(launched.Image(), host)) << launched.Image();
    EXPECT_EQ(tool_.WaitForToolBox(1s), nullptr);
    EXPECT_EQ(HostMainWindows().size(), 1u);
}

TEST_F(LaunchTest, ActStartsTheRegisteredHostThenBringsItsWindowBack) {
    const std::wstring host = CopyOfHost();
    Register(host, false);  // the tool must outlive the stand-in's window
    StandInHost standIn({0, 0, 200, 100}, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(standIn.Handle(), nullptr);
    ASSERT_NE(tool_.Start(), nullptr);
    PumpFor(1s);
    EXPECT_EQ(HostMainWindows(), std::vector<HWND>{standIn.Handle()}) << "a host window exists: no start-up launch";
    standIn.Destroy();

    ClickAct();
    const LaunchedHost launched(20s);
    ASSERT_NE(launched.MainWindow(), nullptr);
    EXPECT_TRUE(std::filesystem::equivalent(launched.Image(), host)) << launched.Image();
    EXPECT_EQ(tool_.WaitForToolBox(1s), nullptr);

    ShowWindow(launched.MainWindow(), SW_MINIMIZE);
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(launched.MainWindow()) != FALSE; }, 5s));
    ClickAct();
    EXPECT_TRUE(WaitUntil([&] { return !IsIconic(launched.MainWindow()); }, 5s)) << "restored";
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == launched.MainWindow(); }, 5s)) << "in front";
    EXPECT_EQ(HostMainWindows().size(), 1u) << "no second host";
}

// The host's automation object runs while no main window of it can be found: the start-up launch
// and "ACT" decide by the window alone and start the registered host.
TEST_F(LaunchTest, AutomationWithoutAMainWindowStillStartsTheRegisteredHost) {
    SimHostConfig windowless;
    windowless.createWindow = false;
    const auto running = StartSimHostWithRetry(folder_.Path(), windowless);
    const std::wstring host = CopyOfHost();
    Register(host, false);  // the tool must outlive the launched host's window
    ASSERT_NE(tool_.Start(), nullptr);
    {
        const LaunchedHost launched(20s);
        ASSERT_NE(launched.MainWindow(), nullptr) << "the start-up launch";
        EXPECT_TRUE(std::filesystem::equivalent(launched.Image(), host)) << launched.Image();
    }
    ASSERT_TRUE(WaitUntil([] { return HostMainWindows().empty(); }, 10s));

    ClickAct();
    const LaunchedHost launched(20s);
    ASSERT_NE(launched.MainWindow(), nullptr) << "ACT";
    EXPECT_TRUE(std::filesystem::equivalent(launched.Image(), host)) << launched.Image();
    EXPECT_EQ(tool_.WaitForToolBox(1s), nullptr);
}

// "WBLOCK" with no host running starts the registered host through the shell instead of asking
// for a file name. It is reached as a user reaches it: Tab, Tab, Enter from the first activation.
TEST_F(LaunchTest, WblockWithNoHostRunningStartsTheRegisteredHost) {
    const std::wstring host = CopyOfHost();
    Register(host, false);  // the tool must outlive the stand-in's window
    // The stand-in keeps the start-up launch from starting the host first.
    StandInHost standIn({0, 0, 200, 100}, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(standIn.Handle(), nullptr);
    ASSERT_NE(tool_.Start(), nullptr);
    ASSERT_TRUE(tool_.WaitForFocus(L" 登録"));
    standIn.Destroy();

    KeyTap(VK_TAB);
    KeyTap(VK_TAB);
    ASSERT_TRUE(tool_.WaitForFocus(L"WBLOCK"));
    KeyTap(VK_RETURN);
    const LaunchedHost launched(20s);
    ASSERT_NE(launched.MainWindow(), nullptr);
    EXPECT_TRUE(std::filesystem::equivalent(launched.Image(), host)) << launched.Image();
    EXPECT_EQ(tool_.WaitForVisible(DialogClass, 1s), nullptr) << "no save dialog";
    EXPECT_EQ(tool_.WaitForToolBox(1s), nullptr);
    EXPECT_EQ(HostMainWindows().size(), 1u) << "one launch";
}

}  // namespace
}  // namespace e2e
