#pragma once

namespace e2e {

// The names the tests meet the programs by. They are written out here rather than taken from the
// product, so that a renamed class or caption shows as a failing test.

// The tool's windows and the captions of its buttons.
inline constexpr wchar_t ToolWindowClass[] = L"TVosktelFrom";
inline constexpr wchar_t ListPopupClass[] = L"TInputListForm";
inline constexpr wchar_t RegisterCaption[] = L" 登録";
inline constexpr wchar_t WblockCaption[] = L"WBLOCK";
inline constexpr wchar_t ListCaption[] = L"LIST";

// The host's main window and the title of its command line.
inline constexpr wchar_t HostMainWindowClass[] = L"BricscadMainWindow";
inline constexpr wchar_t CommandLineTitle[] = L"コマンドライン";

// The system's classes: dialogs (message boxes, the save dialog) and open popup menus.
inline constexpr wchar_t DialogClass[] = L"#32770";
inline constexpr wchar_t MenuClass[] = L"#32768";

}  // namespace e2e
