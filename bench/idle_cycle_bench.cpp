// The cost of a poll cycle in which nothing happens: the host's dialog in front, no key down, the
// command line's input method closed, a command in progress. Prints the platform calls one cycle
// makes and the time per cycle over the fakes (their call logging included).
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "host/HostLink.h"
#include "keyboard/PollCycle.h"
#include "platform/fake/FakePlatform.h"

namespace {

using namespace vosktel;

struct IdleDesk {
    fake::FakePlatform fakes;
    host::HostLink host{fakes.automation, fakes.windows};
    std::shared_ptr<fake::FakeObject> app = std::make_shared<fake::FakeObject>("app", fakes.log);
    std::shared_ptr<fake::FakeObject> state = std::make_shared<fake::FakeObject>("state", fakes.log);
    platform::ToolWindowState toolWindow;
    keyboard::PollCycle cycle{fakes.windows, fakes.keyboard, fakes.system, fakes.inputMethod, fakes.processes,
                              fakes.dialogs, host,           fakes.view,   toolWindow};

    explicit IdleDesk(bool imeSwitch) {
        auto& w = fakes.windows;
        const auto main = w.AddTopLevel(L"BricscadMainWindow", L"BricsCAD");
        const auto frame = w.AddChild(w.AddChild(w.AddChild(main, L"Cmd", L"コマンドライン"), L"Panel"), L"Frame");
        w.AddChild(frame, L"History");
        fakes.inputMethod.Attach(w.AddChild(frame, L"Edit"), false);
        w.BringToFront(w.AddTopLevel(L"#32770", L"Options", main));
        fakes.automation.active = app;
        app->ReturnsObject(L"GetAcadState", state);
        state->Returns(L"IsQuiescent", false);
        fakes.view.switches[platform::Control::CheckBox3] = imeSwitch;
    }
};

// The calls of one cycle, grouped by port and operation ("windows.Step", "keyboard.Snapshot").
std::map<std::string, int> CallsByKind(const fake::CallLog& log) {
    std::map<std::string, int> kinds;
    for (const auto& line : log.Lines()) ++kinds[line.substr(0, line.find('('))];
    return kinds;
}

void Report(bool imeSwitch) {
    IdleDesk desk(imeSwitch);
    desk.cycle.RunCycle();
    desk.fakes.log.Clear();
    desk.cycle.RunCycle();
    const auto calls = desk.fakes.log.Lines().size();
    std::printf("\"IME\" %s: %zu platform calls per idle cycle (the timer's two included)\n", imeSwitch ? "on " : "off",
                calls);
    for (const auto& [kind, count] : CallsByKind(desk.fakes.log)) std::printf("    %-28s %d\n", kind.c_str(), count);

    constexpr int Cycles = 20000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Cycles; ++i) {
        desk.fakes.log.Clear();
        desk.cycle.RunCycle();
    }
    const auto elapsed = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start);
    std::printf("    %.2f us per cycle over %d cycles\n", elapsed.count() / Cycles, Cycles);
}

}  // namespace

int main() {
    std::printf(
        "Idle poll cycle over the fakes; key states are read once per cycle (one snapshot, not up to 156"
        " single-key queries).\n");
    Report(true);
    Report(false);
    return 0;
}
