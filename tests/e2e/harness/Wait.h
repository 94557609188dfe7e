#pragma once
#include <chrono>
#include <functional>

namespace e2e {

using namespace std::chrono_literals;

// Polls the condition, serving this thread's messages in between, until it holds or the time is up.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = 20ms);

// Serves this thread's pending messages for the given time.
void PumpFor(std::chrono::milliseconds duration);

}  // namespace e2e
