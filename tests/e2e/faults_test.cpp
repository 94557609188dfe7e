// Faults the real program meets: beside the simulated host, the host killed while a command waits
// for the user, the host refusing or failing a call at each step of every command and of the tap,
// and a host that answers slowly; and a settings file that cannot be read or written as it should.
#include <windows.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "harness/HeldKeys.h"
#include "harness/HostAndToolSession.h"
#include "harness/PlainWindow.h"
#include "harness/StandInHost.h"
#include "harness/TempFolder.h"
#include "harness/ToolProcess.h"
#include "harness/ToolWatch.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"
#include "platform/win32/Unique.h"

namespace e2e {
namespace {

// RPC_E_CALL_REJECTED as Invoke's result, and a failure raised as an automation exception.
constexpr wchar_t Rejected[] = L"0x80010001";
constexpr wchar_t Raised[] = L"0x80004005 図面が開かれていません";

std::wstring Command(const wchar_t* verb, const wchar_t* member, const wchar_t* failure = nullptr) {
    std::wstring text = std::wstring(verb) + L" " + member;
    return failure != nullptr ? text + L" " + failure : text;
}

std::wstring FailLine(const wchar_t* member) { return std::wstring(L"fail ") + member + L" "; }

SimHostConfig PlanDrawing(const std::filesystem::path& folder) {
    SimHostConfig config;
    config.drawings = {{L"plan.dwg", (folder / L"plan.dwg").wstring(), 3}};
    return config;
}

SimHostConfig ThreeDrawings(const std::filesystem::path& folder) {
    SimHostConfig config;
    config.drawings.clear();
    for (const wchar_t* name : {L"b.dwg", L"A.dwg", L"c.dwg"})
        config.drawings.push_back({name, (folder / name).wstring(), 2});
    return config;
}

std::filesystem::path WblockTarget(const HostAndToolSession& session) { return session.Folder() / L"plan_wblock1.dwg"; }

// Nothing more of the command is on the screen, and it showed no message on its way out.
void ExpectEndedSilently(const HostAndToolSession& session) {
    ASSERT_TRUE(session.WaitUntilCommandEnds(15s)) << "the command did not end";
    PumpFor(500ms);
    EXPECT_TRUE(session.Boxes().empty()) << "a message box or dialog showed";
    EXPECT_TRUE(IsWindowEnabled(session.Tool().Window()));
}

// Once the user has chosen the file, a refused export ends in one message naming the file.
void ExpectNotWrittenReported(const HostAndToolSession& session) {
    const HWND box = session.Tool().WaitForToolBox();
    ASSERT_NE(box, nullptr) << "the file not written is reported";
    const auto shown = ToolProcess::ReadToolBox(box);
    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->text.starts_with(L"plan_wblock1.dwg を書き出せませんでした.\n"))
        << testing::PrintToString(shown->text);
    ASSERT_TRUE(ToolProcess::PressEnterIn(box));
    ASSERT_TRUE(session.WaitUntilCommandEnds(15s)) << "the command did not end";
    EXPECT_TRUE(session.Boxes().empty());
    EXPECT_TRUE(IsWindowEnabled(session.Tool().Window()));
}

// The host failed the step after the mark, and the command ended without a word.
void ExpectFailedSilently(const HostAndToolSession& session, std::size_t mark, const wchar_t* member) {
    ASSERT_TRUE(session.WaitForLineSince(mark, FailLine(member)));
    ExpectEndedSilently(session);
}

// "WBLOCK" with the proposed name taken in the save dialog.
void ExportThroughTheDialog(const HostAndToolSession& session) {
    const HWND dialog = session.OpenSaveDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(HostAndToolSession::AcceptSaveDialog(dialog));
}

// The next "WBLOCK" reaches the host's Wblock, and the command ends.
void ExpectTheNextExportWrites(const HostAndToolSession& session) {
    const auto mark = session.Mark();
    ASSERT_NO_FATAL_FAILURE(ExportThroughTheDialog(session));
    EXPECT_TRUE(session.WaitForLineSince(mark, L"wblock ", 10s)) << "the next export writes";
    ASSERT_TRUE(session.WaitUntilCommandEnds());
}

// The next "LIST" shows its popup, Down in it activates "c.dwg" of ThreeDrawings, and the command ends.
void ExpectTheNextListSwitches(const HostAndToolSession& session) {
    const auto mark = session.Mark();
    const HWND popup = session.OpenList();
    ASSERT_NE(popup, nullptr) << "the next LIST shows its popup";
    ASSERT_TRUE(HostAndToolSession::KeysTo(popup, {VK_DOWN}));
    EXPECT_TRUE(session.WaitForLineSince(mark, L"current c.dwg"));
    ASSERT_TRUE(session.WaitUntilCommandEnds());
}

// The run ends normally and the end-of-run write took place: the file started without "Shift".
void ExpectNormalEndWithSettingsWritten(const ToolProcess& tool, std::optional<DWORD> exitCode) {
    EXPECT_EQ(exitCode, std::optional<DWORD>(0));
    EXPECT_EQ(tool.SettingsValue(L"Shift"), L"1");
    EXPECT_EQ(tool.SettingsValue(L"Left"), std::to_wstring(ToolPlace.x));
}

class FaultsTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_TRUE(KeysStillDown().empty()) << "a key stayed down at the end of the test"; }

    KeyRelease release_;
};

