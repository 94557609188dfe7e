/*
 * Tests keyboard::TapStep, which on each poll cycle samples the keyboard, feeds the tap detector
 * and, when a lone Shift or Ctrl tap completes, asks the host over automation whether it runs and
 * is busy before injecting F8 or F9. Every test builds on test::KeyboardDesk, whose fakes write
 * each platform call to a shared log, so tests assert on the exact call sequence, on counts of
 * chosen calls, and on LiveReferences returning to zero once automation objects are released.
 * TapDesk adds a step wired to those fakes with the main window in front, plus helpers to tap
 * Shift, read injections and check the detector flags.
 */
#include <gtest/gtest.h>

#include <functional>

#include "keyboard/TapStep.h"
#include "keyboard_desk.h"
#include "platform/Error.h"

namespace vosktel {
namespace {

using fake::FakeKeyboard;
using fake::FakeObject;
using platform::Control;
using Lines = std::vector<std::string>;
using Injected = FakeKeyboard::Injected;

// The two log lines of one injected F8, down then up, as the first row below pairs them.
const Lines F8Sent = {"keyboard.InjectKey(0x77, down)", "keyboard.InjectKey(0x77, up)"};

// Fixture whose step is built on the desk's fakes, so everything the step does lands in fakes.log.
struct TapDesk : test::KeyboardDesk {
    keyboard::TapStep step{fakes.windows, fakes.keyboard, fakes.system, host, fakes.view};

    // Puts the main window in front, so by default every sample is taken as if the host window
    // were the foreground.
    TapDesk() { fakes.windows.BringToFront(main); }

