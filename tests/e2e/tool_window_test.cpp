// The tool window as a user meets it: one instance, its frame, its menu, its keyboard and switches.
#include <windows.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "harness/ChildProcess.h"
#include "harness/Input.h"
#include "harness/PlainWindow.h"
#include "harness/RemoteWindows.h"
#include "harness/Screen.h"
#include "harness/SharedNames.h"
#include "harness/StandInHost.h"
#include "harness/TempFolder.h"
#include "harness/ToolProcess.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"

namespace e2e {
namespace {

// Reads the focus of the thread that owns window, which may belong to another process; "(none)"
// stands in when nothing has focus, so comparisons and failure messages always have a readable
// value.
std::wstring FocusedCaption(HWND window) {
    const HWND focus = FocusOfThreadOf(window);
    return focus ? CaptionOf(focus) : L"(none)";
}

// Only the client area, without caption and borders; GetClientRect's rectangle starts at 0,0, so
// width and height are simply right and bottom.
SIZE ClientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

// A copy of the program in the test's own folder, so that its settings file is the test's own.
class ToolWindowTest : public ::testing::Test {
protected:
    // With a host main window present the start-up launches nothing, so no message box interferes.
    // These tests need only the window, which this process makes itself.
    void StartHost() {
        // Tests that need no host skip this call and leave host_ empty.
        host_.emplace();
        ASSERT_NE(host_->Handle(), nullptr);
    }