struct FailingStep {
    const char* name;
    const wchar_t* member;
    const wchar_t* failure;
};

TEST_F(FaultsTest, RegistrationFailingAtEachStepStaysSilentAndTheNextOneWorks) {
    // FullName without a folder and HWND 0 send registration on to the support folders.
    HostAndToolSession session([](const std::filesystem::path&) {
        SimHostConfig config;
        config.fullName = L"bricscad.exe";
        config.hwnd = L"0";
        return config;
    });
    const FailingStep rows[] = {
        {"FullName rejected", L"Application.FullName", Rejected},
        {"HWND rejected", L"Application.HWND", Rejected},
        {"ActiveDocument raising", L"Application.ActiveDocument", Raised},
        {"GetVariable rejected", L"Document.GetVariable", Rejected},
    };
    for (const FailingStep& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(session.Host().Send(Command(L"fail", row.member, row.failure)));
        const auto mark = session.Mark();
        ASSERT_TRUE(session.Press(RegisterCaption));
        ASSERT_NO_FATAL_FAILURE(ExpectFailedSilently(session, mark, row.member));

        ASSERT_TRUE(session.Host().Send(Command(L"pass", row.member)));
        ASSERT_TRUE(session.Press(RegisterCaption));
        const HWND box = session.Tool().WaitForToolBox();
        ASSERT_NE(box, nullptr) << "the next registration shows its message";
        ASSERT_TRUE(ToolProcess::PressEnterIn(box));
        ASSERT_TRUE(session.WaitUntilCommandEnds());
    }
    EXPECT_TRUE(session.LampIs(LampLime)) << "the poll cycle goes on";
    EXPECT_EQ(session.Tool().Close(), std::optional<DWORD>(0));
    EXPECT_EQ(session.Tool().SettingsValue(L"AppFullName"),
              L"C:\\Program Files\\Bricsys\\BricsCAD V24 en_US\\bricscad.exe");
}

TEST_F(FaultsTest, WblockFailingAtEachStepWritesNothingAndTheNextOneWrites) {
    struct Row {
        FailingStep step;
        bool dialogShows;
    };
    HostAndToolSession session(PlanDrawing);
    const Row rows[] = {
        {{"ActiveDocument raising", L"Application.ActiveDocument", Raised}, false},
        {{"FullName rejected", L"Document.FullName", Rejected}, false},
        {{"ActiveSelectionSet rejected", L"Document.ActiveSelectionSet", Rejected}, true},
        {{"Select rejected", L"SelectionSet.Select", Rejected}, true},
        {{"Count raising", L"SelectionSet.Count", Raised}, true},
        {{"Wblock rejected", L"Document.Wblock", Rejected}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step.name);
        ASSERT_TRUE(session.Host().Send(Command(L"fail", row.step.member, row.step.failure)));
        const auto mark = session.Mark();
        if (row.dialogShows) {
            ASSERT_NO_FATAL_FAILURE(ExportThroughTheDialog(session));
        } else {
            ASSERT_TRUE(session.Press(WblockCaption));
        }
        if (row.dialogShows) {
            ASSERT_TRUE(session.WaitForLineSince(mark, FailLine(row.step.member)));
            ASSERT_NO_FATAL_FAILURE(ExpectNotWrittenReported(session));
        } else {
            ASSERT_NO_FATAL_FAILURE(ExpectFailedSilently(session, mark, row.step.member));
        }
        EXPECT_EQ(session.CountSince(mark, L"wblock "), 0u);
        EXPECT_FALSE(std::filesystem::exists(WblockTarget(session)));

        ASSERT_TRUE(session.Host().Send(Command(L"pass", row.step.member)));
        ASSERT_NO_FATAL_FAILURE(ExpectTheNextExportWrites(session));
        std::filesystem::remove(WblockTarget(session));
    }
    EXPECT_TRUE(session.LampIs(LampLime));
}

