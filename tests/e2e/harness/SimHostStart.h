#pragma once
#include <filesystem>
#include <memory>

#include "harness/SimHost.h"

namespace e2e {

// A simulated host, started again when a start fails (a fresh Wine prefix has been seen to refuse
// the first RegisterActiveObject with RPC_S_SERVER_UNAVAILABLE while its COM services come up).
// Raises the last start's error when every attempt fails.
std::unique_ptr<SimHost> StartSimHostWithRetry(const std::filesystem::path& folder, const SimHostConfig& config = {},
                                               int attempts = 3);

}  // namespace e2e
