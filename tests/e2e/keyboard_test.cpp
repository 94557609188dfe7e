// Lone Shift and Ctrl taps made at the host, as the real tool sees them from its own process:
// the keys go in through SendInput, the simulated host logs what reaches it.
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/HeldKeys.h"
#include "harness/Input.h"
#include "harness/SimHost.h"
#include "harness/SimHostStart.h"
#include "harness/TempFolder.h"
#include "harness/ToolProcess.h"
#include "harness/ToolWatch.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"

namespace e2e {
namespace {

constexpr WORD F8 = 0x77;
constexpr WORD F9 = 0x78;

std::wstring KeyLine(const wchar_t* message, WORD key) {
    wchar_t text[48];
    swprintf(text, 48, L"key %ls vk=0x%02x", message, static_cast<unsigned>(key));
    return text;
}

bool IsAutomationCall(const std::wstring& line) {
    return line.rfind(L"call Application.GetAcadState", 0) == 0 || line.rfind(L"call AcadState.IsQuiescent", 0) == 0;
}

bool BringToFront(HWND window) {
    SetForegroundWindow(window);
    return WaitUntil([window] { return GetForegroundWindow() == window; }, 5s);
}

// The simulated host with its main window, and the tool beside it, polling: its lamp is lime.
class HostAndTool {
public:
    explicit HostAndTool(bool quiescent, const std::vector<std::wstring>& settings = {})
        : host_(StartSimHostWithRetry(folder_.Path(), Config(quiescent))), tool_(folder_.Path()) {
        tool_.WriteSettings(PlacedToolSettings(settings), SettingsEncoding::Ansi);
        if (tool_.Start() == nullptr) throw std::runtime_error("the tool window did not show");
        if (!WaitUntil([this] { return LampOnScreen(tool_.Window()) == LampLime; }, 5s))
            throw std::runtime_error("the tool's lamp did not turn lime beside the host");
    }

    SimHost& Host() { return *host_; }
    ToolProcess& Tool() { return tool_; }

    // Where the host's log stands now; later counts start from here.
    std::size_t Mark() const { return host_->LogLines().size(); }

    int Count(std::size_t mark, const std::wstring& text) const {
        int count = 0;
        for (const auto& line : LinesSince(mark)) count += line.rfind(text, 0) == 0 ? 1 : 0;
        return count;
    }

    int AutomationCalls(std::size_t mark) const {
        int count = 0;
        for (const auto& line : LinesSince(mark)) count += IsAutomationCall(line) ? 1 : 0;
        return count;
    }

    // A tap is acted on at the first sample after the release, and the key sent then needs the
    // host's message loop. Waits for the key's release at the host, then a second more, in
    // which a second press would show.
    bool AwaitKey(std::size_t mark, WORD key) const {
        const bool arrived = WaitUntil([&] { return Count(mark, KeyLine(L"WM_KEYUP", key)) > 0; }, 3s, 50ms);
        PumpFor(1s);
        return arrived;
    }

private:
    static SimHostConfig Config(bool quiescent) {
        SimHostConfig config;
        config.quiescent = quiescent;
        return config;
    }

    std::vector<std::wstring> LinesSince(std::size_t mark) const {
        auto lines = host_->LogLines();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(mark, lines.size())));
        return lines;
    }

    TempFolder folder_;
    std::unique_ptr<SimHost> host_;
    ToolProcess tool_;
};

class KeyboardTest : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_TRUE(KeysStillDown().empty()) << "a key stayed down at the end of the test";
    }

    KeyRelease release_;
};

TEST_F(KeyboardTest, LoneTapWhileTheHostIsBusySendsItsKeyOnce) {
    struct Row {
        const char* name;
        WORD modifier;
        WORD sent;
        WORD notSent;
    };
    constexpr Row rows[] = {
        {"Shift gives F8", VK_SHIFT, F8, F9},
        {"Ctrl gives F9", VK_CONTROL, F9, F8},
    };
    HostAndTool session(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(BringToFront(session.Host().MainWindow()));
        const auto mark = session.Mark();
        HoldKey(row.modifier);
        EXPECT_TRUE(session.AwaitKey(mark, row.sent));

        EXPECT_EQ(session.Count(mark, KeyLine(L"WM_KEYDOWN", row.sent)), 1);
        EXPECT_EQ(session.Count(mark, KeyLine(L"WM_KEYUP", row.sent)), 1);
        EXPECT_EQ(session.Count(mark, KeyLine(L"WM_KEYDOWN", row.notSent)), 0);
        EXPECT_GE(session.AutomationCalls(mark), 2) << "the host was asked whether it is idle";
        EXPECT_EQ(GetForegroundWindow(), session.Host().MainWindow());
        EXPECT_TRUE(KeysStillDown().empty());
    }
}

