// The settings file beside the real program: what a run reads from it and what its end writes.
#include <windows.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "harness/Input.h"
#include "harness/Paths.h"
#include "harness/SimHostStart.h"
#include "harness/TempFolder.h"
#include "harness/ToolProcess.h"
#include "harness/WindowHelpers.h"
#include "platform/win32/Unique.h"

namespace e2e {
namespace {

using Lines = std::vector<std::wstring>;

// Captions of the four switch buttons, which are also their key names in the settings file; with
// no file, all four start checked.
const wchar_t* const Switches[] = {L"Shift", L"Ctrl", L"IME", L"OFF"};

using Position = std::pair<LONG, LONG>;

Position TopLeft(const RECT& r) { return {r.left, r.top}; }

// Where the settings pass centres a window of this outer size on the primary screen.
Position CentredOnPrimaryScreen(const RECT& bounds) {
    // Integer halving of the space left over; e.g. a 1920-pixel screen and a 400-pixel window give
    // a left of 760.
    return {(GetSystemMetrics(SM_CXSCREEN) - (bounds.right - bounds.left)) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - (bounds.bottom - bounds.top)) / 2};
}

// Blank lines are dropped, so the comparison does not depend on any blank lines the writer puts
// between sections.
std::vector<std::wstring> NonEmpty(const Lines& lines) {
    Lines kept;
    for (const auto& line : lines)
        if (!line.empty()) kept.push_back(line);
    return kept;
}

class SettingsTest : public ::testing::Test {
protected:
    // The switch turns over through the button's own click handling, which runs the tool's handler.
    void Toggle(const wchar_t* caption) {
        const bool was = tool_.IsChecked(caption);
        // Posted so the test does not wait inside the tool's handler; the wait below polls until
        // the checked state flips or 5 s pass.
        PostMessageW(tool_.Control(caption), BM_CLICK, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return tool_.IsChecked(caption) != was; }, 5s)) << testing::PrintToString(caption);
    }

    TempFolder folder_;
    ToolProcess tool_{folder_.Path()};
};

TEST_F(SettingsTest, WithoutAFileTheWindowOpensCentredAndTheCloseWritesEightLines) {
    // A fresh temporary folder holds no settings file, which this test needs before the start.
    ASSERT_FALSE(std::filesystem::exists(tool_.SettingsPath()));
    ASSERT_NE(tool_.Start(), nullptr);
    const RECT bounds = tool_.Bounds();
    EXPECT_EQ(TopLeft(bounds), CentredOnPrimaryScreen(bounds));
    for (const wchar_t* name : Switches) EXPECT_TRUE(tool_.IsChecked(name)) << testing::PrintToString(name);
    // The file first appears at the close, so the byte check below shows how a new file is
    // created.
    EXPECT_FALSE(std::filesystem::exists(tool_.SettingsPath())) << "nothing is written at start-up";

    ASSERT_EQ(tool_.Close(), std::optional<DWORD>(0));
    EXPECT_EQ(tool_.SettingsBytes().substr(0, 2), "\xFF\xFE") << "created as UTF-16LE with a byte-order mark";
    // Left and Top repeat the bounds read at start, since the window did not move; AppFullName is
    // empty and every switch is 1 because all were checked.
    const Lines expected{L"[DAZUZ]",
                         L"Left=" + std::to_wstring(bounds.left),
                         L"Top=" + std::to_wstring(bounds.top),
                         L"AppFullName=",
                         L"Shift=1",
                         L"Ctrl=1",
                         L"IME=1",
                         L"OFF=1"};
    EXPECT_EQ(tool_.SettingsLines(), expected);
}

