#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "keyboard/PollCycle.h"
#include "keyboard_desk.h"

namespace vosktel {
namespace {

using fake::HandleText;
using Lines = std::vector<std::string>;

// The poll cycle over a desktop whose host main window belongs to a process the test names.
struct ElevationDesk : test::KeyboardDesk {
    platform::ToolWindowState toolWindow;
    keyboard::PollCycle cycle{fakes.windows, fakes.keyboard, fakes.system, fakes.inputMethod, fakes.processes,
                              fakes.dialogs, host,           fakes.view,   toolWindow};

    ElevationDesk() { fakes.windows.Destroy(main); }

    // A new main window of that process, or none for process 0.
    void HostWindowOf(platform::ProcessId process) {
        if (main != 0) fakes.windows.Destroy(main);
        main = 0;
        if (process == 0) return;
        main = fakes.windows.AddTopLevel(L"BricscadMainWindow", L"BricsCAD");
        fakes.processes.windowProcesses[main] = process;
    }
};

TEST(ElevationNotice, SaidOncePerElevatedHostProcessWhileTheToolIsNot) {
    struct Cycle {
        platform::ProcessId hostProcess;  // 0: no host main window
        bool newWindow;                   // the host shows a new main window in this cycle
        bool hostElevated;
        std::size_t messagesSoFar;
    };
    struct Row {
        const char* name;
        bool toolElevated;
        std::vector<Cycle> cycles;
    };
    const Row rows[] = {
        {"elevated host, said at the first cycle only",
         false,
         {{100, true, true, 1}, {100, false, true, 1}, {100, false, true, 1}}},
        {"host gone and back in a new elevated process",
         false,
         {{100, true, true, 1}, {0, false, false, 1}, {200, true, true, 2}, {200, false, true, 2}}},
        {"host gone and back in the same process",
         false,
         {{100, true, true, 1}, {0, false, true, 1}, {100, true, true, 1}}},
        {"new main window of the same process", false, {{100, true, true, 1}, {100, true, true, 1}}},
        {"host not elevated", false, {{100, true, false, 0}, {100, false, false, 0}}},
        {"host restarted elevated after a plain run",
         false,
         {{100, true, false, 0}, {0, false, false, 0}, {200, true, true, 1}}},
        {"both elevated", true, {{100, true, true, 0}, {100, false, true, 0}, {200, true, true, 0}}},
        {"no host at all", false, {{0, false, false, 0}, {0, false, false, 0}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ElevationDesk desk;
        desk.fakes.processes.ownElevated = row.toolElevated;
        for (std::size_t i = 0; i < row.cycles.size(); ++i) {
            SCOPED_TRACE("cycle " + std::to_string(i + 1));
            const Cycle& c = row.cycles[i];
            if (c.newWindow || c.hostProcess == 0) desk.HostWindowOf(c.hostProcess);
            if (c.hostElevated)
                desk.fakes.processes.elevated.insert(c.hostProcess);
            else
                desk.fakes.processes.elevated.erase(c.hostProcess);

            desk.cycle.RunCycle();

            EXPECT_EQ(desk.fakes.dialogs.messages.size(), c.messagesSoFar);
            EXPECT_TRUE(desk.fakes.view.timerEnabled);
        }
    }
    ElevationDesk desk;
    desk.HostWindowOf(100);
    desk.fakes.processes.elevated.insert(100);
    desk.cycle.RunCycle();
    ASSERT_EQ(desk.fakes.dialogs.messages.size(), 1u);
    EXPECT_EQ(desk.fakes.dialogs.messages[0], keyboard::ElevatedHostMessage);
}

// The box runs a message loop that goes on serving timer ticks: the cycle is complete and the
// timer on before it opens, and the cycles inside it neither repeat it nor stop.
TEST(ElevationNotice, ShownAfterTheCycleWithTheTimerRunning) {
    ElevationDesk desk;
    desk.HostWindowOf(100);
    desk.fakes.processes.elevated.insert(100);
    int cyclesInsideTheBox = 0;
    desk.fakes.dialogs.whileOpen = [&] {
        EXPECT_TRUE(desk.fakes.view.timerEnabled);
        for (; cyclesInsideTheBox < 3; ++cyclesInsideTheBox) desk.cycle.RunCycle();
    };

    desk.cycle.RunCycle();

    EXPECT_EQ(cyclesInsideTheBox, 3);
    EXPECT_EQ(desk.fakes.dialogs.messages.size(), 1u);
    const Lines notice = {"processes.WindowProcess(" + HandleText(desk.main) + ")", "processes.IsElevated(100)",
                          "processes.OwnProcessIsElevated", "dialogs.ShowMessage"};
    const Lines calls = desk.fakes.log.Lines();
    const auto timerOn = std::find(calls.begin(), calls.end(), "view.SetTimerEnabled(on)");
    ASSERT_NE(timerOn, calls.end());
    ASSERT_GE(calls.end() - timerOn, 5);
    for (std::size_t i = 0; i < notice.size(); ++i) EXPECT_EQ(timerOn[1 + i].rfind(notice[i], 0), 0u) << timerOn[1 + i];
}

// A steady host costs the cycle no process query at all, and a cycle without a host none either.
TEST(ElevationNotice, SteadyHostAndMissingHostMakeNoProcessQueries) {
    ElevationDesk desk;
    desk.HostWindowOf(100);
    desk.cycle.RunCycle();
    EXPECT_EQ(desk.fakes.log.Count("processes."), 2u) << desk.fakes.log.Dump();
    desk.fakes.log.Clear();
    desk.cycle.RunCycle();
    EXPECT_EQ(desk.fakes.log.Count("processes."), 0u);
    desk.HostWindowOf(0);
    desk.fakes.log.Clear();
    desk.cycle.RunCycle();
    EXPECT_EQ(desk.fakes.log.Count("processes."), 0u);
}

}  // namespace
}  // namespace vosktel
