// "LIST" as a user meets it: the real program, the simulated host with three drawings, and the
// candidate list popup driven by synthesised keys and clicks.
#include <windows.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/HeldKeys.h"
#include "harness/Input.h"
#include "harness/RemoteWindows.h"
#include "harness/SharedNames.h"
#include "harness/SimHost.h"
#include "harness/TempFolder.h"
#include "harness/ToolProcess.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"

namespace e2e {
namespace {
constexpr DWORD PopupStyle = WS_POPUP | WS_BORDER | WS_THICKFRAME;

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Earlier in the Z order of the top-level windows.
bool IsAbove(HWND upper, HWND lower) {
    for (HWND w = GetWindow(lower, GW_HWNDPREV); w != nullptr; w = GetWindow(w, GW_HWNDPREV))
        if (w == upper) return true;
    return false;
}

bool IsShowing(HWND window) { return IsWindow(window) && IsWindowVisible(window); }

SIZE ClientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {r.right, r.bottom};
}

class ListPopupTest : public ::testing::Test {
protected:
    void SetUp() override { Start({}); }

    void Start(const std::vector<std::wstring>& settingsLines) {
        SimHostConfig config;
        config.drawings.clear();
        for (const wchar_t* name : {L"b.dwg", L"A.dwg", L"c.dwg"})
            config.drawings.push_back({name, (folder_ / name).wstring(), 2});
        config.current = 0;
        StartWith(config, settingsLines);
    }

    void StartWith(const SimHostConfig& config, const std::vector<std::wstring>& settingsLines = {}) {
        tool_.reset();
        host_.reset();
        host_ = std::make_unique<SimHost>(folder_.Path(), config);
        tool_ = std::make_unique<ToolProcess>(folder_.Path());
        tool_->SetSettings(settingsLines);
        ASSERT_NE(tool_->Start(), nullptr);
    }

    void TearDown() override {
        tool_.reset();
        host_.reset();
    }

    // Clicks "LIST" and waits until the popup shows with its list in the keyboard focus.
    HWND OpenList() {
        const HWND button = tool_->Control(L"LIST");
        if (button == nullptr) return nullptr;
        RECT r{};
        GetWindowRect(button, &r);
        Click(CenterOf(r));
        const HWND popup = tool_->WaitForVisible(ListPopupClass);
        if (popup == nullptr) return nullptr;
        list_ = ChildOfClass(popup, L"ListBox");
        WaitUntil([&] { return list_ != nullptr && FocusOfThreadOf(popup) == list_; }, 5s);
        return popup;
    }

    bool WaitForClose(HWND popup) {
        return WaitUntil([&] { return !IsShowing(popup); }, 5s);
    }

    // After every showing the tool window stays on top again and the host is brought to the front.
    void ExpectToolTopmostAndHostInFront(HWND popup) {
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == host_->MainWindow(); }, 5s)) << "host in front";
        EXPECT_TRUE(IsWindowEnabled(tool_->Window()));
        EXPECT_TRUE(IsAbove(tool_->Window(), host_->MainWindow()));
        // Wine keeps an owned window above its owner: once the popup is topmost over a tool window
        // that is not, neither attribute can be changed again (see RunningUnderWine).
        if (RunningUnderWine()) return;
        EXPECT_TRUE(IsTopmost(tool_->Window()));
        EXPECT_FALSE(IsTopmost(popup));
    }

    // The collection index of each drawing activated: the Item read just before each Activate call.
    std::vector<std::wstring> ActivatedItems() const {
        std::vector<std::wstring> items;
        std::wstring lastItem;
        for (const auto& line : host_->LogLines()) {
            if (line.starts_with(L"call Documents.Item ")) lastItem = line.substr(line.find(L'('));
            if (line.starts_with(L"call Document.Activate "))
                items.push_back(lastItem.substr(0, lastItem.find(L')') + 1));
        }
        return items;
    }

    std::vector<std::wstring> Activated() const {
        std::vector<std::wstring> names;
        for (const auto& line : host_->LogLines())
            if (line.starts_with(L"current ")) names.push_back(line.substr(8));
        return names;
    }

    TempFolder folder_;
    std::unique_ptr<SimHost> host_;
    std::unique_ptr<ToolProcess> tool_;
    HWND list_ = nullptr;
};

