/*
 * Presses and holds keys through the input helpers. It also checks or releases a fixed set of keys
 * the tests use, reading each key's global state, where a negative GetAsyncKeyState means down.
 */
#include "harness/HeldKeys.h"

#include <array>

#include "harness/Input.h"
#include "harness/Wait.h"

namespace e2e {

namespace {
// Both the generic and the side-specific codes of each modifier are listed, since either may read
// as down.
constexpr std::array<WORD, 7> PressedByTests{VK_SHIFT, VK_LSHIFT, VK_RSHIFT, VK_CONTROL, VK_LCONTROL, VK_RCONTROL, 'A'};
}  // namespace

void HoldKey(WORD virtualKey, std::chrono::milliseconds hold) {
    KeyDown(virtualKey);
    PumpFor(hold);
    KeyUp(virtualKey);
}

std::vector<WORD> KeysStillDown() {
    std::vector<WORD> down;
    for (WORD key : PressedByTests)
        if (GetAsyncKeyState(key) < 0) down.push_back(key);
    return down;
}

KeyRelease::~KeyRelease() {
    for (WORD key : PressedByTests)
        if (GetAsyncKeyState(key) < 0) KeyUp(key);
}

}  // namespace e2e
