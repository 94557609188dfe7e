/*
 * Bundles every fake around one shared call log, so a test sees all calls across services in one
 * order, and builds from them the Platform the logic takes.
 */
#pragma once
#include "platform/Platform.h"
#include "platform/fake/CallLog.h"
#include "platform/fake/FakeAutomation.h"
#include "platform/fake/FakeDevices.h"
#include "platform/fake/FakeProfile.h"
#include "platform/fake/FakeWidgets.h"
#include "platform/fake/FakeWindows.h"

namespace vosktel::fake {

// Every fake, sharing one call log, and the Platform the logic takes.
struct FakePlatform {
    // Declared first, so it is built before, and destroyed after, every fake that holds a
    // reference to it.
    CallLog log;
    FakeWindows windows{log};
    FakeKeyboard keyboard{log};
    FakeInputMethod inputMethod{log};
    FakeSystem system{log};
    FakeFiles files{log};
    FakeShell shell{log};
    FakeProcesses processes{log};
    FakeProfile profile{log};
    FakeAutomation automation{log};
    FakeDialogs dialogs{log};
    FakeToolWindowView view{log};
    FakeListPopup popup{log};

    // windows fills both the lookup and the control ports; the order follows Platform's fields.
    platform::Platform platform{windows, windows,   keyboard, inputMethod, system, files,
                                shell,   processes, profile,  automation,  dialogs};
};

}  // namespace vosktel::fake
