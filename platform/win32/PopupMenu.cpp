#include "platform/win32/PopupMenu.h"

#include <string>

#include "app/MenuText.h"
#include "app/ToolWindowLayout.h"
#include "platform/win32/Failure.h"

namespace vosktel::win32 {
namespace {

UniqueMenu NewPopupMenu() {
    UniqueMenu menu(CreatePopupMenu());
    if (!menu) ThrowLastError();
    return menu;
}

void AppendText(HMENU menu, UINT id, std::wstring_view caption) {
    const std::wstring text = app::LiteralMenuText(caption);
    if (!AppendMenuW(menu, MF_STRING, id, text.c_str())) ThrowLastError();
}

void AppendSeparator(HMENU menu) {
    if (!AppendMenuW(menu, MF_SEPARATOR, 0, nullptr)) ThrowLastError();
}

void AppendSubmenu(HMENU menu, UniqueMenu submenu, std::wstring_view caption) {
    const std::wstring text = app::LiteralMenuText(caption);
    if (!AppendMenuW(menu, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu.get()), text.c_str()))
        ThrowLastError();
    (void)submenu.release();  // now destroyed with its parent
}

}  // namespace

ToolPopupMenu::ToolPopupMenu() : menu_(NewPopupMenu()) {
    AppendText(menu_.get(), Register, app::MenuRegisterCaption);
    AppendSeparator(menu_.get());
    UniqueMenu pathMenu = NewPopupMenu();
    AppendText(pathMenu.get(), Path, L"");
    AppendSubmenu(menu_.get(), std::move(pathMenu), app::MenuPathSubmenuCaption);
    AppendSeparator(menu_.get());
    UniqueMenu versionMenu = NewPopupMenu();
    AppendText(versionMenu.get(), Version, app::MenuVersionCaption);
    AppendSubmenu(menu_.get(), std::move(versionMenu), app::MenuVersionSubmenuCaption);
}

void ToolPopupMenu::SetPathCaption(std::wstring_view caption) {
    std::wstring text = app::LiteralMenuText(caption);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = text.data();
    if (!SetMenuItemInfoW(menu_.get(), Path, FALSE, &info)) ThrowLastError();
}

ToolPopupMenu::Command ToolPopupMenu::Track(HWND owner, POINT at) {
    const BOOL chosen = TrackPopupMenuEx(menu_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                                         at.x, at.y, owner, nullptr);
    return static_cast<Command>(chosen);
}

}  // namespace vosktel::win32