TEST_F(ListPopupTest, ShowsTheDrawingsSortedWithTheCurrentOneSelected) {
    const HWND popup = OpenList();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(list_, nullptr);
    EXPECT_EQ(RemoteListItems(list_), (std::vector<std::wstring>{L"A.dwg", L"b.dwg", L"c.dwg"}));
    EXPECT_EQ(RemoteListSelection(list_), 1);

    EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(popup, GWL_STYLE)) & ~(WS_VISIBLE | WS_CLIPSIBLINGS), PopupStyle);
    EXPECT_TRUE(IsTopmost(popup));
    EXPECT_EQ(GetWindow(popup, GW_OWNER), tool_->Window());
    EXPECT_EQ(GetClassLongPtrW(popup, GCL_STYLE) & CS_DROPSHADOW, static_cast<ULONG_PTR>(CS_DROPSHADOW));
    EXPECT_EQ(CaptionOf(popup), L"入力候補");
    EXPECT_FALSE(IsTopmost(tool_->Window())) << "the tool window gives way while the popup shows";
    EXPECT_FALSE(IsWindowEnabled(tool_->Window()));
    const SIZE client = ClientSize(popup);
    EXPECT_EQ(client.cx, 296);
    EXPECT_EQ(client.cy, 295);
    RECT listRect{};
    GetWindowRect(list_, &listRect);
    EXPECT_TRUE(SameRect(listRect, ClientRectOnScreen(popup))) << "the list fills the popup";

    KeyTap(VK_ESCAPE);
    ASSERT_TRUE(WaitForClose(popup));
    ExpectToolTopmostAndHostInFront(popup);
    EXPECT_EQ(Activated(), std::vector<std::wstring>{}) << "Escape activates nothing";
}

TEST_F(ListPopupTest, EachWayOfChoosingActivatesTheChosenDrawing) {
    struct Row {
        const char* name;
        std::vector<WORD> keys;
        std::wstring activated;
        WORD held = 0;  // a modifier held down over the keys
    };
    const Row rows[] = {
        {"Down moves to the next drawing", {VK_DOWN}, L"c.dwg"},
        {"Up moves to the previous drawing", {VK_UP}, L"A.dwg"},
        {"Enter takes the current drawing", {VK_RETURN}, L"b.dwg"},
        {"Alt+Enter takes it too", {VK_RETURN}, L"b.dwg", VK_MENU},
        {"a letter finds the first drawing beginning with it", {'C'}, L"c.dwg"},
        {"a letter finds the selected drawing itself", {'B'}, L"b.dwg"},
        {"Backspace takes the first drawing", {VK_BACK}, L"A.dwg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto before = Activated().size();
        // 500 ms without typing: a fresh type-ahead buffer.
        PumpFor(600ms);
        const HWND popup = OpenList();
        ASSERT_NE(popup, nullptr);
        {
            const KeyRelease release;
            if (row.held != 0) KeyDown(row.held);
            for (WORD key : row.keys) KeyTap(key);
            if (row.held != 0) KeyUp(row.held);
        }
        ASSERT_TRUE(WaitForClose(popup));
        ASSERT_TRUE(WaitUntil([&] { return Activated().size() > before; }, 5s));
        EXPECT_EQ(Activated().back(), row.activated);
        ExpectToolTopmostAndHostInFront(popup);
        host_->Send(L"current 0");
    }
}

TEST_F(ListPopupTest, ClickOnAnItemChoosesIt) {
    const HWND popup = OpenList();
    ASSERT_NE(popup, nullptr);
    RECT item{};
    ASSERT_NE(SendMessageW(list_, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&item)), LB_ERR);
    MapWindowPoints(list_, nullptr, reinterpret_cast<POINT*>(&item), 2);
    Click(CenterOf(item));
    ASSERT_TRUE(WaitForClose(popup));
    EXPECT_TRUE(host_->WaitForLog(L"current c.dwg"));
    ExpectToolTopmostAndHostInFront(popup);
}

TEST_F(ListPopupTest, LetterThatBeginsNoItemKeepsThePopupOpen) {
    const HWND popup = OpenList();
    ASSERT_NE(popup, nullptr);
    KeyTap('X');
    KeyTap('A');  // within 500 ms: "XA" begins no item either
    PumpFor(300ms);
    EXPECT_TRUE(IsShowing(popup));
    EXPECT_EQ(RemoteListSelection(list_), 1) << "the list's own search must not act";
    PumpFor(600ms);
    KeyTap('A');  // a fresh buffer after the pause
    ASSERT_TRUE(WaitForClose(popup));
    EXPECT_TRUE(host_->WaitForLog(L"current A.dwg"));
}

// Each row opens the popup anew: a key left to the system's own handling (a window command, the
// menu mode of Alt) would keep the next showing from taking its keys.
TEST_F(ListPopupTest, EscapeCancelsWithOrWithoutAlt) {
    struct Row {
        const char* name;
        WORD held;
    };
    const Row rows[] = {
        {"Alt+Escape", VK_MENU},
        {"Escape", 0},
        {"Alt+Escape again", VK_MENU},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const HWND popup = OpenList();
        ASSERT_NE(popup, nullptr);
        {
            const KeyRelease release;
            if (row.held != 0) KeyDown(row.held);
            KeyTap(VK_ESCAPE);
            if (row.held != 0) KeyUp(row.held);
        }
        ASSERT_TRUE(WaitForClose(popup));
        ExpectToolTopmostAndHostInFront(popup);
        EXPECT_EQ(Activated(), std::vector<std::wstring>{});
    }
}

