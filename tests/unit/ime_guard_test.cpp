/*
 * Tests the command-line input-method guard: it walks from the host window to the command line's
 * edit window, reads that window's input-method open status, and only when it is open asks the
 * host through automation whether it is idle, closing the input method if so. The desk wires the
 * fake windows, input method and host link together, and each test reads the fake call log to
 * check which calls were made and in what order, what breaks the walk, and that automation objects
 * are released.
 */
#include <gtest/gtest.h>

#include <functional>

#include "keyboard/ImeGuard.h"
#include "keyboard_desk.h"
#include "platform/Error.h"

namespace vosktel {
namespace {

using fake::HandleText;
using Lines = std::vector<std::string>;

// The host's command line with an input method attached to its edit window.
struct ImeDesk : test::KeyboardDesk {
    // Initialised after the base, so main already names the host window the command line is hung
    // under.
    CommandLine commandLine = AddCommandLine(main);
    platform::WindowHandle ime = 0;

    // The input method is attached to the edit window the desk built, so the guard reaches it only
    // through that exact window; open sets its starting status.
    explicit ImeDesk(bool open = true) { ime = fakes.inputMethod.Attach(commandLine.edit, open); }

    void Guard(platform::WindowHandle hostWindow) {
        keyboard::GuardCommandLineIme(fakes.windows, fakes.inputMethod, host, hostWindow);
    }
    bool Open() const { return fakes.inputMethod.IsOpen(ime); }
    // Calls on the automation fakes and on the application object both count, so zero means the
    // host was never consulted.
    std::size_t AutomationCalls() const { return fakes.log.Count("automation.") + fakes.log.Count("app."); }
};

// With the input method closed the guard stops after one status query: the title lookup, four
// steps down to the edit window, its input-method lookup and one control call, and no automation
// call although the host runs.
TEST(ImeGuard, ClosedInputMethodCostsOneLookupFourStepsAndOneQuery) {
    ImeDesk desk(false);
    desk.HostRuns(true);
    const auto c = desk.commandLine;
    desk.Guard(desk.main);
    EXPECT_EQ(desk.fakes.log.Lines(), (Lines{
                                          "windows.FindChildByTitle(" + HandleText(desk.main) + ", コマンドライン)",
                                          "windows.Step(" + HandleText(c.window) + ", child)",
                                          "windows.Step(" + HandleText(c.panel) + ", child)",
                                          "windows.Step(" + HandleText(c.frame) + ", child)",
                                          "windows.Step(" + HandleText(c.first) + ", next)",
                                          "ime.DefaultImeWindow(" + HandleText(c.edit) + ")",
                                          "ime.Control(" + HandleText(desk.ime) + ", 5, 0)",
                                      }));
}

TEST(ImeGuard, OpenInputMethodIsClosedOnlyWhileTheHostIsIdle) {
    struct Row {
        const char* name;
        bool quiescent;
        bool openAfter;
    };
    constexpr Row rows[] = {{"idle host", true, false}, {"command in progress", false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ImeDesk desk;
        desk.HostRuns(row.quiescent);
        desk.Guard(desk.main);
        EXPECT_EQ(desk.Open(), row.openAfter);
        // This control call is logged once when the guard closes the input method and never when
        // it stays open.
        EXPECT_EQ(desk.fakes.log.Count("ime.Control(" + HandleText(desk.ime) + ", 6, 0)"), row.openAfter ? 0u : 1u);
        EXPECT_EQ(desk.fakes.log.Count("automation.IsActive"), 1u);
        // Both the application and its state object must be released after each guard call.
        EXPECT_EQ(desk.LiveReferences(), 0);
    }
}

// No memory of an earlier close is kept, so each call reads the status afresh and closes it again.
TEST(ImeGuard, ClosesItAgainWhenTheUserReopensItWhileTheHostIsIdle) {
    ImeDesk desk;
    desk.HostRuns(true);
    desk.Guard(desk.main);
    desk.fakes.inputMethod.SetOpen(desk.ime, true);
    desk.Guard(desk.main);
    EXPECT_FALSE(desk.Open());
}

TEST(ImeGuard, AnyMissingLinkToTheEditWindowEndsQuietly) {
    struct Row {
        const char* name;
        std::function<void(ImeDesk&)> breakIt;
    };
    const Row rows[] = {
        {"no command line", [](ImeDesk& d) { d.fakes.windows.Destroy(d.commandLine.window); }},
        {"command line titled otherwise",
         [](ImeDesk& d) { d.fakes.windows.Get(d.commandLine.window).title = L"Command"; }},
        {"command line not a direct child",
         [](ImeDesk& d) {
             // A command line under an extra dock window, even with its own input method, is not a
             // direct child of the host window and so is not found.
             const auto wrapper = d.fakes.windows.AddChild(d.main, L"Dock");
             d.fakes.windows.Destroy(d.commandLine.window);
             const auto deeper = d.AddCommandLine(wrapper);
             d.fakes.inputMethod.Attach(deeper.edit, true);
         }},
        {"command line without a child", [](ImeDesk& d) { d.fakes.windows.Destroy(d.commandLine.panel); }},
        {"first child without a child", [](ImeDesk& d) { d.fakes.windows.Destroy(d.commandLine.frame); }},
        {"one window where two are needed", [](ImeDesk& d) { d.fakes.windows.Destroy(d.commandLine.edit); }},
        {"no window under the frame",
         [](ImeDesk& d) {
             d.fakes.windows.Destroy(d.commandLine.first);
             d.fakes.windows.Destroy(d.commandLine.edit);
         }},
        {"no input-method window",
         [](ImeDesk& d) {
             // An edit window in the right place but with no input method attached leaves nothing
             // to control.
             d.fakes.windows.Destroy(d.commandLine.edit);
             d.fakes.windows.AddChild(d.commandLine.frame, L"Edit");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ImeDesk desk;
        desk.HostRuns(true);
        row.breakIt(desk);
        desk.fakes.log.Clear();
        desk.Guard(desk.main);
        // Every row still logs four steps, so the walk does not stop at a missing window: a zero
        // handle passes through the remaining steps, which answer zero.
        EXPECT_EQ(desk.fakes.log.Count("windows.Step"), 4u);
        EXPECT_EQ(desk.fakes.log.Count("ime.Control"), 0u) << desk.fakes.log.Dump();
        EXPECT_EQ(desk.AutomationCalls(), 0u);
    }
}

// For host window 0 the title lookup searches top-level windows, so a free-standing command line
// is still guarded.
TEST(ImeGuard, WithoutAHostWindowATopLevelCommandLineIsServed) {
    test::KeyboardDesk desk;
    desk.HostRuns(true);
    const auto commandLine = desk.AddCommandLine(0);
    const auto ime = desk.fakes.inputMethod.Attach(commandLine.edit, true);
    keyboard::GuardCommandLineIme(desk.fakes.windows, desk.fakes.inputMethod, desk.host, 0);
    EXPECT_FALSE(desk.fakes.inputMethod.IsOpen(ime));
    EXPECT_EQ(desk.fakes.log.Matching("windows.FindChildByTitle"),
              Lines{"windows.FindChildByTitle(0, コマンドライン)"});
}

// A failing application fetch is swallowed without an error dialog, and no failed state is kept,
// so the next call closes the input method.
TEST(ImeGuard, AutomationErrorChangesNothingAndTheNextCycleTriesAgain) {
    ImeDesk desk;
    desk.HostRuns(true);
    desk.fakes.automation.dispatchFailure = fake::RpcCallRejected;
    EXPECT_NO_THROW(desk.Guard(desk.main));
    EXPECT_TRUE(desk.Open());
    EXPECT_TRUE(desk.fakes.dialogs.errors.empty());

    desk.fakes.automation.dispatchFailure.reset();
    desk.Guard(desk.main);
    EXPECT_FALSE(desk.Open());
}

// When the idle query fails, the application object fetched for it is still released.
TEST(ImeGuard, FailingStateQueryReleasesTheApplicationObject) {
    ImeDesk desk;
    desk.HostRuns(true);
    desk.state->Fails(L"IsQuiescent", fake::RpcCallRejected);
    desk.Guard(desk.main);
    EXPECT_TRUE(desk.Open());
    EXPECT_EQ(desk.LiveReferences(), 0);
}

// Without a running object the guard stops after the running check and never fetches the
// application.
TEST(ImeGuard, HostNotRunningLeavesItOpenWithoutFetchingTheApplication) {
    ImeDesk desk;
    desk.Guard(desk.main);
    EXPECT_TRUE(desk.Open());
    EXPECT_EQ(desk.fakes.log.Count("automation.IsActive"), 1u);
    EXPECT_EQ(desk.fakes.log.Count("automation.GetActiveDispatch"), 0u);
}

// The running check raises for an unregistered class name and is made only after the status reads
// open, so only the open desk throws, leaving the input method open.
TEST(ImeGuard, UnregisteredHostClassEscapesOnlyWhileTheInputMethodIsOpen) {
    ImeDesk closed(false);
    closed.fakes.automation.registered.clear();
    EXPECT_NO_THROW(closed.Guard(closed.main));

    ImeDesk open;
    open.fakes.automation.registered.clear();
    EXPECT_THROW(open.Guard(open.main), platform::PlatformError);
    EXPECT_TRUE(open.Open());
}

// An input method that reports its open status in the upper bits too, as some do.
struct WideStatusInputMethod : fake::FakeInputMethod {
    using FakeInputMethod::FakeInputMethod;
    std::intptr_t status = 0;
    // Runs the base control so logging and state changes still happen, but reports the chosen
    // status for the open query.
    std::intptr_t Control(platform::WindowHandle imeWindow, unsigned command, std::intptr_t argument) override {
        FakeInputMethod::Control(imeWindow, command, argument);
        return command == platform::ImcGetOpenStatus ? status : 0;
    }
};

// Only the low byte decides: 0x100 has low byte 0 and reads closed, while 0x101 and 0x80 have a
// nonzero low byte and read open.
TEST(ImeGuard, OpenTestReadsOnlyTheLowestEightBits) {
    struct Row {
        const char* name;
        std::intptr_t status;
        bool open;
    };
    constexpr Row rows[] = {{"0x100", 0x100, false}, {"0x101", 0x101, true}, {"0x80", 0x80, true}, {"0", 0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::KeyboardDesk desk;
        desk.HostRuns(true);
        WideStatusInputMethod inputMethod{desk.fakes.log};
        inputMethod.status = row.status;
        inputMethod.Attach(desk.AddCommandLine(desk.main).edit, true);
        keyboard::GuardCommandLineIme(desk.fakes.windows, inputMethod, desk.host, desk.main);
        // Whether the running check is made shows how the status was read, since it follows only
        // an open reading.
        EXPECT_EQ(desk.fakes.log.Count("automation.IsActive"), row.open ? 1u : 0u);
    }
}

}  // namespace
}  // namespace vosktel