TEST_F(FaultsTest, ListFailingAtEachStepActivatesNothingAndTheNextOneSwitches) {
    enum class When { BeforeShowing, AfterTheChoice, ToldWhileShowing };
    struct Row {
        FailingStep step;
        When when;
    };
    HostAndToolSession session(ThreeDrawings);
    const Row rows[] = {
        {{"HWND rejected", L"Application.HWND", Rejected}, When::BeforeShowing},
        {{"ActiveDocument raising", L"Application.ActiveDocument", Raised}, When::BeforeShowing},
        {{"Documents rejected", L"Application.Documents", Rejected}, When::BeforeShowing},
        {{"Count rejected", L"Documents.Count", Rejected}, When::BeforeShowing},
        {{"Item rejected while filling", L"Documents.Item", Rejected}, When::BeforeShowing},
        {{"Activate rejected", L"Document.Activate", Rejected}, When::AfterTheChoice},
        {{"Item raising after the choice, the drawing closed meanwhile", L"Documents.Item", Raised},
         When::ToldWhileShowing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.step.name);
        const auto mark = session.Mark();
        const auto fail = Command(L"fail", row.step.member, row.step.failure);
        if (row.when != When::ToldWhileShowing) {
            ASSERT_TRUE(session.Host().Send(fail));
        }
        if (row.when == When::BeforeShowing) {
            ASSERT_TRUE(session.Press(ListCaption));
        } else {
            const HWND popup = session.OpenList();
            ASSERT_NE(popup, nullptr);
            if (row.when == When::ToldWhileShowing) {
                ASSERT_TRUE(session.Host().Send(fail));
            }
            ASSERT_TRUE(HostAndToolSession::KeysTo(popup, {VK_DOWN}));
        }
        ASSERT_NO_FATAL_FAILURE(ExpectFailedSilently(session, mark, row.step.member));
        EXPECT_EQ(session.WaitForVisible(ListPopupClass, 0ms), nullptr);
        EXPECT_EQ(session.CountSince(mark, L"current "), 0u);

        ASSERT_TRUE(session.Host().Send(Command(L"pass", row.step.member)));
        ASSERT_NO_FATAL_FAILURE(ExpectTheNextListSwitches(session));
        ASSERT_TRUE(session.Host().Send(L"current 0"));
    }
    EXPECT_TRUE(session.LampIs(LampLime));
}

TEST_F(FaultsTest, TapCheckFailingSendsNoKeyAndTheNextTapWorks) {
    HostAndToolSession session([](const std::filesystem::path&) {
        SimHostConfig config;
        config.quiescent = false;
        return config;
    });
    const FailingStep rows[] = {
        {"GetAcadState rejected", L"Application.GetAcadState", Rejected},
        {"IsQuiescent raising", L"AcadState.IsQuiescent", Raised},
    };
    for (const FailingStep& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(session.Host().Send(Command(L"fail", row.member, row.failure)));
        const auto mark = session.Mark();
        ASSERT_TRUE(session.TapAtHost(VK_SHIFT));
        ASSERT_TRUE(session.WaitForLineSince(mark, FailLine(row.member), 3s));
        PumpFor(1s);
        EXPECT_EQ(session.CountSince(mark, HostKeyLine(L"WM_KEYDOWN", VK_F8)), 0u);
        EXPECT_TRUE(session.Boxes().empty());

        ASSERT_TRUE(session.Host().Send(Command(L"pass", row.member)));
        const auto goodMark = session.Mark();
        ASSERT_TRUE(session.TapAtHost(VK_SHIFT));
        EXPECT_TRUE(session.WaitForLineSince(goodMark, HostKeyLine(L"WM_KEYUP", VK_F8), 3s)) << "the next tap sends F8";
        PumpFor(500ms);
        EXPECT_EQ(session.CountSince(goodMark, HostKeyLine(L"WM_KEYDOWN", VK_F8)), 1u);
    }
}

