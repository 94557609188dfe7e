/*
 * Tests the tool window form app::VosktelFrom and host::Launcher against fake::FakePlatform, whose
 * fakes log every call. ToolWindowDesk builds the form on those fakes and stores settings in the
 * fake profile under the DAZUZ section; FormCreate runs the settings pass that reads them and
 * FormDestroy writes them back. Tests filter the log by prefix with Calls and compare the result,
 * covering start-up launching, switch clicks that front the host, registration from the menu, the
 * act button, timer ticks, and which handler each control runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ToolWindowHandlers.h"
#include "app/VosktelFrom.h"
#include "host/Launcher.h"
#include "platform/fake/FakePlatform.h"

namespace vosktel {
namespace {

using fake::HandleText;
using Lines = std::vector<std::string>;

// The settings file every Store writes into and every check reads back.
const std::wstring SettingsPath = L"C:\\Tools\\Vosktel,ini";
const std::wstring HostExe = L"C:\\CAD\\BricsCAD V24\\bricscad.exe";
// Message the act button shows when it can neither front nor start the host.
const std::wstring NotRegistered =
    L"BricsCAD が登録されていません、\nBricsCAD が起動中に[登録]ボタンをクリックして下さい．";

struct ToolWindowDesk {
    fake::FakePlatform fakes;
    app::VosktelFrom form{fakes.platform, fakes.view, fakes.popup};

    void Store(const std::wstring& key, const std::wstring& value) {
        fakes.profile.Set(SettingsPath, L"DAZUZ", key, value);
    }
    // Loads AppFullName through the settings pass, then forgets what the pass did.
    void Register(const std::wstring& path) {
        Store(L"AppFullName", path);
        form.FormCreate();
        fakes.log.Clear();
    }
    // Adds a top-level window of the class that start-up searches for with FindTopLevel, so the
    // host counts as running.
    platform::WindowHandle StartHostWindow() { return fakes.windows.AddTopLevel(L"BricscadMainWindow", L"BricsCAD"); }
    // Keeps log lines starting with any of the prefixes, in log order; a line matching two
    // prefixes is kept twice.
    Lines Calls(std::initializer_list<std::string_view> prefixes) const {
        Lines lines;
        for (const auto& line : fakes.log.Lines())
            for (auto prefix : prefixes)
                if (line.starts_with(prefix)) lines.push_back(line);
        return lines;
    }
};

struct ToolWindowTest : testing::Test, ToolWindowDesk {};

// With a host window present, start-up neither checks the file nor asks the shell.
TEST_F(ToolWindowTest, StartUpWithAHostWindowLaunchesNothing) {
    StartHostWindow();
    Store(L"AppFullName", HostExe);
    fakes.files.existing.insert(HostExe);
    form.FormCreate();
    EXPECT_EQ(Calls({"files.", "shell."}), Lines{});
}

// Order of start-up: the OFF setting is read, the host window is searched for, then the stored
// file is checked and opened.
TEST_F(ToolWindowTest, StartUpWithoutAHostStartsTheRegisteredFile) {
    Store(L"AppFullName", HostExe);
    fakes.files.existing.insert(HostExe);
    form.FormCreate();
    EXPECT_EQ(Calls({"profile.Read(DAZUZ, OFF)", "windows.FindTopLevel", "files.", "shell."}),
              (Lines{
                  "profile.Read(DAZUZ, OFF)",
                  "windows.FindTopLevel(BricscadMainWindow)",
                  "files.FileExists(C:\\CAD\\BricsCAD V24\\bricscad.exe)",
                  "shell.Open(0x100, C:\\CAD\\BricsCAD V24\\bricscad.exe)",
              }));
    EXPECT_EQ(form.AppFullName(), HostExe);
}

// A missing file stops at FileExists: no shell call and no dialog.
TEST_F(ToolWindowTest, StartUpWithAMissingFileStaysSilent) {
    Store(L"AppFullName", HostExe);
    form.FormCreate();
    EXPECT_EQ(Calls({"files.", "shell.", "dialogs."}),
              (Lines{"files.FileExists(C:\\CAD\\BricsCAD V24\\bricscad.exe)"}));
}

// Each switch stored as 0 is set off and followed by one SetForeground to the host; the unstored
// Ctrl and IME come on and front nothing.
TEST_F(ToolWindowTest, SwitchesStoredOffHandTheForegroundToTheHostDuringStartUp) {
    const auto host = StartHostWindow();
    Store(L"Shift", L"0");
    Store(L"OFF", L"0");
    form.FormCreate();
    const auto front = "windows.SetForeground(" + HandleText(host) + ")";
    EXPECT_EQ(Calls({"view.SetOn", "windows.SetForeground"}), (Lines{
                                                                  "view.SetOn(Shift, off)",
                                                                  front,
                                                                  "view.SetOn(Ctrl, on)",
                                                                  "view.SetOn(IME, on)",
                                                                  "view.SetOn(OFF, off)",
                                                                  front,
                                                              }));
}

// With no host window the click still calls SetForeground, passing 0.
TEST_F(ToolWindowTest, SwitchClickFrontsTheHostOrNothing) {
    form.CheckBoxClick();
    const auto host = StartHostWindow();
    form.CheckBoxClick();
    EXPECT_EQ(Calls({"windows.SetForeground"}),
              (Lines{"windows.SetForeground(0)", "windows.SetForeground(" + HandleText(host) + ")"}));
    EXPECT_EQ(fakes.windows.CurrentForeground(), host);
}

// The refused write inside FormDestroy reaches the user only through RunHandler, as one error
// dialog naming the file.
TEST_F(ToolWindowTest, RefusedSettingsWriteIsReportedByTheHandlerRunner) {
    form.FormCreate();
    fakes.profile.MakeUnwritable(SettingsPath);
    form.RunHandler(&app::VosktelFrom::FormDestroy);
    EXPECT_EQ(fakes.dialogs.errors, (std::vector<std::wstring>{L"C:\\Tools\\Vosktel,ini に書き込めません"}));
}

// A start-up that fails before the creation handler still tears the window down: the user's
// file must come out of it as it went in.
TEST_F(ToolWindowTest, TeardownWritesTheFileOnlyAfterTheSettingsPass) {
    Store(L"AppFullName", HostExe);
    Store(L"Shift", L"0");
    Store(L"IME", L"0");

    // Before the settings pass, teardown writes nothing, so not even a default key such as Left
    // appears.
    form.FormDestroy();
    EXPECT_EQ(fakes.log.Count("profile.Write"), 0u);
    EXPECT_EQ(fakes.profile.Get(SettingsPath, L"DAZUZ", L"Left"), std::nullopt);

    form.FormCreate();
    form.FormDestroy();
    // After the settings pass, teardown writes seven keys and keeps the stored values.
    EXPECT_EQ(fakes.log.Count("profile.Write"), 7u);
    EXPECT_EQ(fakes.profile.Get(SettingsPath, L"DAZUZ", L"AppFullName"), HostExe);
    EXPECT_EQ(fakes.profile.Get(SettingsPath, L"DAZUZ", L"Shift"), L"0");
    EXPECT_EQ(fakes.profile.Get(SettingsPath, L"DAZUZ", L"IME"), L"0");
}

// With no class registered, menu registration fails before any SetForeground, and RunHandler shows
// the error code in hex.
TEST_F(ToolWindowTest, UnregisteredHostClassNameFromTheMenuIsReported) {
    fakes.automation.registered.clear();
    form.RunHandler(&app::VosktelFrom::N2Click);
    EXPECT_EQ(fakes.dialogs.errors, (std::vector<std::wstring>{L"OLE エラー 800401f3"}));
    EXPECT_EQ(fakes.log.Count("windows.SetForeground"), 0u);
}

// The path comes from the active application's FullName, shows in the path caption and reaches the
// settings file on FormDestroy; the application object must be released.
TEST_F(ToolWindowTest, MenuRegistrationStoresThePathAndShowsIt) {
    form.FormCreate();
    auto application = std::make_shared<fake::FakeObject>("app", fakes.log);
    application->Returns(L"FullName", HostExe);
    fakes.automation.active = application;
    form.N2Click();
    EXPECT_EQ(form.AppFullName(), HostExe);
    EXPECT_EQ(fakes.view.pathCaption, HostExe);
    EXPECT_EQ(application->LiveReferences(), 0);

    form.FormDestroy();
    EXPECT_EQ(fakes.profile.Get(SettingsPath, L"DAZUZ", L"AppFullName"), HostExe);
}

// Which host window each act row starts with; Minimised marks it iconic.
enum class HostWindow { None, Normal, Minimised };

struct ActRow {
    const char* name;
    HostWindow window;
    std::wstring registered;
    bool fileExists;
    Lines calls;  // with "<host>" for the host window's handle
    std::vector<std::wstring> messages;
};

// With a host window it is restored if iconic and then fronted, whatever is registered; without
// one the registered path is checked with FileExists and opened if present, otherwise the message
// is shown, and a folder path fails FileExists like a missing file.
const ActRow actRows[] = {
    {"minimised host is restored, then fronted",
     HostWindow::Minimised,
     L"",
     false,
     {"windows.IsIconic(<host>)", "windows.OpenIcon(<host>)", "windows.SetForeground(<host>)"},
     {}},
    {"host in view is only fronted",
     HostWindow::Normal,
     HostExe,
     true,
     {"windows.IsIconic(<host>)", "windows.SetForeground(<host>)"},
     {}},
    {"nothing registered", HostWindow::None, L"", false, {"files.FileExists()"}, {NotRegistered}},
    {"registered folder", HostWindow::None, L"C:\\CAD", false, {"files.FileExists(C:\\CAD)"}, {NotRegistered}},
    {"registered file gone",
     HostWindow::None,
     HostExe,
     false,
     {"files.FileExists(C:\\CAD\\BricsCAD V24\\bricscad.exe)"},
     {NotRegistered}},
    {"registered file present",
     HostWindow::None,
     HostExe,
     true,
     {"files.FileExists(C:\\CAD\\BricsCAD V24\\bricscad.exe)",
      "shell.Open(0x100, C:\\CAD\\BricsCAD V24\\bricscad.exe)"},
     {}},
};

// Puts the handle text in place of the first "<host>"; each row line holds at most one.
std::string WithHandle(std::string line, platform::WindowHandle host) {
    if (auto at = line.find("<host>"); at != std::string::npos) line.replace(at, 6, HandleText(host));
    return line;
}

TEST(ToolWindow, ActFrontsTheHostOrStartsIt) {
    for (const auto& row : actRows) {
        SCOPED_TRACE(row.name);
        ToolWindowDesk desk;
        // Register runs FormCreate and clears the log, so only Button2Click's calls remain.
        desk.Register(row.registered);
        if (row.fileExists) desk.fakes.files.existing.insert(row.registered);
        platform::WindowHandle host = 0;
        if (row.window != HostWindow::None) host = desk.StartHostWindow();
        if (row.window == HostWindow::Minimised) desk.fakes.windows.Get(host).iconic = true;

        desk.form.Button2Click();

        Lines expected;
        for (const auto& line : row.calls) expected.push_back(WithHandle(line, host));
        EXPECT_EQ(desk.Calls({"windows.IsIconic", "windows.OpenIcon", "windows.SetForeground", "files.", "shell."}),
                  expected);
        EXPECT_EQ(desk.fakes.dialogs.messages, row.messages);
    }
}

// No launch is remembered: each act without a host window asks the shell again.
TEST_F(ToolWindowTest, EachActAsksTheShellAgainUntilTheHostWindowExists) {
    Register(HostExe);
    fakes.files.existing.insert(HostExe);
    form.Button2Click();
    form.Button2Click();
    EXPECT_EQ(fakes.log.Count("shell.Open"), 2u);
}

// A tick with a host window turns the lamp Lime and leaves the timer enabled.
TEST_F(ToolWindowTest, TimerTickRunsThePollCycle) {
    StartHostWindow();
    form.RunHandler(&app::VosktelFrom::Timer1Timer);
    EXPECT_EQ(fakes.view.lamp, platform::LampColour::Lime);
    EXPECT_TRUE(fakes.view.timerEnabled);
}

// What the widget layer runs for each control, with neither a host nor a registered path: each
// handler leaves a trace of its own.
TEST(ToolWindowHandlers, EachControlRunsItsHandler) {
    using platform::Control;
    // Registration with no host: a running check, then SetForeground(0).
    const Lines fronted{"automation.IsActive", "windows.SetForeground(0)"};
    const Lines switched{"windows.SetForeground(0)"};
    struct Row {
        const char* name;
        Control control;
        Lines calls;
        std::size_t messages;
    };
    // Timer1's handler disables the timer for the cycle and enables it again at its end.
    const Row rows[] = {
        {"Button1 registers", Control::Button1, fronted, 0},
        {"N2 registers", Control::N2, fronted, 0},
        {"Button2 says nothing is registered", Control::Button2, {"files.FileExists()"}, 1},
        {"Button3 tries to start the host", Control::Button3, {"automation.IsActive", "files.FileExists()"}, 0},
        {"Button4 finds no host", Control::Button4, {"automation.IsActive"}, 0},
        {"CheckBox1 fronts the host", Control::CheckBox1, switched, 0},
        {"CheckBox2 fronts the host", Control::CheckBox2, switched, 0},
        {"CheckBox3 fronts the host", Control::CheckBox3, switched, 0},
        {"CheckBox4 fronts the host", Control::CheckBox4, switched, 0},
        {"Timer1 runs the poll cycle", Control::Timer1, {"view.SetTimerEnabled(off)", "view.SetTimerEnabled(on)"}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ToolWindowDesk desk;
        const auto handler = app::HandlerFor(row.control);
        ASSERT_NE(handler, nullptr);
        desk.form.RunHandler(handler);
        EXPECT_EQ(desk.Calls({"automation.IsActive", "windows.SetForeground", "files.", "view.SetTimerEnabled"}),
                  row.calls);
        EXPECT_EQ(desk.fakes.dialogs.messages.size(), row.messages);
    }
}

// LaunchHost returns true only when it asked the shell: false for a missing file and for an empty
// path, and it makes no window calls.
TEST(Launcher, ReportsWhetherTheShellWasAsked) {
    fake::FakePlatform fakes;
    host::HostLink link{fakes.automation, fakes.windows};
    platform::ToolWindowState state{HostExe};
    host::Launcher launcher{fakes.files, fakes.shell, fakes.windows, fakes.dialogs, link, fakes.view, state};

    EXPECT_FALSE(launcher.LaunchHost());
    fakes.files.existing.insert(HostExe);
    EXPECT_TRUE(launcher.LaunchHost());
    state.AppFullName = L"";
    EXPECT_FALSE(launcher.LaunchHost());
    EXPECT_EQ(fakes.log.Count("shell.Open"), 1u);
    EXPECT_EQ(fakes.log.Count("windows."), 0u);
}

}  // namespace
}  // namespace vosktel
