#pragma once
#include <string_view>

#include "tests/simhost/Dispatch.h"

namespace simhost {

class HostWindows;

// Runs one control command (see README.md); false when the command is not understood.
bool ExecuteCommand(Host& host, HostWindows& windows, std::wstring_view command);

}  // namespace simhost
