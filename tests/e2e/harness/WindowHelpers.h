#pragma once
#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// FindWindowW: a top-level window by class and, when given, exact title.
HWND FindTopLevel(std::wstring_view className, std::wstring_view title = {});
// The visible and hidden top-level windows of a process, in Z order.
std::vector<HWND> TopLevelWindowsOf(DWORD processId);
// The visible and hidden top-level windows of a class, of any process, in Z order.
std::vector<HWND> TopLevelWindowsOfClass(std::wstring_view className);
// The first visible top-level window of the class in a process, or nullptr.
HWND VisibleWindowOf(DWORD processId, std::wstring_view className);
// The popup menu open now (of any process), or nullptr.
HWND OpenMenuWindow();
// Polls until find() gives a window; nullptr when none came in time.
HWND WaitForWindow(const std::function<HWND()>& find, std::chrono::milliseconds timeout);

std::wstring ClassNameOf(HWND window);
std::wstring CaptionOf(HWND window);
LONG_PTR ExStyleOf(HWND window);
bool IsTopmost(HWND window);
// The client area in screen coordinates.
RECT ClientRectOnScreen(HWND window);
POINT CenterOf(const RECT& rect);
// Asks for the window to come to the front and waits until it is.
bool BringToFront(HWND window);
// The top-level window at a screen point (WindowFromPoint, then its root), or nullptr.
HWND TopLevelWindowAt(POINT screen);

}  // namespace e2e