TEST_F(KeyboardTest, TapThatSendsNoKey) {
    struct Row {
        const char* name;
        bool quiescent;
        std::vector<std::wstring> settings;
        void (*prepare)(HostAndTool&);
        void (*keys)();
        bool hostAsked;
    };
    const auto nothing = [](HostAndTool&) {};
    const auto lone = [] { HoldKey(VK_SHIFT); };
    const Row rows[] = {
        {"host idle", true, {}, nothing, lone, true},
        {"Shift with A",
         false,
         {},
         nothing,
         [] {
             KeyDown(VK_SHIFT);
             PumpFor(SeenBySampling);
             HoldKey('A');
             PumpFor(SeenBySampling);
             KeyUp(VK_SHIFT);
         },
         false},
        {"Shift switched off in the settings file", false, {L"Shift=0"}, nothing, lone, false},
        {"Shift switch clicked off",
         false,
         {},
         [](HostAndTool& session) {
             const HWND box = session.Tool().Control(L"Shift");
             ASSERT_NE(box, nullptr);
             Click(CenterOf(ClientRectOnScreen(box)));
             ASSERT_TRUE(WaitUntil([box] { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }, 3s));
         },
         lone, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HostAndTool session(row.quiescent, row.settings);
        row.prepare(session);
        ASSERT_TRUE(BringToFront(session.Host().MainWindow()));
        const auto mark = session.Mark();
        row.keys();
        EXPECT_FALSE(session.AwaitKey(mark, F8));

        EXPECT_EQ(session.Count(mark, KeyLine(L"WM_KEYDOWN", F8)), 0);
        EXPECT_EQ(session.AutomationCalls(mark) > 0, row.hostAsked);
        EXPECT_TRUE(KeysStillDown().empty());

        // The tool was watching all along: a lone Ctrl tap during a command still works.
        ASSERT_TRUE(session.Host().Send(L"busy"));
        const auto ctrlMark = session.Mark();
        HoldKey(VK_CONTROL);
        EXPECT_TRUE(session.AwaitKey(ctrlMark, F9));
        EXPECT_EQ(session.Count(ctrlMark, KeyLine(L"WM_KEYDOWN", F9)), 1);
    }
}

// The host's ProgID taken out of the shared prefix for one test, and put back whatever happens.
class ProgIdRemoved {
public:
    static constexpr wchar_t Key[] = L"BricscadApp.AcadApplication";

    ProgIdRemoved() {
        wchar_t value[64] = L"";
        DWORD size = sizeof value;
        if (RegGetValueW(HKEY_CLASSES_ROOT, L"BricscadApp.AcadApplication\\CLSID", nullptr, RRF_RT_REG_SZ, nullptr,
                         value, &size) != ERROR_SUCCESS)
            throw std::runtime_error("the host's ProgID is not registered in this prefix");
        classId_ = value;
        RegDeleteTreeW(HKEY_CLASSES_ROOT, Key);
        RegDeleteKeyW(HKEY_CLASSES_ROOT, Key);
    }

    ~ProgIdRemoved() {
        RegSetKeyValueW(HKEY_CLASSES_ROOT, L"BricscadApp.AcadApplication\\CLSID", nullptr, REG_SZ, classId_.c_str(),
                        static_cast<DWORD>((classId_.size() + 1) * sizeof(wchar_t)));
    }

    ProgIdRemoved(const ProgIdRemoved&) = delete;
    ProgIdRemoved& operator=(const ProgIdRemoved&) = delete;

private:
    std::wstring classId_;
};

bool ProgIdKnown() {
    CLSID id;
    return SUCCEEDED(CLSIDFromProgID(ProgIdRemoved::Key, &id));
}

// A plain window of this process, registered once per class name.
HWND MakeWindow(const wchar_t* className, const RECT& at) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
    return CreateWindowExW(0, className, className, WS_OVERLAPPEDWINDOW | WS_VISIBLE, at.left, at.top,
                           at.right - at.left, at.bottom - at.top, nullptr, nullptr, windowClass.hInstance, nullptr);
}

TEST_F(KeyboardTest, UnregisteredHostStopsThePollingAfterOneErrorReport) {
    {
        const ProgIdRemoved removed;
        ASSERT_FALSE(ProgIdKnown());
        TempFolder folder;
        const HWND front = MakeWindow(L"KeyboardTestFront", {40, 40, 440, 340});
        ASSERT_NE(front, nullptr);
        ToolProcess tool(folder.Path());
        tool.WriteSettings(PlacedToolSettings(), SettingsEncoding::Ansi);
        ASSERT_NE(tool.Start(), nullptr);
        const auto lamp = [&tool] { return LampOnScreen(tool.Window()); };
        const auto boxes = [&tool] { return ToolBoxesOf(tool.ProcessId()); };
        ASSERT_TRUE(WaitUntil([&] { return lamp() == LampGray; }, 5s)) << "no host window: the lamp is gray";

        ASSERT_TRUE(BringToFront(front));
        HoldKey(VK_SHIFT);
        const HWND report = tool.WaitForErrorReport(5s);
        ASSERT_NE(report, nullptr) << "no error report";
        PumpFor(1s);
        EXPECT_EQ(boxes(), std::vector<HWND>{report}) << "exactly one report";
        EXPECT_EQ(ToolProcess::ReadErrorReport(report), ExpectedErrorReport(L"OLE エラー 800401f3."));
        PostMessageW(report, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return boxes().empty(); }, 5s));

        // No cycle runs any more: a second tap makes no running check, so no second report.
        ASSERT_TRUE(BringToFront(front));
        HoldKey(VK_SHIFT);
        PumpFor(1500ms);
        EXPECT_TRUE(boxes().empty());

        const HWND host = MakeWindow(L"BricscadMainWindow", {460, 40, 860, 340});
        ASSERT_NE(host, nullptr);
        PumpFor(1500ms);
        EXPECT_EQ(lamp(), LampGray) << "the lamp no longer follows the host";

        ASSERT_TRUE(BringToFront(front));
        const HWND act = tool.Control(L"ACT");
        ASSERT_NE(act, nullptr);
        Click(CenterOf(ClientRectOnScreen(act)));
        EXPECT_TRUE(WaitUntil([host] { return GetForegroundWindow() == host; }, 5s)) << "ACT still brings the host up";
        EXPECT_TRUE(boxes().empty());

        DestroyWindow(host);
        DestroyWindow(front);
    }
    EXPECT_TRUE(ProgIdKnown()) << "the ProgID is back for the tests that follow";
}

}  // namespace
}  // namespace e2e
