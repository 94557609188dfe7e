#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "platform/Error.h"
#include "platform/fake/FakePlatform.h"

namespace vosktel {
namespace {

using platform::Control;
using platform::Point;
using Lines = std::vector<std::string>;

struct PathRow {
    const char* name;
    const wchar_t* executable;
    const wchar_t* settings;
};

const PathRow pathRows[] = {
    {"extension replaced by a comma ending", L"C:\\Tools\\Vosktel.exe", L"C:\\Tools\\Vosktel,ini"},
    {"no extension: appended", L"C:\\Tools\\Vosktel", L"C:\\Tools\\Vosktel,ini"},
    {"a dot in a folder name is no extension", L"C:\\Tools.d\\Vosktel", L"C:\\Tools.d\\Vosktel,ini"},
    {"only the last extension", L"C:\\Tools\\Vosktel.1.exe", L"C:\\Tools\\Vosktel.1,ini"},
    {"a name ending in a dot", L"C:\\Tools\\Vosktel.", L"C:\\Tools\\Vosktel,ini"},
    {"drive without a folder", L"D:Vosktel.exe", L"D:Vosktel,ini"},
    {"a dot before the drive colon is no extension", L"\\\\?\\a.b:Vosktel", L"\\\\?\\a.b:Vosktel,ini"},
    {"file name only", L"Vosktel.exe", L"Vosktel,ini"},
    {"empty path", L"", L",ini"},
};

TEST(SettingsFilePath, ReplacesTheExtensionWithCommaIni) {
    for (const auto& row : pathRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(app::SettingsFilePath(row.executable), row.settings);
    }
}

const std::wstring Path = L"C:\\Tools\\Vosktel,ini";

struct SettingsDesk {
    fake::FakePlatform fakes;
    int switchHandlerRuns = 0;
    app::SettingsFile settings{fakes.system, fakes.profile, fakes.view, [this] {
                                   ++switchHandlerRuns;
                                   fakes.log.Add("switch handler");
                               }};
    std::wstring appFullName = L"unchanged";

