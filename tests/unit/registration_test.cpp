#include "host/Registration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/WindowExePath.h"
#include "platform/Error.h"
#include "platform/fake/FakePlatform.h"

namespace vosktel {
namespace {

using fake::FakeObject;
using fake::HandleText;

constexpr std::int32_t HostFailure = static_cast<std::int32_t>(0x80004005u);
const std::wstring PreviousPath = L"C:\\Old\\bricscad.exe";

enum class Hwnd { MainWindow, NotAWindow, NotANumber, Fails };

// One running host as registration sees it; a member given as nullopt raises when asked.
struct HostAnswers {
    bool dispatchFails = false;
    std::optional<std::wstring> fullName = L"";
    Hwnd hwnd = Hwnd::MainWindow;
    std::wstring classModulePath = L"";
    bool noDrawing = false;
    std::optional<std::wstring> acadPrefix = L"";
};

// A desktop with the host's main window and its automation objects, and registration over it.
struct RegistrationDesk {
    fake::FakePlatform fakes;
    host::HostLink link{fakes.automation, fakes.windows};
    platform::ToolWindowState state{PreviousPath};
    std::wstring& appFullName = state.AppFullName;
    host::Registration registration{fakes.windows, fakes.windows, fakes.processes, fakes.dialogs, link,
                                    fakes.view,    state};
    std::shared_ptr<FakeObject> application = std::make_shared<FakeObject>("app", fakes.log);
    std::shared_ptr<FakeObject> drawing = std::make_shared<FakeObject>("doc", fakes.log);
    platform::WindowHandle mainWindow = fakes.windows.AddTopLevel(L"BricscadMainWindow", L"BricsCAD");

    RegistrationDesk() { fakes.view.pathCaption = PreviousPath; }

    void StartHost(const HostAnswers& answers) {
        fakes.automation.active = application;
        if (answers.dispatchFails) fakes.automation.dispatchFailure = HostFailure;
        if (answers.fullName)
            application->Returns(L"FullName", *answers.fullName);
        else
            application->Fails(L"FullName", HostFailure);
        SetHwnd(answers.hwnd);
        fakes.processes.classModulePaths[mainWindow] = answers.classModulePath;
        if (answers.noDrawing)
            application->Fails(L"ActiveDocument", HostFailure);
        else
            application->ReturnsObject(L"ActiveDocument", drawing);
        if (answers.acadPrefix)
            drawing->Returns(L"GetVariable", *answers.acadPrefix);
        else
            drawing->Fails(L"GetVariable", HostFailure);
    }

    void SetHwnd(Hwnd hwnd) {
        switch (hwnd) {
            case Hwnd::MainWindow: application->Returns(L"HWND", static_cast<std::int64_t>(mainWindow)); break;
            case Hwnd::NotAWindow: application->Returns(L"HWND", std::int64_t{0x7777}); break;
            case Hwnd::NotANumber: application->Returns(L"HWND", L"window"); break;
            case Hwnd::Fails: application->Fails(L"HWND", HostFailure); break;
        }
    }

