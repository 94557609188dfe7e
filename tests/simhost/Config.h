#pragma once
#include <string>
#include <string_view>

#include "tests/simhost/HostState.h"

namespace simhost {

struct ConfigError {
    std::wstring message;
};

// Reads the config file (UTF-8, "key = value" lines; see README.md). Raises ConfigError.
HostState LoadConfig(const wchar_t* path);

// The settings that the config file and the control commands share: "fail", "pass", "slow".
// Returns false when the text does not parse.
bool SetFailure(HostState& state, std::wstring_view arguments);
bool SetDelay(HostState& state, std::wstring_view arguments);

}  // namespace simhost
