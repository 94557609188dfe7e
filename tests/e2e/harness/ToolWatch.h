#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

inline constexpr COLORREF LampLime = RGB(0, 255, 0);
inline constexpr COLORREF LampGray = RGB(128, 128, 128);

// Where a test puts the tool window (settings "Left" and "Top"): the bottom right of the
// screen, clear of the hosts' windows, so that the screen shows its lamp.
inline constexpr POINT ToolPlace{1000, 860};
// The settings file that puts the tool there, followed by the lines given (e.g. L"Shift=0").
std::vector<std::wstring> PlacedToolSettings(const std::vector<std::wstring>& more = {});

// The presence lamp's colour as the screen shows it, read in the middle of its fill.
COLORREF LampOnScreen(HWND toolWindow);

// The visible boxes of the tool's own kind in a process: its messages and error reports.
std::vector<HWND> ToolBoxesOf(DWORD processId);

}  // namespace e2e
