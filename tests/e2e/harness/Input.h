#pragma once
#include <windows.h>

namespace e2e {

// Synthesised input through SendInput; it goes to whatever window is in front.
void KeyDown(WORD virtualKey);
void KeyUp(WORD virtualKey);
void KeyTap(WORD virtualKey);
void Click(POINT screen);
void RightClick(POINT screen);

}  // namespace e2e
