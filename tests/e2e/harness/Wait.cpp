/*
 * Polls for conditions while serving this thread's messages in between, so windows this thread
 * made keep answering while a test waits.
 */
#include "harness/Wait.h"

#include <windows.h>

namespace e2e {

namespace {
void PumpPending() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
}  // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        PumpPending();
        // Checks the condition at least once, even with a zero timeout, and before the deadline
        // test, so a wait can overrun by about one interval.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Sleep(static_cast<DWORD>(interval.count()));
    }
}

void PumpFor(std::chrono::milliseconds duration) {
    WaitUntil([] { return false; }, duration);
}

}  // namespace e2e
