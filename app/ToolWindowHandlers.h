#pragma once
#include "app/VosktelFrom.h"
#include "platform/ToolWindowView.h"

namespace vosktel::app {

using ToolWindowHandler = void (VosktelFrom::*)();

// The handler of the tool window that runs when a control is used, the menu item N2 is chosen or
// Timer1 ticks. Every control has one.
ToolWindowHandler HandlerFor(platform::Control control);

}  // namespace vosktel::app
