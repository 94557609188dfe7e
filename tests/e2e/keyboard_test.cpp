// Lone Shift and Ctrl taps made at the host, as the real tool sees them from its own process:
// the keys go in through SendInput, the simulated host logs what reaches it.
#include <windows.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/HeldKeys.h"
#include "harness/HostAndToolSession.h"
#include "harness/Input.h"
#include "harness/PlainWindow.h"
#include "harness/StandInHost.h"
#include "harness/TempFolder.h"
#include "harness/ToolProcess.h"
#include "harness/ToolWatch.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"

namespace e2e {
namespace {

// A plain host, busy with a command or idle.
HostAndToolSession::ConfigFor HostThatIs(bool quiescent) {
    // The session calls this with a folder path, which is ignored. Only the quiescent flag differs
    // from the default SimHostConfig, so false gives a host reported busy and true an idle one.
    return [quiescent](const std::filesystem::path&) {
        SimHostConfig config;
        config.quiescent = quiescent;
        return config;
    };
}

// Sums the host's log lines for both idle queries since the mark. It can reach 2 through one call
// of each kind, or through two of the same kind.
std::size_t AutomationCalls(const HostAndToolSession& session, std::size_t mark) {
    return session.CountSince(mark, L"call Application.GetAcadState") +
           session.CountSince(mark, L"call AcadState.IsQuiescent");
}

class KeyboardTest : public ::testing::Test {
protected:
    // Runs after each test body, so a key left pressed by any row is reported once, as a failure
    // of the test that left it.
    void TearDown() override { EXPECT_TRUE(KeysStillDown().empty()) << "a key stayed down at the end of the test"; }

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
        {"Shift gives F8", VK_SHIFT, VK_F8, VK_F9},
        {"Ctrl gives F9", VK_CONTROL, VK_F9, VK_F8},
    };
    // One busy host serves both rows, so the Ctrl row runs after the Shift row's tap on the same
    // tool and host.
    HostAndToolSession session(HostThatIs(false));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Taps reach the foreground window, so the host is raised again before each row.
        ASSERT_TRUE(BringToFront(session.Host().MainWindow()));
        // The mark comes before the key, so every count below covers only this row's tap.
        const auto mark = session.Mark();
        HoldKey(row.modifier);
        // AwaitKey waits for the sent key to show up in the host log; the exact counts are checked
        // only after that.
        EXPECT_TRUE(session.AwaitKey(mark, row.sent));

        EXPECT_EQ(session.CountSince(mark, HostKeyLine(L"WM_KEYDOWN", row.sent)), 1);
        EXPECT_EQ(session.CountSince(mark, HostKeyLine(L"WM_KEYUP", row.sent)), 1);
        EXPECT_EQ(session.CountSince(mark, HostKeyLine(L"WM_KEYDOWN", row.notSent)), 0);
        EXPECT_GE(AutomationCalls(session, mark), 2) << "the host was asked whether it is idle";
        EXPECT_EQ(GetForegroundWindow(), session.Host().MainWindow());
        EXPECT_TRUE(KeysStillDown().empty());
    }
}

