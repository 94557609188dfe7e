/*
 * Builds a SimHost, catching each std::runtime_error its constructor throws, logging it to stderr
 * and pumping messages for one second before trying again.
 */
#include "harness/SimHostStart.h"

#include <cstdio>
#include <stdexcept>

#include "harness/Wait.h"

namespace e2e {

std::unique_ptr<SimHost> StartSimHostWithRetry(const std::filesystem::path& folder, const SimHostConfig& config,
                                               int attempts) {
    for (int attempt = 1;; ++attempt) {
        try {
            return std::make_unique<SimHost>(folder, config);
        } catch (const std::runtime_error& error) {
            std::fprintf(stderr, "simhost start %d of %d failed: %s\n", attempt, attempts, error.what());
            // With attempts of 0 or 1, the first failure is rethrown, so at least one start is
            // tried.
            if (attempt >= attempts) throw;
            PumpFor(1s);
        }
    }
}

}  // namespace e2e
