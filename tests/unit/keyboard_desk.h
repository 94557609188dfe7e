#pragma once
#include <memory>

#include "host/HostLink.h"
#include "keyboard/KeyCodes.h"
#include "platform/fake/FakePlatform.h"

namespace vosktel::test {

// A desktop with the host's main window and the host's automation objects, for the keyboard
// assistant's tests. The host is not running until the test says so.
struct KeyboardDesk {
    fake::FakePlatform fakes;
    host::HostLink host{fakes.automation, fakes.windows};
    std::shared_ptr<fake::FakeObject> app = std::make_shared<fake::FakeObject>("app", fakes.log);
    std::shared_ptr<fake::FakeObject> state = std::make_shared<fake::FakeObject>("state", fakes.log);
    platform::WindowHandle main = fakes.windows.AddTopLevel(L"BricscadMainWindow", L"BricsCAD");

    KeyboardDesk() { app->ReturnsObject(L"GetAcadState", state); }

    void HostRuns(bool quiescent) {
        fakes.automation.active = app;
        state->Returns(L"IsQuiescent", quiescent);
    }
    int LiveReferences() const { return app->LiveReferences() + state->LiveReferences(); }

    // Windows sets the generic code and the sided one together.
    void PressShift() {
        fakes.keyboard.Press(keyboard::VkShift);
        fakes.keyboard.Press(0xA0);
    }
    void PressCtrl() {
        fakes.keyboard.Press(keyboard::VkControl);
        fakes.keyboard.Press(0xA2);
    }

    struct CommandLine {
        platform::WindowHandle window, panel, frame, first, edit;
    };
    // The command line as the host builds it: "コマンドライン" > panel > frame > (first, edit),
    // under parent (or top-level for parent 0).
    CommandLine AddCommandLine(platform::WindowHandle parent) {
        auto& w = fakes.windows;
        CommandLine c{};
        c.window =
            parent != 0 ? w.AddChild(parent, L"Cmd", L"コマンドライン") : w.AddTopLevel(L"Cmd", L"コマンドライン");
        c.panel = w.AddChild(c.window, L"Panel");
        c.frame = w.AddChild(c.panel, L"Frame");
        c.first = w.AddChild(c.frame, L"History");
        c.edit = w.AddChild(c.frame, L"Edit");
        return c;
    }
};

}  // namespace vosktel::test