    void Store(const std::wstring& key, const std::wstring& value) { fakes.profile.Set(Path, L"DAZUZ", key, value); }
    std::optional<std::wstring> Stored(const std::wstring& key) const { return fakes.profile.Get(Path, L"DAZUZ", key); }
    Lines ProfileAndViewCalls() const {
        Lines lines;
        for (const auto& line : fakes.log.Lines())
            if (!line.starts_with("windows.")) lines.push_back(line);
        return lines;
    }
};

struct SettingsFileTest : testing::Test, SettingsDesk {};

TEST_F(SettingsFileTest, LoadReadsAndAppliesEachKeyInTurn) {
    Store(L"Left", L"640");
    Store(L"Top", L"12");
    Store(L"AppFullName", L"C:\\CAD\\BricsCAD V24\\bricscad.exe");
    Store(L"IME", L"0");

    settings.LoadSettings(appFullName);

    EXPECT_EQ(ProfileAndViewCalls(), (Lines{
                                         "profile.Read(DAZUZ, Left)",
                                         "view.MoveTo(640, 0)",
                                         "profile.Read(DAZUZ, Top)",
                                         "view.MoveTo(640, 12)",
                                         "profile.Read(DAZUZ, AppFullName)",
                                         "view.SetPathCaption(C:\\CAD\\BricsCAD V24\\bricscad.exe)",
                                         "profile.Read(DAZUZ, Shift)",
                                         "view.SetOn(Shift, on)",
                                         "profile.Read(DAZUZ, Ctrl)",
                                         "view.SetOn(Ctrl, on)",
                                         "profile.Read(DAZUZ, IME)",
                                         "view.SetOn(IME, off)",
                                         "switch handler",
                                         "profile.Read(DAZUZ, OFF)",
                                         "view.SetOn(OFF, on)",
                                     }));
    EXPECT_EQ(appFullName, L"C:\\CAD\\BricsCAD V24\\bricscad.exe");
}

struct CentringRow {
    const char* name;
    platform::Size screen;
    platform::Size window;
    Point expected;
};

const CentringRow centringRows[] = {
    {"odd differences drop the half pixel", {1920, 1080}, {151, 77}, {884, 501}},
    {"a window larger than the screen rounds toward zero", {100, 50}, {151, 77}, {-25, -13}},
};

TEST(SettingsFile, NoFileCentresOnThePrimaryScreenWithEverythingOn) {
    for (const auto& row : centringRows) {
        SCOPED_TRACE(row.name);
        SettingsDesk desk;
        desk.fakes.system.screen = row.screen;
        desk.fakes.view.outerSize = row.window;

        desk.settings.LoadSettings(desk.appFullName);

        EXPECT_EQ(desk.fakes.view.position, row.expected);
        EXPECT_EQ(desk.appFullName, L"");
        EXPECT_EQ(desk.fakes.view.pathCaption, L"");
        for (auto which : {Control::CheckBox1, Control::CheckBox2, Control::CheckBox3, Control::CheckBox4})
            EXPECT_TRUE(desk.fakes.view.IsOn(which));
        EXPECT_EQ(desk.switchHandlerRuns, 0);
    }
}

struct LeftRow {
    const char* name;
    const wchar_t* stored;
    int left;
};

constexpr int CentredLeft = (1920 - 151) / 2;

const LeftRow leftRows[] = {
    {"plain", L"100", 100},
    {"leading blanks", L"  100", 100},
    {"negative, not clamped", L"-8", -8},
    {"unit after the digits", L"100px", CentredLeft},
    {"fraction", L"1.5", CentredLeft},
    {"empty", L"", CentredLeft},
    {"dollar hexadecimal", L"$64", 100},
    {"0x hexadecimal", L"0x64", 100},
    {"0X hexadecimal", L"0X64", 100},
    {"x hexadecimal", L"x64", 100},
    {"eight hexadecimal digits are signed", L"$FFFFFFFF", -1},
    {"beyond 32 bits", L"2147483648", CentredLeft},
};

TEST(SettingsFile, LeftAcceptsTheIntegerFormsAndFallsBackToCentring) {
    for (const auto& row : leftRows) {
        SCOPED_TRACE(row.name);
        SettingsDesk desk;
        desk.Store(L"Left", row.stored);
        desk.settings.LoadSettings(desk.appFullName);
        EXPECT_EQ(desk.fakes.view.position.x, row.left);
    }
}

struct ShiftRow {
    const char* name;
    const wchar_t* stored;
    bool on;
};

const ShiftRow shiftRows[] = {
    {"zero is off", L"0", false},
    {"one is on", L"1", true},
    {"minus one is on", L"-1", true},
    {"two is on", L"2", true},
    {"a word gives the default", L"yes", true},
    {"empty gives the default", L"", true},
};

TEST(SettingsFile, SwitchIsOffOnlyForZero) {
    for (const auto& row : shiftRows) {
        SCOPED_TRACE(row.name);
        SettingsDesk desk;
        desk.Store(L"Shift", row.stored);
        desk.settings.LoadSettings(desk.appFullName);
        EXPECT_EQ(desk.fakes.view.IsOn(Control::CheckBox1), row.on);
        EXPECT_EQ(desk.switchHandlerRuns, row.on ? 0 : 1);
    }
}

TEST_F(SettingsFileTest, HandlerRunsOnlyForSwitchesThatChange) {
    fakes.view.switches[Control::CheckBox2] = false;  // stored off, already off: nothing runs
    fakes.view.switches[Control::CheckBox4] = false;  // stored on, was off: runs
    Store(L"Shift", L"0");
    Store(L"Ctrl", L"0");

    settings.LoadSettings(appFullName);

    const auto lines = ProfileAndViewCalls();
    const Lines tail(lines.end() - 9, lines.end());
    EXPECT_EQ(tail, (Lines{
                        "view.SetOn(Shift, off)",
                        "switch handler",
                        "profile.Read(DAZUZ, Ctrl)",
                        "view.SetOn(Ctrl, off)",
                        "profile.Read(DAZUZ, IME)",
                        "view.SetOn(IME, on)",
                        "profile.Read(DAZUZ, OFF)",
                        "view.SetOn(OFF, on)",
                        "switch handler",
                    }));
}

TEST_F(SettingsFileTest, LongPathIsCutTo2047AndWrittenBackSo) {
    Store(L"AppFullName", std::wstring(3000, L'a'));
    settings.LoadSettings(appFullName);
    EXPECT_EQ(appFullName, std::wstring(2047, L'a'));

    settings.SaveSettings(appFullName);
    EXPECT_EQ(Stored(L"AppFullName"), std::wstring(2047, L'a'));
}

TEST_F(SettingsFileTest, SaveWritesEveryKeyInOrderFromTheWindow) {
    fakes.view.position = {-8, 12};
    fakes.view.switches[Control::CheckBox3] = false;

    settings.SaveSettings(L"");

    EXPECT_EQ(fakes.log.Matching("profile."), (Lines{
                                                  "profile.Write(DAZUZ, Left, -8)",
                                                  "profile.Write(DAZUZ, Top, 12)",
                                                  "profile.Write(DAZUZ, AppFullName, )",
                                                  "profile.Write(DAZUZ, Shift, 1)",
                                                  "profile.Write(DAZUZ, Ctrl, 1)",
                                                  "profile.Write(DAZUZ, IME, 0)",
                                                  "profile.Write(DAZUZ, OFF, 1)",
                                              }));
    EXPECT_EQ(fakes.profile.files.count(Path), 1u);
}

TEST_F(SettingsFileTest, SavedValuesReadBackAsTheyWere) {
    fakes.view.position = {-1920, 2160};
    fakes.view.switches[Control::CheckBox1] = false;
    fakes.view.switches[Control::CheckBox4] = false;
    settings.SaveSettings(L"C:\\CAD\\BricsCAD V24 日本語\\bricscad.exe");

    SettingsDesk next;
    next.fakes.profile.files = fakes.profile.files;
    next.settings.LoadSettings(next.appFullName);

    EXPECT_EQ(next.fakes.view.position, (Point{-1920, 2160}));
    EXPECT_EQ(next.appFullName, L"C:\\CAD\\BricsCAD V24 日本語\\bricscad.exe");
    EXPECT_EQ(next.fakes.view.switches, fakes.view.switches);
}

TEST_F(SettingsFileTest, FirstRefusedWriteStopsThePassAndNamesTheFile) {
    Store(L"Shift", L"0");
    fakes.profile.MakeUnwritable(Path, 2);

    try {
        settings.SaveSettings(L"C:\\CAD\\bricscad.exe");
        FAIL() << "no error raised";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.message(), L"C:\\Tools\\Vosktel,ini に書き込めません");
    }