    std::string LastLine() const { return fakes.log.Lines().empty() ? "" : fakes.log.Lines().back(); }
};

struct RegistrationTest : testing::Test, RegistrationDesk {};

struct OutcomeRow {
    const char* name;
    HostAnswers host;
    std::wstring appFullName;
    std::vector<std::wstring> messages;
    std::wstring caption;
};

const std::wstring Registered = L"\nを登録しました．";
const std::wstring NothingFound = L"\nフォルダ名を取得できませんでした．";
const std::wstring V24 = L"C:\\Apps\\BricsCAD V24\\bricscad.exe";
const std::wstring V24Fonts = L"C:\\Apps\\BricsCAD V24\\Fonts";

const OutcomeRow outcomeRows[] = {
    {"FullName with a folder",
     {.fullName = L"C:\\CAD\\bricscad.exe"},
     L"C:\\CAD\\bricscad.exe",
     {L"C:\\CAD\\bricscad.exe" + Registered},
     L"C:\\CAD\\bricscad.exe"},
    {"FullName with only a drive counts as a folder",
     {.fullName = L"D:bricscad.exe"},
     L"D:bricscad.exe",
     {L"D:bricscad.exe" + Registered},
     L"D:bricscad.exe"},
    {"FullName without a folder moves on to the window's module",
     {.fullName = L"bricscad.exe", .classModulePath = V24},
     V24,
     {V24 + Registered},
     V24},
    {"empty module path moves on to the support folders",
     {.fullName = L"bricscad.exe", .acadPrefix = L"C:\\X;" + V24Fonts + L";D:\\BricsCAD V25\\Fonts"},
     V24,
     {V24 + Registered},
     V24},
    {"HWND that is no window moves on to the support folders",
     {.hwnd = Hwnd::NotAWindow, .classModulePath = L"C:\\Wrong\\bricscad.exe", .acadPrefix = V24Fonts},
     V24,
     {V24 + Registered},
     V24},
    {"quoted support folder with a semicolon",
     {.acadPrefix = L"\"C:\\A;B\\BricsCAD V24\\Fonts\";C:\\X"},
     L"C:\\A;B\\BricsCAD V24\\bricscad.exe",
     {L"C:\\A;B\\BricsCAD V24\\bricscad.exe" + Registered},
     L"C:\\A;B\\BricsCAD V24\\bricscad.exe"},
    {"nothing found keeps the path registered before",
     {.fullName = L"bricscad.exe", .acadPrefix = L";"},
     PreviousPath,
     {NothingFound},
     PreviousPath},
    {"no support folders at all", {.acadPrefix = L""}, PreviousPath, {NothingFound}, PreviousPath},
    {"error fetching the application", {.dispatchFails = true}, PreviousPath, {}, PreviousPath},
    {"error reading FullName", {.fullName = std::nullopt}, PreviousPath, {}, PreviousPath},
    {"error reading HWND", {.fullName = L"bricscad.exe", .hwnd = Hwnd::Fails}, PreviousPath, {}, PreviousPath},
    {"HWND that is not a number",
     {.fullName = L"bricscad.exe", .hwnd = Hwnd::NotANumber},
     PreviousPath,
     {},
     PreviousPath},
    {"no drawing open", {.fullName = L"bricscad.exe", .noDrawing = true}, PreviousPath, {}, PreviousPath},
    {"error reading ACADPREFIX",
     {.fullName = L"bricscad.exe", .acadPrefix = std::nullopt},
     PreviousPath,
     {},
     PreviousPath},
};

TEST(Registration, EachOutcomeStoresShowsAndHandsTheForegroundBack) {
    for (const auto& row : outcomeRows) {
        SCOPED_TRACE(row.name);
        RegistrationDesk t;
        t.StartHost(row.host);

        EXPECT_NO_THROW(t.registration.RegisterRunningHost());

        EXPECT_EQ(t.appFullName, row.appFullName);
        EXPECT_EQ(t.fakes.dialogs.messages, row.messages);
        EXPECT_EQ(t.fakes.view.pathCaption, row.caption);
        EXPECT_EQ(t.LastLine(), "windows.SetForeground(" + HandleText(t.mainWindow) + ")") << t.fakes.log.Dump();
        EXPECT_EQ(t.application->LiveReferences(), 0);
        EXPECT_EQ(t.drawing->LiveReferences(), 0);
        EXPECT_TRUE(t.fakes.dialogs.errors.empty());
    }
}

TEST_F(RegistrationTest, HostNotRunningChangesNothingAndFrontsNoWindow) {
    fakes.windows.Destroy(mainWindow);
    registration.RegisterRunningHost();
    EXPECT_EQ(appFullName, PreviousPath);
    EXPECT_TRUE(fakes.dialogs.messages.empty());
    EXPECT_EQ(fakes.view.pathCaption, PreviousPath);
    EXPECT_EQ(LastLine(), "windows.SetForeground(0)");
}

TEST_F(RegistrationTest, CaptionChangesOnlyAfterTheMessageIsClosed) {
    StartHost({.fullName = L"C:\\CAD\\bricscad.exe"});
    std::wstring captionWhileOpen;
    fakes.dialogs.whileOpen = [&] { captionWhileOpen = fakes.view.pathCaption; };

    registration.RegisterRunningHost();

    EXPECT_EQ(captionWhileOpen, PreviousPath);
    const auto& lines = fakes.log.Lines();
    const auto message =
        std::find(lines.begin(), lines.end(), "dialogs.ShowMessage(C:\\CAD\\bricscad.exe\nを登録しました．)");
    const auto caption = std::find(lines.begin(), lines.end(), "view.SetPathCaption(C:\\CAD\\bricscad.exe)");
    ASSERT_NE(message, lines.end()) << fakes.log.Dump();
    EXPECT_EQ(caption, message + 1) << fakes.log.Dump();
    EXPECT_EQ(LastLine(), "windows.SetForeground(" + HandleText(mainWindow) + ")");
}

TEST_F(RegistrationTest, SupportFoldersAreAskedOfTheCurrentDrawing) {
    StartHost({.acadPrefix = V24Fonts});
    registration.RegisterRunningHost();
    EXPECT_EQ(fakes.log.Matching("doc.Call"), (std::vector<std::string>{"doc.Call(GetVariable, \"ACADPREFIX\")"}));
    EXPECT_TRUE(fakes.log.Matching("doc.Read").empty());
    EXPECT_EQ(fakes.log.Count("processes.WindowClassModulePath(" + HandleText(mainWindow) + ")"), 1u);
}

TEST_F(RegistrationTest, UnregisteredClassNameEscapesWithoutTouchingAnything) {
    fakes.automation.registered.clear();
    StartHost({.fullName = L"C:\\CAD\\bricscad.exe"});

    EXPECT_THROW(registration.RegisterRunningHost(), platform::PlatformError);

    EXPECT_EQ(appFullName, PreviousPath);
    EXPECT_TRUE(fakes.dialogs.messages.empty());
    EXPECT_EQ(fakes.log.Count("windows."), 0u) << fakes.log.Dump();
    EXPECT_EQ(application->LiveReferences(), 0);
}

TEST(WindowExePath, AsksTheOwningProcessOnlyForAWindow) {
    fake::FakePlatform fakes;
    const auto window = fakes.windows.AddTopLevel(L"BricscadMainWindow");
    fakes.processes.classModulePaths[window] = L"C:\\CAD\\bricscad.exe";
    fakes.processes.classModulePaths[0x7777] = L"C:\\Stale\\bricscad.exe";

    EXPECT_EQ(host::GetWindowExePath(fakes.windows, fakes.processes, window), L"C:\\CAD\\bricscad.exe");
    EXPECT_EQ(host::GetWindowExePath(fakes.windows, fakes.processes, 0x7777), L"");
    EXPECT_EQ(host::GetWindowExePath(fakes.windows, fakes.processes, 0), L"");
    EXPECT_EQ(fakes.log.Count("processes."), 1u);
}

}  // namespace
}  // namespace vosktel