TEST_F(SettingsTest, ValuesInOtherFormsAndCasesAreRead) {
    struct Row {
        const char* name;
        SettingsEncoding encoding;
        Lines lines;
        std::optional<Position> position;  // none: centred
        bool shift, ctrl, ime, off;
        std::wstring appFullNameAfterwards;
    };
    // In the first row $64 and in the second 0x64 both read as 100. Keys missing from a file keep
    // their default of on. In the third row 2147483648 is one above the largest 32-bit int and is
    // refused, so Ctrl stays on and the position is centred.
    const Row rows[] = {
        {"lower-case section and keys, blanks, $ hex, 0 and yes, in an ANSI file of another program",
         SettingsEncoding::Ansi,
         {L"[dazuz]", L"left= 100 ", L" top = $64", L"shift=0", L"ctrl=yes"},
         Position{100, 100},
         false,
         true,
         true,
         true,
         L""},
        {"0x hex, a negative edge, -1 and 2 as on, a quoted path, in a Unicode file",
         SettingsEncoding::Utf16WithBom,
         {L"[DAZUZ]", L"Left=-8", L"Top=0x64", L"AppFullName=\"C:\\No Such\\bricscad.exe\"", L"Shift=-1", L"Ctrl=2",
          L"IME=0", L"OFF=0"},
         Position{-8, 100},
         true,
         true,
         false,
         false,
         L"C:\\No Such\\bricscad.exe"},
        {"forms the integer rule refuses give the defaults",
         SettingsEncoding::Ansi,
         {L"[DAZUZ]", L"Left=100px", L"Top=1.5", L"Shift=", L"Ctrl=2147483648", L"IME=0x", L"OFF=on"},
         std::nullopt,
         true,
         true,
         true,
         true,
         L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        tool_.WriteSettings(row.lines, row.encoding);
        ASSERT_NE(tool_.Start(), nullptr);
        const RECT bounds = tool_.Bounds();
        // value_or picks the centred position for rows that expect no stored one.
        EXPECT_EQ(TopLeft(bounds), row.position.value_or(CentredOnPrimaryScreen(bounds)));
        EXPECT_EQ(tool_.IsChecked(L"Shift"), row.shift);
        EXPECT_EQ(tool_.IsChecked(L"Ctrl"), row.ctrl);
        EXPECT_EQ(tool_.IsChecked(L"IME"), row.ime);
        EXPECT_EQ(tool_.IsChecked(L"OFF"), row.off);
        ASSERT_EQ(tool_.Close(), std::optional<DWORD>(0));
        // The quoted path comes back without its quotes; rows with no AppFullName get an empty
        // value written.
        EXPECT_EQ(tool_.SettingsValue(L"AppFullName"), row.appFullNameAfterwards);
        // Whatever form was read, e.g. -1 in the second row, Shift is written back as 1 or 0.
        EXPECT_EQ(tool_.SettingsValue(L"Shift"), row.shift ? L"1" : L"0") << "written in its own form";
    }
}

// Unknown keys and other sections keep their places. The tool's missing keys are added at the end
// of its own section, after Tail=also and before [After].
TEST_F(SettingsTest, OtherSectionsAndKeysSurviveTheEndOfRunWriteInTheirOrder) {
    tool_.WriteSettings(
        {L"[Before]", L"A=1", L"[DAZUZ]", L"Extra=keep", L"Left=10", L"Top=20", L"Tail=also", L"", L"[After]", L"B=2"},
        SettingsEncoding::Ansi);
    ASSERT_NE(tool_.Start(), nullptr);
    ASSERT_EQ(tool_.Close(), std::optional<DWORD>(0));
    const Lines expected{L"[Before]",     L"A=1",     L"[DAZUZ]", L"Extra=keep", L"Left=10", L"Top=20",  L"Tail=also",
                         L"AppFullName=", L"Shift=1", L"Ctrl=1",  L"IME=1",      L"OFF=1",   L"[After]", L"B=2"};
    EXPECT_EQ(NonEmpty(tool_.SettingsLines()), expected);
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenGivesOneErrorBoxAndKeepsItsValues) {
    tool_.WriteSettings({L"[DAZUZ]", L"Left=50", L"Top=60", L"AppFullName=", L"Shift=0", L"Ctrl=1", L"IME=1", L"OFF=1"},
                        SettingsEncoding::Utf16WithBom);
    // The raw bytes are kept to show that the failed close leaves the file unchanged, byte for
    // byte.
    const std::string before = tool_.SettingsBytes();
    ASSERT_NE(tool_.Start(), nullptr);
    // The move and the toggled switch give the close something new to write.
    SetWindowPos(tool_.Window(), nullptr, 300, 310, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Toggle(L"Ctrl");
    {
        // A share mode of 0 makes every other open of the file fail while lock is held, so the
        // tool's write at the close fails.
        const vosktel::win32::UniqueFile lock(CreateFileW(tool_.SettingsPath().c_str(), GENERIC_READ, 0, nullptr,
                                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(lock);
        PostMessageW(tool_.Window(), WM_CLOSE, 0, 0);
        const HWND box = tool_.WaitForErrorReport();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(ToolProcess::ReadErrorReport(box),
                  ExpectedErrorReport(tool_.SettingsPath().wstring() + L" に書き込めません."));
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(WaitUntil([box] { return !IsWindow(box); }, 5s));
        EXPECT_EQ(tool_.WaitForErrorReport(1s), nullptr) << "one box only";
        // Still inside the lock's scope, so the file stays locked until the tool has exited, and
        // it exits with 0 despite the failed write.
        EXPECT_EQ(tool_.WaitForExit(10s), std::optional<DWORD>(0));
    }
    EXPECT_EQ(tool_.SettingsBytes(), before) << "nothing was written";

    ASSERT_NE(tool_.Start(), nullptr);
    // The next start reads the old values: 50,60 rather than 300,310, and Ctrl still on although
    // it was toggled off before the failed close.
    EXPECT_EQ(TopLeft(tool_.Bounds()), Position(50, 60));
    EXPECT_FALSE(tool_.IsChecked(L"Shift"));
    EXPECT_TRUE(tool_.IsChecked(L"Ctrl"));
}

// A start-up that fails while the tool window is built: one error box, exit code 1, and the
// user's file exactly as it was. The copy of the program used here has its window's controls
// refused by the window manager.
TEST(FailedStartUpTest, LeavesTheSettingsFileAsItWas) {
    TempFolder folder;
    // The build whose controls are refused is copied into the test folder as Vosktel.exe, beside
    // the settings file written below.
    std::filesystem::copy_file(WinePath(VOSKTEL_CONTROLS_REFUSED_EXE_PATH), folder.Path() / L"Vosktel.exe");
    ToolProcess tool(folder.Path());
    tool.WriteSettings({L"[DAZUZ]", L"Left=50", L"Top=60", L"AppFullName=C:\\CAD\\BricsCAD V24\\bricscad.exe",
                        L"Shift=0", L"Ctrl=0", L"IME=0", L"OFF=0"},
                       SettingsEncoding::Utf16WithBom);
    const std::string before = tool.SettingsBytes();

    // A zero wait, since no tool window is expected to appear.
    EXPECT_EQ(tool.Start(0ms), nullptr) << "no tool window is shown";
    const HWND box = tool.WaitForSystemBox(20s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(CaptionOf(box), L"Vosktel");
    PumpFor(500ms);
    int boxes = 0;
    // Counts only visible top-level windows of the tool's process; 1 means the error box and no
    // tool window.
    for (HWND window : TopLevelWindowsOf(tool.ProcessId())) boxes += IsWindowVisible(window) ? 1 : 0;
    EXPECT_EQ(boxes, 1) << "the one error box and nothing else";
    EXPECT_EQ(tool.SettingsBytes(), before) << "nothing is written before the box";

    PostMessageW(box, WM_COMMAND, IDOK, 0);
    // Exit code 1 marks the failed start-up, where every successful close in these tests returns
    // 0.
    EXPECT_EQ(tool.WaitForExit(10s), std::optional<DWORD>(1));
    EXPECT_EQ(tool.SettingsBytes(), before) << "nor after it";
}

// The path holds Japanese characters and an emoji, which no ANSI code page has.
TEST_F(SettingsTest, PositionSwitchesAndAJapanesePathSurviveARestart) {
    // \U0001F600 lies outside the basic plane, so it takes a surrogate pair in UTF-16.
    const std::wstring path = L"C:\\CAD\\図面\\Ⅻ\\\U0001F600\\bricscad.exe";
    SimHostConfig config;
    config.fullName = path;
    const auto host = StartSimHostWithRetry(folder_.Path(), config);

    ASSERT_NE(tool_.Start(), nullptr);
    // Registration by Enter stores the host's fullName, the path above, as AppFullName.
    ASSERT_TRUE(tool_.WaitForFocus(L" 登録"));
    KeyTap(VK_RETURN);
    const HWND box = tool_.WaitForToolBox();
    ASSERT_NE(box, nullptr);
    const auto shown = ToolProcess::ReadToolBox(box);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->text, path + L"\nを登録しました．");
    ASSERT_TRUE(ToolProcess::PressEnterIn(box));
    // The new position, the path and two flipped switches make this close differ from a default
    // one.
    SetWindowPos(tool_.Window(), nullptr, 123, 77, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Toggle(L"Shift");
    Toggle(L"IME");
    ASSERT_EQ(tool_.Close(), std::optional<DWORD>(0));
    const Lines expected{L"[DAZUZ]", L"Left=123", L"Top=77", L"AppFullName=" + path,
                         L"Shift=0", L"Ctrl=1",   L"IME=0",  L"OFF=1"};
    EXPECT_EQ(tool_.SettingsLines(), expected);

    ASSERT_NE(tool_.Start(), nullptr);
    EXPECT_EQ(TopLeft(tool_.Bounds()), Position(123, 77));
    EXPECT_FALSE(tool_.IsChecked(L"Shift"));
    EXPECT_TRUE(tool_.IsChecked(L"Ctrl"));
    EXPECT_FALSE(tool_.IsChecked(L"IME"));
    EXPECT_TRUE(tool_.IsChecked(L"OFF"));
    ASSERT_EQ(tool_.Close(), std::optional<DWORD>(0));
    // A second close with nothing changed must write the same lines, so the path survives both
    // reading and writing.
    EXPECT_EQ(tool_.SettingsLines(), expected) << "read back as written";
}

// At log-off the system may end the process as soon as WM_ENDSESSION has been answered: by then
// the settings must be in the file.
TEST_F(SettingsTest, LogOffWritesTheSettingsBeforeEndSessionIsAnswered) {
    ASSERT_NE(tool_.Start(), nullptr);
    SetWindowPos(tool_.Window(), nullptr, 123, 77, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Toggle(L"Ctrl");
    // The handle lets the test end the tool right after WM_ENDSESSION, as the system may, and then
    // wait for it.
    const vosktel::win32::UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, tool_.ProcessId()));
    ASSERT_TRUE(process);

    DWORD_PTR answer = 0;
    ASSERT_NE(SendMessageTimeoutW(tool_.Window(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_NORMAL, 5000, &answer),
              0);
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE)) << "the log-off is not refused";
    ASSERT_NE(SendMessageTimeoutW(tool_.Window(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_NORMAL, 10000, &answer),
              0);
    // The forced end gives exit code 1, and nothing after WM_ENDSESSION gets to run, so the file
    // must already hold the new values.
    TerminateProcess(process.get(), 1);
    ASSERT_EQ(WaitForSingleObject(process.get(), 10000), WAIT_OBJECT_0);

    // Ctrl=0 and the moved position can only come from a write made while the end-session messages
    // were handled.
    const Lines expected{L"[DAZUZ]", L"Left=123", L"Top=77", L"AppFullName=",
                         L"Shift=1", L"Ctrl=0",   L"IME=1",  L"OFF=1"};
    EXPECT_EQ(tool_.SettingsLines(), expected);
}

}  // namespace
}  // namespace e2e
