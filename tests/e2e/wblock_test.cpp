// "WBLOCK" as a user meets it: reached from the keyboard, the save dialog, the overwrite question
// and the host writing the file, with the real program and the simulated host.
#include <windows.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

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
// The class of the tool's own message boxes, the overwrite question among them; the question text
// is looked for in what Ctrl+C puts on the clipboard.
constexpr wchar_t BoxClass[] = L"TVosktelModalBox";
constexpr wchar_t Question[] = L"すでに存在します．上書きしますか？";

// Reads the whole file as raw bytes, so the "old" marker a test writes compares exactly.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The explorer-style dialog shows the file name in a combo box (cmb13) or, on some systems, an edit (edt1).
std::wstring ShownFileName(HWND dialog) {
    // Reads the combo box when the dialog has one and falls back to the edit otherwise; RemoteText
    // reads the control across the process boundary.
    HWND control = GetDlgItem(dialog, cmb13);
    return RemoteText(control != nullptr ? control : GetDlgItem(dialog, edt1));
}

class WblockTest : public ::testing::Test {
protected:
    // One drawing, plan.dwg in the test folder with the given number of objects, is made current
    // at index 0. The tool is then started in the same folder, and the test waits until it is in
    // front so that keys reach it.
    void Start(int objects) {
        SimHostConfig config;
        config.drawings = {{L"plan.dwg", (folder_ / L"plan.dwg").wstring(), objects}};
        config.current = 0;
        host_ = std::make_unique<SimHost>(folder_.Path(), config);
        tool_ = std::make_unique<ToolProcess>(folder_.Path());
        ASSERT_NE(tool_->Start(), nullptr);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == tool_->Window(); }, 5s));
    }

    // The first activation puts the focus on the registration button: two Tabs reach "WBLOCK",
    // which keeps the focus for the next time.
    HWND PressWblock() {
        // Tabs are sent only when WBLOCK does not already have focus; in later rows of a test it
        // still has it, so Return alone presses it.
        if (FocusOfThreadOf(tool_->Window()) != tool_->Control(L"WBLOCK")) {
            KeyTap(VK_TAB);
            KeyTap(VK_TAB);
        }
        KeyTap(VK_RETURN);
        // Waits for the save dialog, then for it to take the foreground, and lets 300 ms pass so
        // the keys sent next land in a ready dialog; null means no dialog appeared.
        const HWND dialog = tool_->WaitForVisible(DialogClass);
        if (dialog != nullptr) WaitUntil([&] { return GetForegroundWindow() == dialog; }, 5s);
        PumpFor(300ms);
        return dialog;
    }

    // The tool's modal loops are done once its window is enabled again.
    bool WaitUntilCommandEnds() {
        // Both conditions are needed: the tool window enabled again and no save dialog still
        // showing.
        return WaitUntil([&] { return IsWindowEnabled(tool_->Window()) && tool_->FindVisible(DialogClass) == nullptr; },
                         10s);
    }

    // The name the tool is expected to propose: the drawing's base name with _wblock1 added, in
    // the drawing's folder.
    std::filesystem::path Target() const { return folder_ / L"plan_wblock1.dwg"; }

    TempFolder folder_;
    std::unique_ptr<SimHost> host_;
    std::unique_ptr<ToolProcess> tool_;
};

TEST_F(WblockTest, ProposesTheNumberedNameAndTheHostWritesIt) {
    Start(5);
    ASSERT_EQ(FocusOfThreadOf(tool_->Window()), tool_->Control(L" 登録")) << "focus on the first activation";
    const HWND dialog = PressWblock();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), tool_->Window());
    EXPECT_NE(ShownFileName(dialog).find(L"plan_wblock1.dwg"), std::wstring::npos)
        << "shown: " << testing::PrintToString(ShownFileName(dialog));

    KeyTap(VK_RETURN);
    // WaitForLog returns the matching line, so the whole line can be compared: the quoted full
    // target path and the object count.
    const auto written = host_->WaitForLog(L"wblock \"", 10s);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, L"wblock \"" + Target().wstring() + L"\" objects=5");
    EXPECT_TRUE(std::filesystem::exists(Target()));

    ASSERT_TRUE(WaitUntilCommandEnds());
    PumpFor(300ms);

    // Everything selected (mode 5) before the write, the set cleared after it.
    std::size_t select = 0, wblock = 0, lastClear = 0;
    // For each kind of line, the index of the last one is kept: a Select with VT_I4 5, a wblock
    // write, and a Clear. Index 0 stands for "not found", which is why select must be above 0.
    const auto lines = host_->LogLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(L".Select ") != std::wstring::npos && lines[i].find(L"VT_I4 5") != std::wstring::npos)
            select = i;
        if (lines[i].starts_with(L"wblock ")) wblock = i;
        if (lines[i].find(L".Clear ") != std::wstring::npos) lastClear = i;
    }
    EXPECT_GT(select, 0u) << "Select with 5";
    // The selection comes before the write, and the last clear comes after it.
    EXPECT_LT(select, wblock);
    EXPECT_GT(lastClear, wblock);
}

