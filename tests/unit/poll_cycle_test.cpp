#include <gtest/gtest.h>

#include <functional>

#include "keyboard/PollCycle.h"
#include "keyboard_desk.h"
#include "platform/Error.h"

namespace vosktel {
namespace {

using fake::HandleText;
using platform::Control;
using platform::LampColour;
using Lines = std::vector<std::string>;

const std::string RunningCheck[] = {"automation.ClassIdFromProgId(BricscadApp.AcadApplication)", "automation.IsActive"};

// The tool window's side of the cycle: ijRun and one PollCycle, over a desktop whose host main
// window the test makes and removes.
struct CycleDesk : test::KeyboardDesk {
    platform::ToolWindowState toolWindow;
    bool& ijRun = toolWindow.ijRun;
    keyboard::PollCycle cycle{fakes.windows, fakes.keyboard, fakes.system, fakes.inputMethod, fakes.processes,
                              fakes.dialogs, host,           fakes.view,   toolWindow};
    CommandLine commandLine = AddCommandLine(main);
    platform::WindowHandle ime = fakes.inputMethod.Attach(commandLine.edit, false);

    void HostWindowGoes() { fakes.windows.Destroy(main); }
    void HostWindowComes() { main = fakes.windows.AddTopLevel(L"BricscadMainWindow", L"BricsCAD"); }
    Lines Walk(platform::WindowHandle hostWindow, const CommandLine& c) const {
        return {"windows.FindChildByTitle(" + HandleText(hostWindow) + ", コマンドライン)",
                "windows.Step(" + HandleText(c.window) + ", child)",
                "windows.Step(" + HandleText(c.panel) + ", child)",
                "windows.Step(" + HandleText(c.frame) + ", child)",
                "windows.Step(" + HandleText(c.first) + ", next)",
                "ime.DefaultImeWindow(" + HandleText(c.edit) + ")"};
    }
};

Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A Shift tap while a command runs, with "IME" on and the command line's input method open: the
// timer goes off, the host is looked up once, F8 goes out, the guard leaves the input method open
// for the busy host, and the timer comes back on.
TEST(PollCycle, StepsRunInTheirOrder) {
    CycleDesk desk;
    desk.HostRuns(false);
    desk.fakes.inputMethod.SetOpen(desk.ime, true);
    desk.fakes.windows.BringToFront(desk.main);
    desk.PressShift();
    desk.cycle.RunCycle();
    desk.fakes.keyboard.ReleaseAll();
    desk.fakes.log.Clear();

    desk.cycle.RunCycle();

    const Lines askQuiescent = {"automation.ClassIdFromProgId(BricscadApp.AcadApplication)",
                                "automation.GetActiveDispatch",
                                "app.Read(GetAcadState)",
                                "state.Read(IsQuiescent)",
                                "state.Release",
                                "app.Release"};
    const Lines expected = Joined({
        {"view.SetTimerEnabled(off)", "windows.FindTopLevel(BricscadMainWindow)"},
        {"windows.Foreground", "keyboard.Snapshot", RunningCheck[0], RunningCheck[1]},
        askQuiescent,
        {"windows.Foreground", "keyboard.InjectKey(0x77, down)", "system.Sleep(1)", "keyboard.InjectKey(0x77, up)"},
        desk.Walk(desk.main, desk.commandLine),
        {"ime.Control(" + HandleText(desk.ime) + ", 5, 0)", RunningCheck[0], RunningCheck[1]},
        askQuiescent,
        {"view.SetTimerEnabled(on)"},
    });
    EXPECT_EQ(desk.fakes.log.Lines(), expected);
    EXPECT_TRUE(desk.fakes.view.timerEnabled);
    EXPECT_EQ(desk.LiveReferences(), 0);
}

TEST(PollCycle, ClosingCycleStillRunsItsRemainingStepsAndEnablesTheTimer) {
    CycleDesk desk;
    desk.cycle.RunCycle();
    desk.HostWindowGoes();
    desk.fakes.log.Clear();

    desk.cycle.RunCycle();

    // Nothing in front now: with no host window that counts as the host's own front.
    EXPECT_EQ(desk.fakes.log.Lines(), (Lines{
                                          "view.SetTimerEnabled(off)",
                                          "windows.FindTopLevel(BricscadMainWindow)",
                                          "view.RequestClose",
                                          "view.SetLamp(gray)",
                                          "windows.Foreground",
                                          "keyboard.Snapshot",
                                          "windows.FindChildByTitle(0, コマンドライン)",
                                          "windows.Step(0, child)",
                                          "windows.Step(0, child)",
                                          "windows.Step(0, child)",
                                          "windows.Step(0, next)",
                                          "view.SetTimerEnabled(on)",
                                      }));
    EXPECT_TRUE(desk.fakes.view.timerEnabled);
}

TEST(PollCycle, PresenceFollowsTheHostMainWindow) {
    struct Cycle {
        bool hostWindow;
        bool offSwitch;
        LampColour lampAfter;
        bool repainted;
        bool ijRunAfter;
        int closeRequestsSoFar;
    };
    struct Row {
        const char* name;
        std::vector<Cycle> cycles;
    };
    constexpr auto Lime = LampColour::Lime;
    constexpr auto Gray = LampColour::Gray;
    const Row rows[] = {
        {"never found, whatever OFF says",
         {{false, true, Gray, true, false, 0},
          {false, true, Gray, false, false, 0},
          {false, false, Gray, false, false, 0}}},
        {"found at the first cycle", {{true, true, Lime, true, true, 0}, {true, true, Lime, false, true, 0}}},
        {"comes into existence later", {{false, true, Gray, true, false, 0}, {true, true, Lime, true, true, 0}}},
        {"gone with OFF on", {{true, true, Lime, true, true, 0}, {false, true, Gray, true, true, 1}}},
        {"gone with OFF off, OFF switched on later",
         {{true, false, Lime, true, true, 0},
          {false, false, Gray, true, true, 0},
          {false, false, Gray, false, true, 0},
          {false, true, Gray, false, true, 1}}},
        {"gone and back with OFF off",
         {{true, false, Lime, true, true, 0}, {false, false, Gray, true, true, 0}, {true, false, Lime, true, true, 0}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CycleDesk desk;
        desk.HostWindowGoes();
        EXPECT_EQ(desk.fakes.view.lamp, LampColour::White);
        for (std::size_t i = 0; i < row.cycles.size(); ++i) {
            SCOPED_TRACE("cycle " + std::to_string(i + 1));
            const auto& c = row.cycles[i];
            if (c.hostWindow && desk.host.FindHostMainWindow() == 0) desk.HostWindowComes();
            if (!c.hostWindow && desk.host.FindHostMainWindow() != 0) desk.HostWindowGoes();
            desk.fakes.view.switches[Control::CheckBox4] = c.offSwitch;
            desk.fakes.log.Clear();

            desk.cycle.RunCycle();

            EXPECT_EQ(desk.fakes.view.lamp, c.lampAfter);
            EXPECT_EQ(desk.fakes.log.Count("view.SetLamp"), c.repainted ? 1u : 0u);
            EXPECT_EQ(desk.ijRun, c.ijRunAfter);
            EXPECT_EQ(desk.fakes.view.closeRequests, c.closeRequestsSoFar);
            EXPECT_TRUE(desk.fakes.view.timerEnabled);
        }
    }
}

TEST(PollCycle, EscapingErrorLeavesTheTimerOff) {
    struct Row {
        const char* name;
        std::function<void(CycleDesk&)> arrange;
        std::wstring message;
        std::size_t runningChecks;
        bool guardRan;
    };
    const Row rows[] = {
        {"host class not registered, Shift tapped",
         [](CycleDesk& d) {
             d.fakes.automation.registered.clear();
             d.PressShift();
             d.cycle.RunCycle();
             d.fakes.keyboard.ReleaseAll();
         },
         L"OLE エラー 800401f3", 1, false},
        {"host class not registered, input method open",
         [](CycleDesk& d) {
             d.fakes.automation.registered.clear();
             d.fakes.inputMethod.SetOpen(d.ime, true);
         },
         L"OLE エラー 800401f3", 1, true},
        {"timer refused", [](CycleDesk& d) { d.fakes.view.timerRefused = true; }, L"タイマーを取得できません", 0, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CycleDesk desk;
        desk.fakes.windows.BringToFront(desk.main);
        row.arrange(desk);
        desk.fakes.log.Clear();
        try {
            desk.cycle.RunCycle();
            ADD_FAILURE() << "no error escaped";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.message(), row.message);
        }
        EXPECT_FALSE(desk.fakes.view.timerEnabled);
        EXPECT_EQ(desk.fakes.log.Count("automation.ClassIdFromProgId"), row.runningChecks);
        EXPECT_EQ(desk.fakes.log.Count("windows.FindChildByTitle"), row.guardRan ? 1u : 0u);
        EXPECT_EQ(desk.LiveReferences(), 0);
    }
}

// Nothing to do: no key down, the input method closed, the host's dialog in front.
TEST(PollCycle, IdleCycleMakesOnlyTheCheapCalls) {
    struct Row {
        const char* name;
        bool imeSwitch;
    };
    constexpr Row rows[] = {{"IME on", true}, {"IME off", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CycleDesk desk;
        desk.HostRuns(false);
        desk.fakes.view.switches[Control::CheckBox3] = row.imeSwitch;
        const auto dialog = desk.fakes.windows.AddTopLevel(L"#32770", L"Options", desk.main);
        desk.fakes.windows.BringToFront(dialog);
        desk.cycle.RunCycle();
        desk.fakes.log.Clear();

        desk.cycle.RunCycle();

        Lines expected = {"windows.FindTopLevel(BricscadMainWindow)", "windows.Foreground",
                          "windows.Parent(" + HandleText(dialog) + ")", "keyboard.Snapshot"};
        if (row.imeSwitch) {
            expected = Joined({expected, desk.Walk(desk.main, desk.commandLine)});
            expected.push_back("ime.Control(" + HandleText(desk.ime) + ", 5, 0)");
        }
        Lines calls = desk.fakes.log.Lines();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls.front(), "view.SetTimerEnabled(off)");
        EXPECT_EQ(calls.back(), "view.SetTimerEnabled(on)");
        EXPECT_EQ(Lines(calls.begin() + 1, calls.end() - 1), expected);
    }
}

}  // namespace
}  // namespace vosktel