// The tool gaining the foreground ends a showing as surely as losing it.
TEST_F(ListPopupTest, ToolGainingTheForegroundCancelsToo) {
    const HWND popup = OpenList();
    ASSERT_NE(popup, nullptr);
    DWORD_PTR result = 0;
    ASSERT_NE(SendMessageTimeoutW(popup, WM_ACTIVATEAPP, TRUE, 0, SMTO_NORMAL, 5000, &result), 0);
    ASSERT_TRUE(WaitForClose(popup));
    ExpectToolTopmostAndHostInFront(popup);
    PumpFor(300ms);
    EXPECT_EQ(Activated(), std::vector<std::wstring>{});
}

TEST_F(ListPopupTest, TurningToAnotherApplicationCancels) {
    const HWND popup = OpenList();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(host_->Send(L"foreground"));
    ASSERT_TRUE(WaitForClose(popup));
    ExpectToolTopmostAndHostInFront(popup);
    PumpFor(300ms);
    EXPECT_EQ(Activated(), std::vector<std::wstring>{});
}

// Two drawings of one name from different folders: each item shows its folder, the current one is
// preselected by its own item, and the choice activates that very drawing.
TEST_F(ListPopupTest, SameNamedDrawingsShowTheirFoldersAndEachChoiceActivatesItsOwn) {
    SimHostConfig config;
    config.drawings = {{L"plan.dwg", L"C:\\Alpha\\plan.dwg", 1},
                       {L"x.dwg", L"C:\\Gamma\\x.dwg", 1},
                       {L"plan.dwg", L"C:\\Beta\\plan.dwg", 1}};
    config.current = 0;
    StartWith(config);
    const std::vector<std::wstring> shown{L"plan.dwg  (C:\\Alpha)", L"plan.dwg  (C:\\Beta)", L"x.dwg"};

    HWND popup = OpenList();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(RemoteListItems(list_), shown);
    EXPECT_EQ(RemoteListSelection(list_), 0);
    KeyTap(VK_DOWN);
    ASSERT_TRUE(WaitForClose(popup));
    ASSERT_TRUE(WaitUntil([&] { return ActivatedItems().size() == 1; }, 5s));
    EXPECT_EQ(ActivatedItems().back(), L"(VT_I4 2)") << "the second plan.dwg, from C:\\Beta";
    ExpectToolTopmostAndHostInFront(popup);

    PumpFor(600ms);
    popup = OpenList();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(RemoteListItems(list_), shown);
    EXPECT_EQ(RemoteListSelection(list_), 1) << "the current drawing's own item, not the first of its name";
    KeyTap(VK_UP);
    ASSERT_TRUE(WaitForClose(popup));
    ASSERT_TRUE(WaitUntil([&] { return ActivatedItems().size() == 2; }, 5s));
    EXPECT_EQ(ActivatedItems().back(), L"(VT_I4 0)") << "the first plan.dwg, from C:\\Alpha";
    ExpectToolTopmostAndHostInFront(popup);
}

// The poll cycle goes on while the popup shows: with "OFF" on, the host's main window going
// makes it end the tool, and the quit request ends the popup and then the program.
TEST_F(ListPopupTest, QuitRequestWhileShowingEndsThePopupAndTheProgram) {
    Start({L"OFF=1"});
    const HWND popup = OpenList();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(host_->Send(L"closemain"));
    EXPECT_EQ(tool_->WaitForExit(10s), std::optional<DWORD>(0));
    EXPECT_EQ(Activated(), std::vector<std::wstring>{});
}

TEST_F(ListPopupTest, CentredOnFirstShowingThenKeepsPlaceAndSize) {
    HWND popup = OpenList();
    ASSERT_NE(popup, nullptr);
    RECT first{};
    GetWindowRect(popup, &first);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(tool_->Window(), MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_NEAR(first.left - monitor.rcWork.left, monitor.rcWork.right - first.right, 1);
    EXPECT_NEAR(first.top - monitor.rcWork.top, monitor.rcWork.bottom - first.bottom, 1);

    // The user drags the frame: the popup grows, and the list with it.
    SetWindowPos(popup, nullptr, first.left, first.top, first.right - first.left + 40, first.bottom - first.top + 60,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    PumpFor(200ms);
    RECT grown{};
    GetWindowRect(popup, &grown);
    RECT listRect{};
    GetWindowRect(list_, &listRect);
    EXPECT_TRUE(SameRect(listRect, ClientRectOnScreen(popup)));
    KeyTap(VK_ESCAPE);
    ASSERT_TRUE(WaitForClose(popup));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == host_->MainWindow(); }, 5s));

    popup = OpenList();
    ASSERT_NE(popup, nullptr);
    RECT second{};
    GetWindowRect(popup, &second);
    EXPECT_TRUE(SameRect(second, grown));
    EXPECT_EQ(RemoteListItems(list_), (std::vector<std::wstring>{L"A.dwg", L"b.dwg", L"c.dwg"}))
        << "refilled, not added to";
    KeyTap(VK_ESCAPE);
    EXPECT_TRUE(WaitForClose(popup));
}

}  // namespace
}  // namespace e2e
