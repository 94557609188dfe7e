#pragma once
#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// Texts of another process's windows, asked by messages the system carries across processes.
std::wstring RemoteText(HWND window);
std::vector<std::wstring> RemoteListItems(HWND list);
int RemoteListSelection(HWND list);

// The window with the keyboard focus in the thread that made the window.
HWND FocusOfThreadOf(HWND window);
// The first child of the class, or nullptr.
HWND ChildOfClass(HWND parent, std::wstring_view className);

std::wstring ClipboardText();
void ClearClipboard();

// Wine 8 keeps an owned popup above its owner in the Z order at all costs: with the popup topmost
// and its owner not, SetWindowPos(popup, HWND_NOTOPMOST) leaves the popup where it is, and
// SetWindowPos(owner, HWND_TOPMOST) slides the owner in just below the popup without giving it the
// topmost attribute. Windows makes both changes. Tests that read these attributes after such a
// sequence ask this first.
bool RunningUnderWine();

}  // namespace e2e
