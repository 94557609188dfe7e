/*
 * Reads the host's state object through the application object, then its IsQuiescent flag through
 * Value::AsBool.
 */
#include "keyboard/HostQuiescence.h"

namespace vosktel::keyboard {

bool HostIsQuiescent(host::HostLink& host) {
    const auto application = host.GetHostApplication();
    const auto state = application->Read(L"GetAcadState").TakeObject();
    return state->Read(L"IsQuiescent").AsBool();
}

}  // namespace vosktel::keyboard
