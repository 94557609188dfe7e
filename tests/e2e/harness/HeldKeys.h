#pragma once
#include <windows.h>

#include <chrono>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

// Long enough for the tool's 200 ms sampling to see a key down: another process sees injected
// keys one sample late under Wine, so a key must stay down over several samples.
inline constexpr std::chrono::milliseconds SeenBySampling = 700ms;

// Presses the key, holds it, releases it (SendInput, to the window in front).
void HoldKey(WORD virtualKey, std::chrono::milliseconds hold = SeenBySampling);

// The keys the tests press that the system still counts as down (GetAsyncKeyState).
std::vector<WORD> KeysStillDown();

// Releases every key the tests may press when it goes, so that a failed test leaves no
// modifier stuck for the next one.
class KeyRelease {
public:
    KeyRelease() = default;
    ~KeyRelease();
    KeyRelease(const KeyRelease&) = delete;
    KeyRelease& operator=(const KeyRelease&) = delete;
};

}  // namespace e2e
