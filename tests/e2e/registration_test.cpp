// Registration in the real program against the simulated host: the three ways of finding the
// host's executable, each started from the pop-up menu or from the keyboard.
#include <windows.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "harness/Input.h"
#include "harness/Paths.h"
#include "harness/SimHostStart.h"
#include "harness/TempFolder.h"
#include "harness/ToolProcess.h"
#include "harness/WindowHelpers.h"

namespace e2e {
namespace {

// Follows the path in a success message; NothingFound instead stands alone on the second line,
// after an empty first line.
constexpr wchar_t Registered[] = L"を登録しました．";
constexpr wchar_t NothingFound[] = L"フォルダ名を取得できませんでした．";
// Stored in the settings before each run, so the rows whose registration fails can show it is
// kept.
constexpr wchar_t PreviousPath[] = L"C:\\Old\\BricsCAD V23\\bricscad.exe";

enum class Trigger {
    PopupMenu,               // right-click, then the first item "起動中の BricsCAD を登録"
    EnterOnFirstActivation,  // the focus is on the hidden " 登録" button
};

// #32768 is the system class of pop-up menus. A menu counts only if it is visible and belongs to
// the tool's thread, so another program's menu is ignored.
HWND VisibleMenuOf(DWORD threadId) {
    const HWND menu = FindTopLevel(L"#32768");
    return menu != nullptr && IsWindowVisible(menu) && GetWindowThreadProcessId(menu, nullptr) == threadId ? menu
                                                                                                           : nullptr;
}

testing::AssertionResult StartRegistration(const ToolProcess& tool, Trigger trigger) {
    if (trigger == Trigger::EnterOnFirstActivation) {
        // Fails at once if the first focus is not on the hidden button, rather than pressing Enter
        // in some other control.
        if (!tool.WaitForFocus(L" 登録")) return testing::AssertionFailure() << "the focus is not on  登録";
        KeyTap(VK_RETURN);
        return testing::AssertionSuccess();
    }
    // The menu's keys go to the thread in front.
    SetForegroundWindow(tool.Window());
    if (!WaitUntil([&] { return GetForegroundWindow() == tool.Window(); }, 5s))
        return testing::AssertionFailure() << "the tool window does not come to the front";
    const RECT client = ClientRectOnScreen(tool.Window());
    // A point 6 pixels right and 12 down from the client area's top-left corner, inside the tool
    // window.
    RightClick({client.left + 6, client.top + 12});
    const DWORD thread = GetWindowThreadProcessId(tool.Window(), nullptr);
    if (WaitForWindow([thread] { return VisibleMenuOf(thread); }, 5s) == nullptr)
        return testing::AssertionFailure() << "no pop-up menu";
    // A short pause before the keys; in the freshly opened menu, Down highlights the first item
    // and Enter picks it.
    PumpFor(200ms);
    KeyTap(VK_DOWN);
    KeyTap(VK_RETURN);
    return testing::AssertionSuccess();
}

// One case: what the simulated host reports (fullName, hwnd, acadPrefix and extra config lines),
// how registration starts, the AppFullName expected after the close and the message expected in
// the box.
struct Row {
    const char* name;
    Trigger trigger;
    std::wstring fullName;
    std::wstring hwnd;
    std::wstring acadPrefix;
    std::vector<std::wstring> extraLines;
    std::wstring registered;  // AppFullName afterwards
    const wchar_t* message;   // none: no message box

    // The path found heads the message; the failure message's first line stays empty.
    std::wstring ShownText() const { return (message == NothingFound ? L"" : registered) + L"\n" + message; }
};

TEST(RegistrationTest, StoresWhatTheRunningHostTellsAndSaysSo) {
    // Three entries split by ;. The second is quoted because it holds a ; and a space. The
    // ACADPREFIX rows expect their path to come from that quoted entry, so a ; inside quotes must
    // not split it.
    const std::wstring prefix = L"C:\\Apps\\Support;\"C:\\Apps\\BricsCAD V24; en\\Fonts\";D:\\BricsCAD V25\\Fonts";
    const Row rows[] = {
        {"FullName with a folder, from the menu",
         Trigger::PopupMenu,
         L"C:\\CAD\\BricsCAD V24\\bricscad.exe",
         L"real",
         prefix,
         {},
         L"C:\\CAD\\BricsCAD V24\\bricscad.exe",
         Registered},
        {"FullName with a folder, by Enter",
         Trigger::EnterOnFirstActivation,
         L"D:bricscad.exe",
         L"real",
         prefix,
         {},
         L"D:bricscad.exe",
         Registered},
        {"only HWND: the main window's module, from the menu",
         Trigger::PopupMenu,
         L"bricscad.exe",
         L"real",
         prefix,
         {},
         SimHostExePath(),
         Registered},
        {"only ACADPREFIX, HWND 0, by Enter",
         Trigger::EnterOnFirstActivation,
         L"bricscad.exe",
         L"0",
         prefix,
         {},
         L"C:\\Apps\\BricsCAD V24; en\\bricscad.exe",
         Registered},
        {"only ACADPREFIX, HWND naming no window, from the menu",
         Trigger::PopupMenu,
         L"bricscad.exe",
         L"0x7ffe1234",
         prefix,
         {},
         L"C:\\Apps\\BricsCAD V24; en\\bricscad.exe",
         Registered},
        // A registration that finds no path keeps the one registered before.
        {"nothing found, by Enter",
         Trigger::EnterOnFirstActivation,
         L"bricscad.exe",
         L"0",
         L";",
         {},
         PreviousPath,
         NothingFound},
        {"HWND failing, from the menu",
         Trigger::PopupMenu,
         L"bricscad.exe",
         L"real",
         prefix,
         {L"fail = Application.HWND 0x80004005"},
         PreviousPath,
         nullptr},
    };
    // Each row has its own temporary folder, host and tool process, all ended with the iteration,
    // so nothing carries over between rows.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        SimHostConfig config;
        config.fullName = row.fullName;
        config.hwnd = row.hwnd;
        config.acadPrefix = row.acadPrefix;
        config.extraLines = row.extraLines;
        const auto host = StartSimHostWithRetry(folder.Path(), config);
        ToolProcess tool(folder.Path());
        // PreviousPath goes in first, so rows that find nothing can expect it unchanged after the
        // close.
        tool.SetSettings({std::wstring(L"AppFullName=") + PreviousPath});
        ASSERT_NE(tool.Start(), nullptr);

        ASSERT_TRUE(StartRegistration(tool, row.trigger));
        if (row.message == nullptr) {
            // With no message expected, the check is that no box appears within 2 s; the host must
            // still come to the front below.
            EXPECT_EQ(tool.WaitForToolBox(2s), nullptr);
        } else {
            const HWND box = tool.WaitForToolBox();
            ASSERT_NE(box, nullptr);
            const auto shown = ToolProcess::ReadToolBox(box);
            ASSERT_TRUE(shown.has_value());
            EXPECT_EQ(shown->caption, L"Vosktel");
            EXPECT_EQ(shown->text, row.ShownText());
            ASSERT_TRUE(ToolProcess::PressEnterIn(box));
        }
        // Checked for every row, failures included, so bringing the host forward does not hang on
        // a successful registration.
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == host->MainWindow(); }, 5s))
            << "the host is brought to the front";

        ASSERT_EQ(tool.Close(), std::optional<DWORD>(0));
        // Read after Close returned 0, so this is what the tool wrote when it ended.
        EXPECT_EQ(tool.SettingsValue(L"AppFullName"), row.registered);
    }
}

}  // namespace
}  // namespace e2e
