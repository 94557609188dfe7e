// The tool beside a running host: a switch hands the foreground back to the host, and with "OFF"
// off the tool outlives the host's main window, gray.
#include <windows.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "harness/Input.h"
#include "harness/SimHost.h"
#include "harness/SimHostStart.h"
#include "harness/TempFolder.h"
#include "harness/ToolProcess.h"
#include "harness/ToolWatch.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"
#include "platform/win32/ModalBox.h"

namespace e2e {
namespace {

class PresenceTest : public testing::Test {
protected:
    void StartBoth(const std::vector<std::wstring>& settings = {}) {
        host_ = StartSimHostWithRetry(folder_.Path());
        tool_.WriteSettings(PlacedToolSettings(settings), SettingsEncoding::Ansi);
        ASSERT_NE(tool_.Start(), nullptr);
        ASSERT_TRUE(WaitUntil([this] { return LampOnScreen(tool_.Window()) == LampLime; }, 5s));
    }

    TempFolder folder_;
    std::unique_ptr<SimHost> host_;
    ToolProcess tool_{folder_.Path()};
};

TEST_F(PresenceTest, ClickOnASwitchTurnsItOverAndPutsTheHostInFront) {
    StartBoth();
    const HWND tool = tool_.Window();
    SetForegroundWindow(tool);
    ASSERT_TRUE(WaitUntil([tool] { return GetForegroundWindow() == tool; }, 5s));
    const HWND ime = tool_.Control(L"IME");
    ASSERT_NE(ime, nullptr);
    ASSERT_TRUE(tool_.IsChecked(L"IME"));

    RECT box{};
    GetWindowRect(ime, &box);
    Click(CenterOf(box));

    EXPECT_TRUE(WaitUntil([this] { return !tool_.IsChecked(L"IME"); }, 5s)) << "the switch did not turn over";
    EXPECT_TRUE(WaitUntil([this] { return GetForegroundWindow() == host_->MainWindow(); }, 5s))
        << "the host was not brought to the front";
    EXPECT_EQ(tool_.Close(), std::optional<DWORD>(0));
}

// Wine runs every process elevated, the tool as well as the host, so nothing needs saying. The
// box would open in the cycle that turned the lamp lime, before the lamp is painted.
TEST_F(PresenceTest, HostOfTheToolsOwnElevationGivesNoNotice) {
    StartBoth();
    EXPECT_EQ(tool_.FindVisible(vosktel::win32::ModalBoxClass), nullptr);
    EXPECT_EQ(tool_.Close(), std::optional<DWORD>(0));
}

TEST_F(PresenceTest, WithOffSwitchedOffTheToolStaysGrayWhenTheHostWindowGoes) {
    StartBoth({L"OFF=0"});
    ASSERT_TRUE(host_->Send(L"closemain"));

    EXPECT_TRUE(WaitUntil([this] { return LampOnScreen(tool_.Window()) == LampGray; }, 5s));
    PumpFor(1s);
    EXPECT_TRUE(tool_.IsRunning()) << "the tool closed itself although OFF was off";
    EXPECT_EQ(LampOnScreen(tool_.Window()), LampGray);
    EXPECT_EQ(tool_.Close(), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace e2e
