// The simulated host itself, as the other end-to-end tests rely on it: its window tree,
// its key log and its control commands.
#include "harness/SimHost.h"

#include <gtest/gtest.h>

#include "harness/ComApartment.h"
#include "harness/Input.h"
#include "harness/SharedNames.h"
#include "harness/TempFolder.h"
#include "harness/WindowHelpers.h"
#include "platform/win32/ComAutomation.h"

namespace {

using namespace e2e;

// Members are built in declaration order, so folder_ exists before host_ is started in its path
// and is removed only after the host is gone.
class SimHostTest : public ::testing::Test {
protected:
    TempFolder folder_;
    SimHost host_{folder_.Path()};
};

TEST_F(SimHostTest, CommandLineEditSitsWhereTheToolLooksForIt) {
    const HWND commandLine = FindWindowExW(host_.MainWindow(), nullptr, nullptr, CommandLineTitle);
    ASSERT_NE(commandLine, nullptr);
    HWND window = commandLine;
    // Goes three levels down through first children from the command-line window, then one sibling
    // over; the edit the host reports must sit exactly at that spot.
    for (int i = 0; i < 3; ++i) window = GetWindow(window, GW_CHILD);
    window = GetWindow(window, GW_HWNDNEXT);

    EXPECT_EQ(window, host_.EditWindow());
    EXPECT_EQ(_wcsicmp(ClassNameOf(window).c_str(), L"Edit"), 0);
    EXPECT_EQ(FindTopLevel(HostMainWindowClass), host_.MainWindow());
}

TEST_F(SimHostTest, KeysReachingTheHostAreLogged) {
    ASSERT_TRUE(host_.Send(L"foreground"));
    // Injected keys reach only the foreground window, so the host must be in front before any key
    // is sent.
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == host_.MainWindow(); }, 5s));

    KeyTap(VK_F8);
    KeyDown(VK_SHIFT);
    KeyUp(VK_SHIFT);

    // 0x77 and 0x10 are the virtual-key codes of F8 and Shift; each press and each release has to
    // appear as its own log line.
    EXPECT_TRUE(host_.WaitForLog(L"key WM_KEYDOWN vk=0x77"));
    EXPECT_TRUE(host_.WaitForLog(L"key WM_KEYUP vk=0x77"));
    EXPECT_TRUE(host_.WaitForLog(L"key WM_KEYDOWN vk=0x10"));
    EXPECT_TRUE(host_.WaitForLog(L"key WM_KEYUP vk=0x10"));
}

TEST_F(SimHostTest, ControlCommandsChangeTheWindows) {
    ASSERT_TRUE(host_.Send(L"minimize"));
    EXPECT_TRUE(IsIconic(host_.MainWindow()));
    ASSERT_TRUE(host_.Send(L"restore"));
    EXPECT_FALSE(IsIconic(host_.MainWindow()));

    ASSERT_TRUE(host_.Send(L"popup"));
    const HWND popup = FindTopLevel(L"SimHostPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(GetWindow(popup, GW_OWNER), host_.MainWindow());
    EXPECT_TRUE(IsWindowVisible(popup));

    // An unknown command makes Send return false, and the host logs the failure together with the
    // command's text.
    EXPECT_FALSE(host_.Send(L"no-such-command"));
    EXPECT_TRUE(host_.WaitForLog(L"control-failed no-such-command"));
}

TEST_F(SimHostTest, AutomationOutlivesTheClosedMainWindow) {
    // The apartment is declared first, so it exists before any COM call below and is destroyed
    // after the automation object declared later.
    ComApartment apartment;
    ASSERT_TRUE(host_.Send(L"closemain"));
    EXPECT_FALSE(IsWindow(host_.MainWindow()));
    EXPECT_EQ(FindTopLevel(HostMainWindowClass), nullptr);

    vosktel::win32::ComAutomation automation;
    const auto app = automation.GetActiveDispatch(automation.ClassIdFromProgId(L"BricscadApp.AcadApplication"));
    // With the main window gone the host still answers through automation: HWND reads as zero
    // while FullName still holds text.
    EXPECT_EQ(app->Read(L"HWND").AsInteger(), 0);
    EXPECT_FALSE(app->Read(L"FullName").AsText().empty());
}

}  // namespace
