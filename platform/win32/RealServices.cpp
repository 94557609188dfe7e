/*
 * Binds each adapter to its port. windows fills two ports, and only dialogs takes the owner-window
 * callback.
 */
#include "platform/win32/RealServices.h"

#include <utility>

namespace vosktel::win32 {

RealServices::RealServices(std::function<HWND()> ownerWindow) : dialogs(std::move(ownerWindow)) {}

platform::Platform RealServices::Platform() {
    return {windows, windows, keyboard, inputMethod, system, files, shell, processes, profile, automation, dialogs};
}

}  // namespace vosktel::win32
