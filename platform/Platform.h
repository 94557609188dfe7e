#pragma once
#include "platform/Automation.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/InputMethod.h"
#include "platform/Keyboard.h"
#include "platform/Processes.h"
#include "platform/Profile.h"
#include "platform/Shell.h"
#include "platform/System.h"
#include "platform/WindowControl.h"
#include "platform/WindowLookup.h"

namespace vosktel::platform {

// Every port of the platform in one bundle, for the wiring alone: the tool window's logic hands
// each service the ports it uses.
struct Platform {
    WindowLookup& windows;
    WindowControl& windowControl;
    Keyboard& keyboard;
    InputMethod& inputMethod;
    System& system;
    Files& files;
    Shell& shell;
    Processes& processes;
    Profile& profile;
    Automation& automation;
    Dialogs& dialogs;
};

}  // namespace vosktel::platform