    // Shift seen down at one sample and up at the next, both with this host window.
    void TapShift(platform::WindowHandle hostWindow) {
        PressShift();
        // The first call sees Shift down and arms it; the second sees every key up and completes
        // the tap, so any injection happens inside the second call.
        step.CheckModifierTaps(hostWindow);
        fakes.keyboard.ReleaseAll();
        step.CheckModifierTaps(hostWindow);
    }
    // Only the injection lines, so checks ignore the window and automation calls around them.
    Lines Injections() const { return fakes.log.Matching("keyboard.InjectKey"); }
    // True when nothing is armed and no other key is recorded; used to show a tap was used up
    // rather than left pending.
    bool FlagsClear() const {
        const auto& d = step.Detector();
        return !d.ShiftArmed() && !d.CtrlArmed() && !d.OtherKeySeen();
    }
    // A fresh, working and busy host object in place of the one that failed.
    void HostRecovers() {
        // Resetting dispatchFailure undoes the refused application object, and the new app and
        // state objects undo the cases that made their methods fail or return the wrong type.
        fakes.automation.dispatchFailure.reset();
        app = std::make_shared<FakeObject>("app", fakes.log);
        state = std::make_shared<FakeObject>("state", fakes.log);
        app->ReturnsObject(L"GetAcadState", state);
        HostRuns(false);
    }
};

struct TapStepTest : testing::Test, TapDesk {};

TEST_F(TapStepTest, LoneTapSendsItsKeyToTheBusyHostInFront) {
    struct Row {
        const char* name;
        // Desk method that presses the modifier, so one loop covers both rows.
        void (test::KeyboardDesk::*press)();
        const char* pressLine;
        const char* releaseLine;
    };
    const Row rows[] = {
        {"Shift gives F8", &test::KeyboardDesk::PressShift, "keyboard.InjectKey(0x77, down)",
         "keyboard.InjectKey(0x77, up)"},
        {"Ctrl gives F9", &test::KeyboardDesk::PressCtrl, "keyboard.InjectKey(0x78, down)",
         "keyboard.InjectKey(0x78, up)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TapDesk desk;
        desk.HostRuns(false);
        (desk.*row.press)();
        desk.step.CheckModifierTaps(desk.main);
        desk.fakes.keyboard.ReleaseAll();
        // Clearing after the arming sample leaves only the completing sample's calls to compare.
        desk.fakes.log.Clear();

        desk.step.CheckModifierTaps(desk.main);

        // Order of the completing sample: foreground and snapshot, then the running check and the
        // dispatch lookup each resolving the class identifier, the quiescence query with state
        // released before app, a second foreground check, and only then key down, Sleep(1) and key
        // up.
        EXPECT_EQ(desk.fakes.log.Lines(), (Lines{
                                              "windows.Foreground",
                                              "keyboard.Snapshot",
                                              "automation.ClassIdFromProgId(BricscadApp.AcadApplication)",
                                              "automation.IsActive",
                                              "automation.ClassIdFromProgId(BricscadApp.AcadApplication)",
                                              "automation.GetActiveDispatch",
                                              "app.Read(GetAcadState)",
                                              "state.Read(IsQuiescent)",
                                              "state.Release",
                                              "app.Release",
                                              "windows.Foreground",
                                              row.pressLine,
                                              "system.Sleep(1)",
                                              row.releaseLine,
                                          }));
        // Both automation objects must be released on the success path too.
        EXPECT_EQ(desk.LiveReferences(), 0);
    }
}

// Ten held samples still yield exactly one F8, sent on the first all-up sample; the two further
// all-up samples add nothing because the flags are already clear.
TEST_F(TapStepTest, ModifierHeldManyCyclesThenReleasedAloneGivesOneKey) {
    HostRuns(false);
    PressShift();
    for (int cycle = 0; cycle < 10; ++cycle) step.CheckModifierTaps(main);
    fakes.keyboard.ReleaseAll();
    for (int cycle = 0; cycle < 3; ++cycle) step.CheckModifierTaps(main);
    EXPECT_EQ(Injections(), F8Sent);
}

// Each case ends with the tap used up and nothing sent.
TEST_F(TapStepTest, TapIsUsedUpWhenNoKeyIsDue) {
    struct Row {
        const char* name;
        std::function<void(TapDesk&)> arrange;
        std::size_t runningChecks;
        std::size_t quiescenceQueries;
    };
    const Row rows[] = {
        {"switch off", [](TapDesk& t) { t.fakes.view.switches[Control::CheckBox1] = false; }, 0, 0},
        {"host not running", [](TapDesk&) {}, 1, 0},
        {"host quiescent", [](TapDesk& t) { t.HostRuns(true); }, 1, 1},
        {"host's pop-up in front",
         [](TapDesk& t) {
             t.HostRuns(false);
             // The pop-up is a top-level window owned by main; two snapshots are still taken, yet
             // no key is sent.
             t.fakes.windows.BringToFront(t.fakes.windows.AddTopLevel(L"#32770", L"Options", t.main));
         },
         1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TapDesk t;
        row.arrange(t);
        t.TapShift(t.main);
        EXPECT_EQ(t.fakes.log.Count("keyboard.Snapshot"), 2u);
        EXPECT_EQ(t.fakes.log.Count("automation.IsActive"), row.runningChecks);
        EXPECT_EQ(t.fakes.log.Count("state.Read(IsQuiescent)"), row.quiescenceQueries);
        EXPECT_TRUE(t.Injections().empty()) << t.fakes.log.Dump();
        EXPECT_TRUE(t.FlagsClear());
        EXPECT_EQ(t.LiveReferences(), 0);

        // Whatever changes now, the used-up tap gives nothing more.
        t.fakes.view.switches[Control::CheckBox1] = true;
        t.fakes.windows.BringToFront(t.main);
        t.HostRuns(false);
        t.step.CheckModifierTaps(t.main);
        EXPECT_TRUE(t.Injections().empty());
    }
}

// With an unrelated top-level window in front, each call reads the foreground and its parent and
// stops without a snapshot, so the release goes unseen and Shift stays armed.
TEST_F(TapStepTest, AnotherApplicationInFrontTakesNoSampleAndKeepsTheFlags) {
    HostRuns(false);
    const auto editor = fakes.windows.AddTopLevel(L"Notepad", L"memo.txt");
    PressShift();
    step.CheckModifierTaps(main);
    fakes.windows.BringToFront(editor);
    fakes.keyboard.ReleaseAll();
    fakes.log.Clear();

    step.CheckModifierTaps(main);
    step.CheckModifierTaps(main);
    EXPECT_EQ(fakes.log.Lines(), (Lines{"windows.Foreground", "windows.Parent(" + fake::HandleText(editor) + ")",
                                        "windows.Foreground", "windows.Parent(" + fake::HandleText(editor) + ")"}));
    EXPECT_TRUE(step.Detector().ShiftArmed());

    // Back in front with every key up: the armed Shift makes its tap now.
    fakes.windows.BringToFront(main);
    step.CheckModifierTaps(main);
    EXPECT_EQ(Injections(), F8Sent);
}

// With 0 as the host window, samples are taken when the window in front has no parent or nothing
// is in front, and none when it has an owner. A key is sent only with nothing in front; with
// another application's main window the tap completes and the running check is made, yet nothing
// is injected.
TEST_F(TapStepTest, WithoutAHostWindowTapsAreSeenInParentlessWindows) {
    struct Row {
        const char* name;
        bool ownedByOther;  // the window in front has an owner
        bool nothingInFront;
        std::size_t samples;
        std::size_t runningChecks;
        bool keySent;
    };
    const Row rows[] = {
        {"another application's main window", false, false, 2, 1, false},
        {"no window in front at all", false, true, 2, 1, true},
        {"another application's dialog", true, false, 0, 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TapDesk t;
        t.HostRuns(false);
        const auto other = t.fakes.windows.AddTopLevel(L"Notepad", L"memo.txt");
        const auto dialog = t.fakes.windows.AddTopLevel(L"#32770", L"Save", other);
        // Handle 0 stands for no foreground window.
        t.fakes.windows.BringToFront(row.nothingInFront ? 0 : row.ownedByOther ? dialog : other);

        t.TapShift(0);

        EXPECT_EQ(t.fakes.log.Count("keyboard.Snapshot"), row.samples);
        EXPECT_EQ(t.fakes.log.Count("automation.IsActive"), row.runningChecks);
        EXPECT_EQ(t.Injections(), row.keySent ? F8Sent : Lines{});
    }
}

// Each row breaks one step of the host query; the step must swallow it without dialogs, release
// every object, clear the flags, and send F8 on the next tap once HostRecovers restores the
// objects.
TEST_F(TapStepTest, AutomationErrorSendsNothingSaysNothingAndTheNextTapWorks) {
    struct Row {
        const char* name;
        std::function<void(TapDesk&)> arrange;
    };
    const Row rows[] = {
        {"application object refused", [](TapDesk& t) { t.fakes.automation.dispatchFailure = fake::RpcCallRejected; }},
        {"GetAcadState rejected", [](TapDesk& t) { t.app->Fails(L"GetAcadState", fake::RpcCallRejected); }},
        {"IsQuiescent rejected", [](TapDesk& t) { t.state->Fails(L"IsQuiescent", fake::RpcCallRejected); }},
        {"GetAcadState gives no object", [](TapDesk& t) { t.app->Returns(L"GetAcadState", std::int32_t{5}); }},
        {"IsQuiescent gives no Boolean", [](TapDesk& t) { t.state->Returns(L"IsQuiescent", L"busy"); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TapDesk t;
        t.HostRuns(false);
        row.arrange(t);
        EXPECT_NO_THROW(t.TapShift(t.main));
        EXPECT_TRUE(t.Injections().empty());
        EXPECT_TRUE(t.fakes.dialogs.errors.empty());
        EXPECT_TRUE(t.fakes.dialogs.messages.empty());
        EXPECT_EQ(t.LiveReferences(), 0);
        EXPECT_TRUE(t.FlagsClear());

        t.HostRecovers();
        t.TapShift(t.main);
        EXPECT_EQ(t.Injections(), F8Sent);
    }
}

// Unlike the errors above, the class-lookup failure is not swallowed: the PlatformError from the
// first ClassIdFromProgId leaves CheckModifierTaps and the second lookup never runs, yet the flags
// are already clear and nothing is injected.
TEST_F(TapStepTest, UnregisteredHostClassEscapesAfterOneRunningCheck) {
    fakes.automation.registered.clear();
    PressCtrl();
    step.CheckModifierTaps(main);
    fakes.keyboard.ReleaseAll();
    try {
        step.CheckModifierTaps(main);
        FAIL() << "no error escaped";
    } catch (const platform::PlatformError& error) {
        EXPECT_EQ(error.code(), fake::CoInvalidClassString);
    }
    EXPECT_EQ(fakes.log.Count("automation.ClassIdFromProgId"), 1u);
    EXPECT_TRUE(Injections().empty());
    EXPECT_TRUE(FlagsClear());
}

// The rows with f8Sent false are the keys that spoil a Shift tap; the set is not one range, e.g.
// 0xA7 spoils it while 0xA6 beside it does not, and left and right Alt do not either.
TEST_F(TapStepTest, OnlyKeysOfTheScanSetSpoilAShiftTap) {
    struct Row {
        const char* name;
        int key;
        bool f8Sent;
    };
    constexpr Row rows[] = {
        {"Space", 0x20, false},
        {"Left arrow", 0x25, false},
        {"digit 5", 0x35, false},
        {"letter A", 0x41, false},
        {"left Windows key", 0x5B, false},
        {"numeric keypad 0", 0x60, false},
        {"F1", 0x70, false},
        {"Num Lock", 0x90, false},
        {"Browser Forward", 0xA7, false},
        {"OEM ; (0xBA)", 0xBA, false},
        {"OEM ` (0xC0)", 0xC0, false},
        {"left mouse button", 0x01, true},
        {"Backspace", 0x08, true},
        {"Tab", 0x09, true},
        {"Enter", 0x0D, true},
        {"Alt", 0x12, true},
        {"Caps Lock", 0x14, true},
        {"変換 (0x1C)", 0x1C, true},
        {"Esc", 0x1B, true},
        {"left Alt", 0xA4, true},
        {"right Alt", 0xA5, true},
        {"Browser Back", 0xA6, true},
        {"OEM [ (0xDB)", 0xDB, true},
        {"OEM 102 (0xE2)", 0xE2, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TapDesk t;
        t.HostRuns(false);
        t.PressShift();
        t.fakes.keyboard.Press(row.key);
        t.step.CheckModifierTaps(t.main);
        t.fakes.keyboard.ReleaseAll();
        t.step.CheckModifierTaps(t.main);
        EXPECT_EQ(t.Injections(), row.f8Sent ? F8Sent : Lines{});
    }
}

TEST_F(TapStepTest, ShiftAndCtrlTogetherSendNothingInEitherOrder) {
    HostRuns(false);
    // Each order presses one modifier, adds the other, then releases one; having seen both, the
    // detector gives neither tap, and the two all-up samples per order show no tap is produced
    // late.
    const std::function<void()> steps[][3] = {
        {[&] { PressShift(); }, [&] { PressCtrl(); }, [&] { fakes.keyboard.Release(keyboard::VkControl); }},
        {[&] { PressCtrl(); }, [&] { PressShift(); }, [&] { fakes.keyboard.Release(keyboard::VkShift); }},
    };
    for (const auto& order : steps) {
        for (const auto& change : order) {
            change();
            step.CheckModifierTaps(main);
        }
        fakes.keyboard.ReleaseAll();
        step.CheckModifierTaps(main);
        step.CheckModifierTaps(main);
    }
    EXPECT_TRUE(Injections().empty());
}

}  // namespace
}  // namespace vosktel
