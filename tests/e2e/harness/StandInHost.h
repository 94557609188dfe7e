#pragma once
#include <windows.h>

#include "harness/PlainWindow.h"
#include "harness/SharedNames.h"

namespace e2e {

// A main window of the host made by this process, for tests that need the host's presence and
// nothing of its automation: while it exists the tool's start-up launches nothing.
class StandInHost : public PlainWindow {
public:
    explicit StandInHost(const RECT& bounds = {300, 300, 600, 500}, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE)
        : PlainWindow(HostMainWindowClass, bounds, style) {}
};

}  // namespace e2e
