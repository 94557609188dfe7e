/*
 * Builds keyboard and mouse events and hands them to SendInput, so they enter the system input
 * queue as a user's input would and reach whichever window has the focus or lies under the cursor.
 */
#include "harness/Input.h"

namespace e2e {

namespace {
void SendKey(WORD virtualKey, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    // The scan code is filled in from the virtual key too, for receivers that read the scan code
    // rather than wVk.
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

INPUT MouseInput(DWORD flags, LONG x = 0, LONG y = 0) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    return input;
}

// Moves to the point (absolute, over the whole virtual screen), then presses and releases.
void ClickWith(POINT screen, DWORD down, DWORD up) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN), height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    // Absolute coordinates run 0 to 65535 across the virtual screen; offset 959 on a 1920-wide
    // desktop gives 959*65535/1919 = 32750, truncated. A size of 1 or less divides by 1 instead of
    // zero.
    const auto scale = [](int offset, int size) {
        return static_cast<LONG>((offset * 65535LL) / (size > 1 ? size - 1 : 1));
    };
    // The cursor is placed before the events are queued; the move event then carries the same
    // point in normalised form.
    SetCursorPos(screen.x, screen.y);
    INPUT inputs[] = {
        MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK, scale(screen.x - left, width),
                   scale(screen.y - top, height)),
        MouseInput(down),
        MouseInput(up),
    };
    // Move, press and release go in one SendInput call, so no other input comes between them.
    SendInput(3, inputs, sizeof(INPUT));
}
}  // namespace

void KeyDown(WORD virtualKey) { SendKey(virtualKey, 0); }
void KeyUp(WORD virtualKey) { SendKey(virtualKey, KEYEVENTF_KEYUP); }
void KeyTap(WORD virtualKey) {
    KeyDown(virtualKey);
    KeyUp(virtualKey);
}
void Click(POINT screen) { ClickWith(screen, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP); }
void RightClick(POINT screen) { ClickWith(screen, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }

}  // namespace e2e