    TempFolder folder_;
    std::optional<StandInHost> host_;
    // Declared after folder_, so the tool's folder exists when it is built and outlives it on
    // destruction.
    ToolProcess tool_{folder_.Path()};
};

TEST_F(ToolWindowTest, SecondCopyEndsAtOnceWithoutWindow) {
    StartHost();
    ASSERT_NE(tool_.Start(), nullptr);
    // A second copy of the same exe is started directly; it must end with code 0 within 20 seconds
    // while the first copy keeps running with its one window.
    ChildProcess second(tool_.ExePath().wstring(), {});
    EXPECT_EQ(second.WaitForExit(20s), std::optional<DWORD>(0));
    EXPECT_EQ(TopLevelWindowsOfClass(ToolWindowClass).size(), 1u);
    EXPECT_TRUE(tool_.IsRunning());
}

TEST_F(ToolWindowTest, StrayWindowOfTheClassKeepsTheToolFromStarting) {
    // A window of the tool's class made by this process is enough: the fresh copy sees it, ends
    // with 0, and the stray window stays the only one of its class.
    const PlainWindow strayWindow(ToolWindowClass, {0, 0, 10, 10}, WS_OVERLAPPED);
    const HWND stray = strayWindow.Handle();
    ASSERT_NE(stray, nullptr);

    ChildProcess tool(tool_.ExePath().wstring(), {});
    EXPECT_EQ(tool.WaitForExit(20s), std::optional<DWORD>(0));
    EXPECT_EQ(TopLevelWindowsOfClass(ToolWindowClass), std::vector<HWND>{stray});
}

TEST_F(ToolWindowTest, WindowHasItsFrameCaptionAndSize) {
    StartHost();
    const HWND window = tool_.Start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CaptionOf(window), L"■Vosktel 1.42");
    const SIZE client = ClientSize(window);
    EXPECT_EQ(client.cx, 143);
    EXPECT_EQ(client.cy, 48);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE((style & WS_CAPTION) == WS_CAPTION);
    // A system menu and a full caption, but no minimize box, no maximize box and no sizing border.
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_TRUE(IsTopmost(window));
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
}

TEST_F(ToolWindowTest, ControlsStandAtTheirPlacesWithTheirCaptions) {
    StartHost();
    const HWND window = tool_.Start();
    ASSERT_NE(window, nullptr);
    struct Row {
        const wchar_t* caption;
        RECT bounds;
    };
    // Bounds are in the tool window's client coordinates. Each control is looked up by its
    // caption, so the order of the rows does not matter; the leading space in " 登録" is part of
    // that caption.
    const Row rows[] = {
        {L" 登録", {81, 58, 120, 83}}, {L"ACT", {12, 1, 49, 26}},    {L"WBLOCK", {181, 8, 233, 33}},
        {L"Shift", {47, 28, 91, 45}},  {L"Ctrl", {97, 28, 137, 45}}, {L"IME", {2, 28, 43, 45}},
        {L"OFF", {96, 5, 136, 22}},    {L"LIST", {55, 1, 96, 26}},
    };
    for (const Row& row : rows) {
        // The index of the row, taken as a pointer difference, labels any failure.
        SCOPED_TRACE(testing::Message() << static_cast<int>(&row - rows));
        const HWND control = tool_.Control(row.caption);
        ASSERT_NE(control, nullptr);
        RECT r{};
        GetWindowRect(control, &r);
        // GetWindowRect gives screen coordinates; mapping both corners, two points, into the tool
        // window's client space makes them comparable with the table.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_TRUE(EqualRect(&r, &row.bounds)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        EXPECT_TRUE(IsWindowEnabled(control));
    }
}

TEST_F(ToolWindowTest, CandidateListPopupIsCreatedHiddenAndOwnedByTheToolWindow) {
    StartHost();
    const HWND window = tool_.Start();
    ASSERT_NE(window, nullptr);
    // The candidate list is a separate top-level window found by its class; it must already exist
    // right after start-up even though it is hidden.
    const HWND popup = FindTopLevel(ListPopupClass);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(IsWindowVisible(popup));
    EXPECT_EQ(CaptionOf(popup), L"入力候補");
    EXPECT_EQ(GetWindow(popup, GW_OWNER), window);
    // The system adds WS_CLIPSIBLINGS to every top-level window.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(popup, GWL_STYLE)) & ~DWORD{WS_CLIPSIBLINGS}, 0x80840000u);
    EXPECT_TRUE(IsTopmost(popup));
    const SIZE client = ClientSize(popup);
    EXPECT_EQ(client.cx, 296);
    EXPECT_EQ(client.cy, 295);
}

TEST_F(ToolWindowTest, RightClickAnywhereInTheClientAreaOpensThePopupMenu) {
    StartHost();
    const HWND window = tool_.Start();
    ASSERT_NE(window, nullptr);
    const HWND shift = tool_.Control(L"Shift");
    const HWND act = tool_.Control(L"ACT");
    ASSERT_TRUE(shift && act);
    struct Row {
        const char* name;
        POINT at;
    };
    RECT r{};
    GetWindowRect(shift, &r);
    const POINT onSwitch = CenterOf(r);
    GetWindowRect(act, &r);
    const POINT onButton = CenterOf(r);
    const RECT client = ClientRectOnScreen(window);
    // The three points are a switch, a button and a spot 6,12 from the client area's top-left
    // corner, where the lamp is.
    const Row rows[] = {
        {"on a switch", onSwitch},
        {"on a button", onButton},
        {"on the lamp", {client.left + 6, client.top + 12}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RightClick(row.at);
        const HWND menuWindow = WaitForWindow(OpenMenuWindow, 5s);
        ASSERT_NE(menuWindow, nullptr);
        // The menu window must belong to the tool window's thread, which shows that the tool
        // opened it.
        EXPECT_EQ(GetWindowThreadProcessId(menuWindow, nullptr), GetWindowThreadProcessId(window, nullptr));
        // Wine reads no menu of another process: the items are checked in process (tool_menu_test.cpp).
        EXPECT_NE(SendMessageW(menuWindow, MN_GETHMENU, 0, 0), 0);
        // Escape closes the menu, and the wait confirms it is gone, so each row opens a fresh one.
        KeyTap(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([] { return OpenMenuWindow() == nullptr; }, 5s));
    }
    // Shift starts checked (see ClickAndSpaceTurnASwitchOver), so if it is still checked, no
    // right-click turned it over.
    EXPECT_TRUE(tool_.IsChecked(L"Shift")) << "a right-click does not turn a switch over";
}

TEST_F(ToolWindowTest, TabAndArrowsCycleThroughTheControlsFromButton1) {
    StartHost();
    const HWND window = tool_.Start();
    ASSERT_NE(window, nullptr);
    // Keys go to the foreground window, so the tool must be in front before the first Tab is sent.
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }, 5s));
    ASSERT_TRUE(WaitUntil([&] { return FocusedCaption(window) == L" 登録"; }, 5s)) << "first focus";

    struct Step {
        const char* name;
        WORD key;
        bool shift;
        const wchar_t* focus;
    };
    // Each step starts from the focus the previous step left. Tab from LIST wraps to the first
    // control, Shift+Tab goes back to LIST, Right and Down move forward and Left and Up move back,
    // wrapping at both ends.
    const Step steps[] = {
        {"Tab to ACT", VK_TAB, false, L"ACT"},           {"Tab to WBLOCK", VK_TAB, false, L"WBLOCK"},
        {"Tab to Shift", VK_TAB, false, L"Shift"},       {"Tab to Ctrl", VK_TAB, false, L"Ctrl"},
        {"Tab to IME", VK_TAB, false, L"IME"},           {"Tab to OFF", VK_TAB, false, L"OFF"},
        {"Tab to LIST", VK_TAB, false, L"LIST"},         {"Tab wraps to 登録", VK_TAB, false, L" 登録"},
        {"Shift+Tab wraps back", VK_TAB, true, L"LIST"}, {"Right wraps", VK_RIGHT, false, L" 登録"},
        {"Down forward", VK_DOWN, false, L"ACT"},        {"Left back", VK_LEFT, false, L" 登録"},
        {"Up wraps back", VK_UP, false, L"LIST"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Shift is held only around this one tap, so the next steps see it released.
        if (step.shift) KeyDown(VK_SHIFT);
        KeyTap(step.key);
        if (step.shift) KeyUp(VK_SHIFT);
        EXPECT_TRUE(WaitUntil([&] { return FocusedCaption(window) == step.focus; }, 3s))
            << "focus on " << testing::PrintToString(FocusedCaption(window));
    }
}

