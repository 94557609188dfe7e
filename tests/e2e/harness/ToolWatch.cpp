/*
 * Places the tool window at a known screen spot through its settings, reads its presence lamp's
 * colour from the screen, and lists its visible message boxes.
 */
#include "harness/ToolWatch.h"

#include <string>

#include "harness/WindowHelpers.h"
#include "platform/win32/ModalBox.h"

namespace e2e {

namespace {
// The lamp Shape1 lies at client (2,1), 9 by 25 pixels with a 1-pixel outline.
constexpr POINT LampMiddle{6, 13};
}  // namespace

std::vector<std::wstring> PlacedToolSettings(const std::vector<std::wstring>& more) {
    // With ToolPlace the lines begin "[DAZUZ]", "Left=1000", "Top=860".
    std::vector<std::wstring> lines{L"[DAZUZ]", L"Left=" + std::to_wstring(ToolPlace.x),
                                    L"Top=" + std::to_wstring(ToolPlace.y)};
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

COLORREF LampOnScreen(HWND toolWindow) {
    // The middle of the 9 by 25 lamp at (2,1) lies at x 2+4 and y 1+12.
    POINT at = LampMiddle;
    ClientToScreen(toolWindow, &at);
    const HDC screen = GetDC(nullptr);
    // Reads the pixel from the screen, so a window covering the spot gives that window's colour.
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

std::vector<HWND> ToolBoxesOf(DWORD processId) {
    std::vector<HWND> boxes;
    for (HWND window : TopLevelWindowsOf(processId))
        if (ClassNameOf(window) == vosktel::win32::ModalBoxClass && IsWindowVisible(window)) boxes.push_back(window);
    return boxes;
}

}  // namespace e2e