TEST_F(WblockTest, ExistingTargetIsReplacedOnlyAfterYes) {
    struct Row {
        const char* name;
        WORD key;
        bool written;
    };
    // The rows run in order against the same host and tool. Before each row the target is reset to
    // "old", so only the Yes row may change it.
    const Row rows[] = {
        {"いいえ(&N) writes nothing", 'N', false},
        {"Esc writes nothing", VK_ESCAPE, false},
        {"はい(&Y) lets the host write over it", 'Y', true},
    };
    Start(3);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::ofstream(Target(), std::ios::binary) << "old";
        // Counts taken before the row make the checks relative, because the log still holds lines
        // from earlier rows.
        const auto writesBefore = host_->LinesContaining(L"wblock \"").size();
        const auto selectsBefore = host_->LinesContaining(L".Select ").size();
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == tool_->Window(); }, 5s));

        const HWND dialog = PressWblock();
        ASSERT_NE(dialog, nullptr);
        // Return accepts the proposed name; since that file exists, the overwrite box has to
        // appear.
        KeyTap(VK_RETURN);
        const HWND box = tool_->WaitForVisible(BoxClass);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(CaptionOf(box), L"確認");
        WaitUntil([&] { return GetForegroundWindow() == box; }, 5s);
        KeyDown(VK_CONTROL);
        KeyTap('C');
        KeyUp(VK_CONTROL);
        PumpFor(300ms);
        EXPECT_NE(ClipboardText().find(Question), std::wstring::npos) << testing::PrintToString(ClipboardText());

        KeyTap(row.key);
        ASSERT_TRUE(WaitUntilCommandEnds());
        if (row.written) {
            // For Yes the write's log line is awaited before lines are counted.
            ASSERT_TRUE(host_->WaitForLog(L"objects=3", 10s));
        }
        PumpFor(300ms);
        EXPECT_EQ(host_->LinesContaining(L"wblock \"").size(), writesBefore + (row.written ? 1 : 0));
        EXPECT_EQ(FileText(Target()) == "old", !row.written);
        if (!row.written) {
            EXPECT_EQ(host_->LinesContaining(L".Select ").size(), selectsBefore) << "the selection is left alone";
        }
        // Brings the tool back to the foreground for the next row.
        SetForegroundWindow(tool_->Window());
    }
}

// The host refusing a step once the user has chosen the file: one message names the file that was
// not written and gives the host's reason below it.
TEST_F(WblockTest, RefusedExportIsReportedWithTheHostsReason) {
    struct Row {
        const char* name;
        const wchar_t* failure;  // a "fail" command for the simulated host
        const wchar_t* reason;   // the second line; nullptr: the platform's text for the code
    };
    // Each failure makes the host refuse the named member with the given code. The first row gives
    // a description that must appear exactly as the second line. The second row gives none, so
    // only the fixed first line is checked and some text must follow it.
    const Row rows[] = {
        {"Wblock failing with the host's description", L"fail Document.Wblock 0x80004005 書き込みが拒否されました",
         L"書き込みが拒否されました"},
        {"selection set refused", L"fail Document.ActiveSelectionSet 0x80010001", nullptr},
    };
    Start(3);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Sent before WBLOCK is pressed, so the refusal hits the command while it runs.
        ASSERT_TRUE(host_->Send(row.failure));
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == tool_->Window(); }, 5s));
        const HWND dialog = PressWblock();
        ASSERT_NE(dialog, nullptr);
        KeyTap(VK_RETURN);

        const HWND box = tool_->WaitForToolBox();
        ASSERT_NE(box, nullptr) << "the refusal is reported";
        const auto shown = ToolProcess::ReadToolBox(box);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->caption, L"Vosktel");
        // The first line names the file without its folder and ends with a newline before the
        // reason.
        const std::wstring firstLine = L"plan_wblock1.dwg を書き出せませんでした.\n";
        if (row.reason != nullptr) {
            EXPECT_EQ(shown->text, firstLine + row.reason);
        } else {
            EXPECT_TRUE(shown->text.starts_with(firstLine)) << testing::PrintToString(shown->text);
            EXPECT_GT(shown->text.size(), firstLine.size()) << "the reason follows";
        }
        // The box has to be dismissed before the command can end; after that, no write was logged
        // and no file exists.
        ASSERT_TRUE(ToolProcess::PressEnterIn(box));
        ASSERT_TRUE(WaitUntilCommandEnds());
        EXPECT_EQ(host_->LinesContaining(L"wblock \"").size(), 0u);
        EXPECT_FALSE(std::filesystem::exists(Target()));

        const std::wstring failing = row.failure;
        // Takes the member name between "fail " (five characters) and the next space; "fail
        // Document.Wblock 0x80004005 …" gives "Document.Wblock", which "pass" restores so the next
        // row starts without the failure.
        const auto member = failing.substr(5, failing.find(L' ', 5) - 5);
        ASSERT_TRUE(host_->Send(L"pass " + member));
        SetForegroundWindow(tool_->Window());
    }
}

TEST_F(WblockTest, EmptyDrawingWritesNothing) {
    // With zero objects the tool counts the selection set and stops there: no write, no file and
    // no message box.
    Start(0);
    const HWND dialog = PressWblock();
    ASSERT_NE(dialog, nullptr);
    KeyTap(VK_RETURN);
    ASSERT_TRUE(host_->WaitForLog(L".Count ", 10s)) << "the set was counted";
    ASSERT_TRUE(WaitUntilCommandEnds());
    PumpFor(300ms);
    EXPECT_EQ(host_->LinesContaining(L"wblock \"").size(), 0u);
    EXPECT_FALSE(std::filesystem::exists(Target()));
    EXPECT_EQ(tool_->FindVisible(BoxClass), nullptr) << "no message follows";
}

}  // namespace
}  // namespace e2e