TEST_F(ToolWindowTest, ClickAndSpaceTurnASwitchOver) {
    StartHost();
    const HWND window = tool_.Start();
    ASSERT_NE(window, nullptr);
    const HWND shift = tool_.Control(L"Shift");
    ASSERT_NE(shift, nullptr);
    // Shift is checked at start-up; the click must clear it, and Space must later set it again.
    ASSERT_TRUE(tool_.IsChecked(L"Shift"));
    RECT r{};
    GetWindowRect(shift, &r);
    Click(CenterOf(r));
    EXPECT_TRUE(WaitUntil([&] { return !tool_.IsChecked(L"Shift"); }, 3s));

    // The host took the foreground (the switch's handler); bring the tool back and use Space.
    SetForegroundWindow(window);
    // Space acts on the control that has focus, so the test waits until the tool is in front and
    // Shift itself holds the focus.
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window && FocusOfThreadOf(window) == shift; }, 5s));
    KeyTap(VK_SPACE);
    EXPECT_TRUE(WaitUntil([&] { return tool_.IsChecked(L"Shift"); }, 3s));
}

TEST_F(ToolWindowTest, CloseCommandsEndTheProgramWithCodeZero) {
    struct Row {
        const char* name;
        void (*close)(HWND);
    };
    // Each row closes the tool in a different way; the tool is started afresh for every row from
    // the same ToolProcess and the same folder.
    const Row rows[] = {
        {"close box / window menu", [](HWND w) { PostMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"Alt+F4",
         [](HWND w) {
             BringToFront(w);
             KeyDown(VK_MENU);
             KeyTap(VK_F4);
             KeyUp(VK_MENU);
         }},
        {"log-off",
         [](HWND w) {
             // Log-off is imitated by the two session messages in their order, each with a
             // five-second timeout, so a hung tool cannot block the test.
             SendMessageTimeoutW(w, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, nullptr);
             SendMessageTimeoutW(w, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, nullptr);
         }},
    };
    StartHost();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HWND window = tool_.Start();
        ASSERT_NE(window, nullptr);
        row.close(window);
        // Every way of closing must end the process with code 0 within ten seconds and leave
        // neither the tool window nor the candidate list behind.
        EXPECT_EQ(tool_.WaitForExit(10s), std::optional<DWORD>(0));
        EXPECT_TRUE(TopLevelWindowsOfClass(ToolWindowClass).empty());
        EXPECT_EQ(FindTopLevel(ListPopupClass), nullptr);
    }
}

// Needs the poll cycle and the settings file of the tool's logic.
TEST_F(ToolWindowTest, LampTurnsLimeWithTheHostAndTheToolClosesWhenTheHostGoes) {
    StartHost();
    const HWND window = tool_.Start();
    ASSERT_NE(window, nullptr);
    const RECT client = ClientRectOnScreen(window);
    // One screen pixel 6,13 into the client area is sampled; pure green, RGB(0, 255, 0), is
    // expected while the host is there, and a failure prints the last sampled value in hex.
    const POINT lamp{client.left + 6, client.top + 13};
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(lamp) == RGB(0, 255, 0); }, 5s)) << std::hex << ScreenPixel(lamp);

    // The tool gets no message about this; it has to notice on its own that the host is gone and
    // end itself.
    host_->Destroy();
    EXPECT_EQ(tool_.WaitForExit(10s), std::optional<DWORD>(0)) << "the OFF switch is on: the tool closes itself";
    EXPECT_TRUE(std::filesystem::exists(folder_ / L"Vosktel,ini")) << "closing writes the settings file";
}

}  // namespace
}  // namespace e2e