// The host's process killed while the command waits for the user: the poll cycle goes on in the
// modal loop, so the lamp turns gray or, with "OFF" on, the tool ends itself; otherwise the user
// ends the popup or dialog, the command ends silently, and a new host is served again.
TEST_F(FaultsTest, HostKilledWhileACommandWaitsForTheUser) {
    enum class Waiting { ListPopup, SaveDialog };
    struct Row {
        const char* name;
        Waiting waiting;
        bool off;
    };
    const Row rows[] = {
        {"LIST popup, OFF on", Waiting::ListPopup, true},
        {"LIST popup, OFF off", Waiting::ListPopup, false},
        {"save dialog, OFF on", Waiting::SaveDialog, true},
        {"save dialog, OFF off", Waiting::SaveDialog, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto config = row.waiting == Waiting::ListPopup ? ThreeDrawings : PlanDrawing;
        HostAndToolSession session(config, {row.off ? L"OFF=1" : L"OFF=0"});
        const HWND waiting = row.waiting == Waiting::ListPopup ? session.OpenList() : session.OpenSaveDialog();
        ASSERT_NE(waiting, nullptr);
        ASSERT_TRUE(TerminateProcess(session.Host().Process().Handle(), 1));
        ASSERT_TRUE(session.Host().Process().WaitForExit(5s));

        if (row.off) {
            ExpectNormalEndWithSettingsWritten(session.Tool(), session.Tool().WaitForExit(15s));
            continue;
        }
        EXPECT_TRUE(session.LampIs(LampGray)) << "the lamp follows the host while the command waits";
        if (row.waiting == Waiting::ListPopup) {
            ASSERT_TRUE(HostAndToolSession::KeysTo(waiting, {VK_DOWN}));
            ExpectEndedSilently(session);
        } else {
            ASSERT_TRUE(HostAndToolSession::AcceptSaveDialog(waiting));
            ExpectNotWrittenReported(session);
        }
        EXPECT_FALSE(std::filesystem::exists(WblockTarget(session)));

        session.StartHost(config);
        ASSERT_TRUE(session.LampIs(LampLime));
        if (row.waiting == Waiting::ListPopup) {
            ASSERT_NO_FATAL_FAILURE(ExpectTheNextListSwitches(session));
        } else {
            ASSERT_NO_FATAL_FAILURE(ExpectTheNextExportWrites(session));
        }
        ExpectNormalEndWithSettingsWritten(session.Tool(), session.Tool().Close());
    }
}

// A tap in another application with no host main window asks the host, which takes 2 s to answer
// IsQuiescent. Right after the question this process makes a window of the host's main window
// class: the first cycle to look sees it and turns the lamp lime. That cycle must not run while
// the slow one waits, and must start no sooner than 200 ms after it ended.
TEST_F(FaultsTest, SlowAnswerDelaysTheNextCycleWithoutOverlap) {
    constexpr long long Slow = 2000, Interval = 200;
    HostAndToolSession session(
        [](const std::filesystem::path&) {
            SimHostConfig config;
            config.createWindow = false;
            config.quiescent = false;
            config.extraLines = {L"slow = AcadState.IsQuiescent " + std::to_wstring(Slow)};
            return config;
        },
        {L"OFF=0", L"IME=0"});
    const PlainWindow front(L"FaultsTestFront", {40, 40, 440, 340});
    SetForegroundWindow(front.Handle());
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == front.Handle(); }, 5s));

    const auto mark = session.Mark();
    HoldKey(VK_SHIFT);
    ASSERT_TRUE(session.WaitForLineSince(mark, L"call AcadState.IsQuiescent", 3s));
    const StandInHost hostLookAlike({40, 40, 440, 340}, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(hostLookAlike.Handle(), nullptr);
    long long asked = -1;
    for (const auto& line : session.Host().LinesContaining(L"call AcadState.IsQuiescent")) asked = LogTime(line);
    ASSERT_GT(asked, 0) << "the host's log lines carry their time";
    ASSERT_LT(MillisecondsNow() - asked, Slow) << "the window came too late to tell";

    WaitUntil([&] { return LampOnScreen(session.Tool().Window()) == LampLime; }, 10s, 5ms);
    const long long lime = MillisecondsNow();
    ASSERT_EQ(LampOnScreen(session.Tool().Window()), LampLime) << "polling goes on after the slow answer";
    std::printf("IsQuiescent asked at %lld, lamp lime at %lld: %lld ms later\n", asked, lime, lime - asked);
    // A few milliseconds of slack for the timer clock's granularity.
    EXPECT_GE(lime - asked, Slow + Interval - 10);
}