    EXPECT_EQ(fakes.log.Matching("profile.Write").size(), 3u) << fakes.log.Dump();
    EXPECT_EQ(Stored(L"AppFullName"), std::nullopt);
    EXPECT_EQ(Stored(L"Shift"), L"0");
}

TEST_F(SettingsFileTest, UnwritableFileKeepsItsOldContent) {
    Store(L"Left", L"5");
    fakes.profile.MakeUnwritable(Path);
    EXPECT_THROW(settings.SaveSettings(L""), platform::Error);
    EXPECT_EQ(fakes.log.Matching("profile.Write"), (Lines{"profile.Write(DAZUZ, Left, 0)"}));
    EXPECT_EQ(Stored(L"Left"), L"5");
}

TEST_F(SettingsFileTest, OtherSectionsAndKeysSurviveTheWrite) {
    fakes.profile.Set(Path, L"Other", L"a", L"b");
    Store(L"Extra", L"x");
    Store(L"Left", L"5");
    fakes.profile.Set(Path, L"Last", L"c", L"d");

    settings.SaveSettings(L"");

    const auto& file = fakes.profile.files.at(Path);
    ASSERT_EQ(file.size(), 3u);
    EXPECT_EQ(file[0].name, L"Other");
    EXPECT_EQ(file[0].entries, (std::vector<std::pair<std::wstring, std::wstring>>{{L"a", L"b"}}));
    EXPECT_EQ(file[1].entries.at(0), (std::pair<std::wstring, std::wstring>{L"Extra", L"x"}));
    EXPECT_EQ(file[1].entries.at(1), (std::pair<std::wstring, std::wstring>{L"Left", L"0"}));
    EXPECT_EQ(file[1].entries.size(), 8u);
    EXPECT_EQ(file[2].name, L"Last");
}

TEST_F(SettingsFileTest, PathIsWorkedOutAfreshOnEachPass) {
    settings.LoadSettings(appFullName);
    fakes.system.exePath = L"D:\\Moved\\Vosktel.exe";
    settings.SaveSettings(appFullName);
    EXPECT_EQ(fakes.profile.files.count(L"D:\\Moved\\Vosktel,ini"), 1u);
    EXPECT_EQ(fakes.profile.files.count(Path), 0u);
}

}  // namespace
}  // namespace vosktel