TEST_F(KeyboardTest, TapThatSendsNoKey) {
    struct Row {
        const char* name;
        bool quiescent;
        std::vector<std::wstring> settings;
        void (*prepare)(HostAndToolSession&);
        void (*keys)();
        bool hostAsked;
    };
    // These lambdas capture nothing, so they convert to the function pointers in Row.
    const auto nothing = [](HostAndToolSession&) {};
    const auto lone = [] { HoldKey(VK_SHIFT); };
    const Row rows[] = {
        {"host idle", true, {}, nothing, lone, true},
        {"Shift with A",
         false,
         {},
         nothing,
         [] {
             KeyDown(VK_SHIFT);
             // Pausing between steps lets the tool's sampling see Shift down before A and after
             // it. The Shift press therefore counts as a combination, not a lone tap.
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
         [](HostAndToolSession& session) {
             const HWND box = session.Tool().Control(L"Shift");
             ASSERT_NE(box, nullptr);
             Click(CenterOf(ClientRectOnScreen(box)));
             // The tool reacts to the click asynchronously. The tap must wait up to 3 s for the
             // box to read unchecked, or it could still be handled as enabled.
             ASSERT_TRUE(WaitUntil([box] { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }, 3s));
         },
         lone,
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh session, because its own settings and prepare step would otherwise
        // carry over to the next row.
        HostAndToolSession session(HostThatIs(row.quiescent), row.settings);
        row.prepare(session);
        ASSERT_TRUE(BringToFront(session.Host().MainWindow()));
        const auto mark = session.Mark();
        row.keys();
        // A false result here means no F8 arrived while AwaitKey was waiting.
        EXPECT_FALSE(session.AwaitKey(mark, VK_F8));

        EXPECT_EQ(session.CountSince(mark, HostKeyLine(L"WM_KEYDOWN", VK_F8)), 0);
        // Only whether any idle query happened is compared. For example, Shift+A gives 0 calls
        // against hostAsked false.
        EXPECT_EQ(AutomationCalls(session, mark) > 0, row.hostAsked);
        EXPECT_TRUE(KeysStillDown().empty());

        // The tool was watching all along: a lone Ctrl tap during a command still works.
        ASSERT_TRUE(session.Host().Send(L"busy"));
        const auto ctrlMark = session.Mark();
        HoldKey(VK_CONTROL);
        EXPECT_TRUE(session.AwaitKey(ctrlMark, VK_F9));
        EXPECT_EQ(session.CountSince(ctrlMark, HostKeyLine(L"WM_KEYDOWN", VK_F9)), 1);
    }
}

// The host's ProgID taken out of the shared prefix for one test, and put back whatever happens.
class ProgIdRemoved {
public:
    static constexpr wchar_t Key[] = L"BricscadApp.AcadApplication";

    // The constructor throws before deleting anything if the value cannot be read, so the
    // destructor never writes back a CLSID it never read.
    ProgIdRemoved() {
        wchar_t value[64] = L"";
        // RegGetValueW takes the size in bytes: 64 wide characters give 128.
        DWORD size = sizeof value;
        if (RegGetValueW(HKEY_CLASSES_ROOT, L"BricscadApp.AcadApplication\\CLSID", nullptr, RRF_RT_REG_SZ, nullptr,
                         value, &size) != ERROR_SUCCESS)
            throw std::runtime_error("the host's ProgID is not registered in this prefix");
        classId_ = value;
        // Together the two calls take the ProgID key and everything under it out, so
        // CLSIDFromProgID can no longer resolve it.
        RegDeleteTreeW(HKEY_CLASSES_ROOT, Key);
        RegDeleteKeyW(HKEY_CLASSES_ROOT, Key);
    }

    ~ProgIdRemoved() {
        // The length includes the terminating null. For example, a braced 38-character CLSID gives
        // (38 + 1) * 2 = 78 bytes.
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

TEST_F(KeyboardTest, UnregisteredHostStopsThePollingAfterOneErrorReport) {
    {
        // The inner block ends before the final check, so the destructor has rewritten the key by
        // then.
        const ProgIdRemoved removed;
        // Confirms the removal worked before the tool is started.
        ASSERT_FALSE(ProgIdKnown());
        TempFolder folder;
        const PlainWindow frontWindow(L"KeyboardTestFront", {40, 40, 440, 340});
        const HWND front = frontWindow.Handle();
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
        // The one-second pause gives any second report time to appear before the windows are
        // counted.
        PumpFor(1s);
        EXPECT_EQ(boxes(), std::vector<HWND>{report}) << "exactly one report";
        EXPECT_EQ(ToolProcess::ReadErrorReport(report), ExpectedErrorReport(L"OLE エラー 800401f3."));
        PostMessageW(report, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return boxes().empty(); }, 5s));

        // No cycle runs any more: a second tap makes no running check, so no second report.
        ASSERT_TRUE(BringToFront(front));
        HoldKey(VK_SHIFT);
        // After the report is closed, a tap that still reached a running check would show a box
        // within this window.
        PumpFor(1500ms);
        EXPECT_TRUE(boxes().empty());

        // A host window appearing only now tests that the lamp stays gray once polling has
        // stopped.
        const StandInHost hostWindow({460, 40, 860, 340});
        const HWND host = hostWindow.Handle();
        ASSERT_NE(host, nullptr);
        PumpFor(1500ms);
        EXPECT_EQ(lamp(), LampGray) << "the lamp no longer follows the host";

        ASSERT_TRUE(BringToFront(front));
        const HWND act = tool.Control(L"ACT");
        ASSERT_NE(act, nullptr);
        // ACT must find and raise the new host window even though polling has ended.
        Click(CenterOf(ClientRectOnScreen(act)));
        EXPECT_TRUE(WaitUntil([host] { return GetForegroundWindow() == host; }, 5s)) << "ACT still brings the host up";
        EXPECT_TRUE(boxes().empty());
    }
    EXPECT_TRUE(ProgIdKnown()) << "the ProgID is back for the tests that follow";
}

}  // namespace
}  // namespace e2e