using Position = std::pair<LONG, LONG>;
using Lines = std::vector<std::wstring>;

Position TopLeft(const RECT& r) { return {r.left, r.top}; }

Position CentredOnPrimaryScreen(const RECT& bounds) {
    return {(GetSystemMetrics(SM_CXSCREEN) - (bounds.right - bounds.left)) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - (bounds.bottom - bounds.top)) / 2};
}

bool HasLinesInARow(const Lines& lines, const Lines& wanted) {
    return std::search(lines.begin(), lines.end(), wanted.begin(), wanted.end()) != lines.end();
}

// Bytes of no text encoding, NULs and line ends among them, the same on every run.
std::string Noise(std::size_t size) {
    std::string bytes(size, '\0');
    unsigned state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

std::string Utf16(const std::wstring& text) {
    std::string bytes;
    for (wchar_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>((c >> 8) & 0xFF);
    }
    return bytes;
}

constexpr std::size_t OtherKeys = 25000;

std::string MegabyteOfOtherKeys() {
    std::string text = "[Other]\r\n";
    for (std::size_t i = 0; i < OtherKeys; ++i)
        text += "Key" + std::to_string(i) + "=a value that only another program reads\r\n";
    return text + "[DAZUZ]\r\nLeft=10\r\nTop=20\r\nCtrl=0\r\n";
}

const std::wstring LongPath = L"C:\\" + std::wstring(1000000, L'x');

// The tool starts with the defaults for what it cannot read and the values it can, does not hang,
// and its end-of-run write keeps what the file holds beside its own keys.
TEST(SettingsFileFaultsTest, UnreadableContentGivesDefaultsAndTheRestSurvives) {
    struct Row {
        const char* name;
        std::string bytes;
        std::optional<Position> position;  // none: centred
        bool ctrl;
        std::function<void(const ToolProcess&)> survives;
    };
    const auto keepSection = [](const ToolProcess& tool) {
        EXPECT_TRUE(HasLinesInARow(tool.SettingsLines(), {L"[Keep]", L"K=V"}));
    };
    const Row rows[] = {
        {"garbage lines",
         "garbage ]] [[ "
         "==\r\nLeft=50\r\n[DAZUZ]\r\nLeft=abc\r\nTop=\x01\x02\x7f\r\n==\r\nIME\r\nCtrl=0\r\n[Keep]\r\nK=V\r\n",
         std::nullopt, false, keepSection},
        {"binary bytes before the sections", Noise(4096) + "\r\n[DAZUZ]\r\nCtrl=0\r\n[Keep]\r\nK=V\r\n", std::nullopt,
         false, keepSection},
        {"UTF-16 with NULs, lone surrogates and an odd last byte",
         "\xFF\xFE" + Utf16(L"[DAZUZ]\r\nLeft=\xD800\xFFFF\r\nCtrl=0\r\n") + Utf16(std::wstring(L"\0\xDC00x\0", 4)) +
             Utf16(L"\r\n[Keep]\r\nK=V\r\n") + "\x41",
         std::nullopt, false, keepSection},
        {"a megabyte of another program's keys", MegabyteOfOtherKeys(), Position{10, 20}, false,
         [](const ToolProcess& tool) {
             const auto lines = tool.SettingsLines();
             EXPECT_EQ(
                 static_cast<std::size_t>(std::count_if(
                     lines.begin(), lines.end(), [](const std::wstring& line) { return line.starts_with(L"Key"); })),
                 OtherKeys);
             EXPECT_TRUE(HasLinesInARow(lines, {L"[Other]", L"Key0=a value that only another program reads"}));
         }},
        {"a path a megabyte long",
         "[DAZUZ]\r\nAppFullName=" + std::string(LongPath.begin(), LongPath.end()) + "\r\nCtrl=0\r\n[Keep]\r\nK=V\r\n",
         std::nullopt, false,
         [&](const ToolProcess& tool) {
             EXPECT_EQ(tool.SettingsValue(L"AppFullName"), LongPath.substr(0, 2047)) << "read and written back cut";
             EXPECT_TRUE(HasLinesInARow(tool.SettingsLines(), {L"[Keep]", L"K=V"}));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        ToolProcess tool(folder.Path());
        std::ofstream(tool.SettingsPath(), std::ios::binary) << row.bytes;
        ASSERT_NE(tool.Start(), nullptr);
        const RECT bounds = tool.Bounds();
        EXPECT_EQ(TopLeft(bounds), row.position.value_or(CentredOnPrimaryScreen(bounds)));
        EXPECT_TRUE(tool.IsChecked(L"Shift"));
        EXPECT_EQ(tool.IsChecked(L"Ctrl"), row.ctrl);
        EXPECT_TRUE(tool.IsChecked(L"IME"));
        EXPECT_TRUE(tool.IsChecked(L"OFF"));
        ASSERT_EQ(tool.Close(), std::optional<DWORD>(0));
        EXPECT_EQ(tool.SettingsValue(L"Ctrl"), row.ctrl ? L"1" : L"0");
        EXPECT_EQ(tool.SettingsValue(L"Left"), std::to_wstring(bounds.left));
        row.survives(tool);
    }
}

// The error report of a refused end-of-run write: one box naming the file, which stays until
// answered; then the run ends with code 0.
void ExpectOneRefusalBoxThenExitZero(const ToolProcess& tool) {
    const HWND box = tool.WaitForErrorReport();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ToolProcess::ReadErrorReport(box),
              ExpectedErrorReport(tool.SettingsPath().wstring() + L" に書き込めません."));
    PumpFor(600ms);
    ASSERT_TRUE(IsWindowVisible(box)) << "the box waits for the user";
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntil([box] { return !IsWindow(box); }, 5s));
    EXPECT_EQ(tool.WaitForErrorReport(1s), nullptr) << "one box only";
    EXPECT_EQ(tool.WaitForExit(10s), std::optional<DWORD>(0));
}

// A folder where the settings file belongs: nothing to read, nothing can be written, and the
// folder keeps what it holds. (A folder that cannot be written to cannot be made under Wine when
// running as root, which may write anywhere.)
TEST(SettingsFileFaultsTest, FolderInPlaceOfTheFileGivesDefaultsAndOneBox) {
    TempFolder folder;
    ToolProcess tool(folder.Path());
    std::filesystem::create_directory(tool.SettingsPath());
    std::ofstream(tool.SettingsPath() / L"keep.txt") << "kept";
    ASSERT_NE(tool.Start(), nullptr);
    const RECT bounds = tool.Bounds();
    EXPECT_EQ(TopLeft(bounds), CentredOnPrimaryScreen(bounds));
    for (const wchar_t* name : {L"Shift", L"Ctrl", L"IME", L"OFF"}) EXPECT_TRUE(tool.IsChecked(name));
    PostMessageW(tool.Window(), WM_CLOSE, 0, 0);
    ExpectOneRefusalBoxThenExitZero(tool);
    EXPECT_TRUE(std::filesystem::is_directory(tool.SettingsPath()));
    EXPECT_TRUE(std::filesystem::exists(tool.SettingsPath() / L"keep.txt"));
}

// The poll cycle closes the tool as the host goes, with the file locked by another program: the
// timer still runs while the error box of the teardown waits, and must not take the box away.
TEST(SettingsFileFaultsTest, FileLockedWhenTheToolClosesItselfGivesOneBoxAndLosesNothing) {
    HostAndToolSession session([](const std::filesystem::path&) { return SimHostConfig{}; }, {L"Ctrl=0"});
    ToolProcess& tool = session.Tool();
    const std::string before = tool.SettingsBytes();
    {
        const vosktel::win32::UniqueFile lock(CreateFileW(tool.SettingsPath().c_str(), GENERIC_READ, 0, nullptr,
                                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        ASSERT_TRUE(lock);
        ASSERT_TRUE(session.Host().Send(L"closemain"));
        ExpectOneRefusalBoxThenExitZero(tool);
    }
    EXPECT_EQ(tool.SettingsBytes(), before) << "nothing was written";
}

}  // namespace
}  // namespace e2e
