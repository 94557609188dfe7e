/*
 * Asks the platform about the host on every call: the ProgId is turned into a class id each time,
 * then checked for activity or fetched as a running object, and the main window is found by its
 * class name.
 */
#include "host/HostLink.h"

namespace vosktel::host {

bool HostLink::IsHostRunning() {
    const auto id = automation_.ClassIdFromProgId(HostProgId);
    return automation_.IsActive(id);
}

platform::AutoObjectPtr HostLink::GetHostApplication() {
    const auto id = automation_.ClassIdFromProgId(HostProgId);
    return automation_.GetActiveDispatch(id);
}

platform::WindowHandle HostLink::FindHostMainWindow() { return windows_.FindTopLevel(HostMainWindowClass); }

}  // namespace vosktel::host
