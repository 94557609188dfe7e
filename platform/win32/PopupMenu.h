#pragma once
#include <windows.h>

#include <list>
#include <string>
#include <string_view>

#include "app/ThemePalette.h"
#include "platform/win32/Theme.h"
#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// PopupMenu1 of the tool window: N2, a separator, the submenu "AppFullName" holding gcadexe1,
// a separator, the submenu "バージョン情報" holding the version item. With a palette its items
// are drawn by the owner window, which hands WM_MEASUREITEM and WM_DRAWITEM to Measure and Draw.
class ToolPopupMenu {
public:
    enum Command : UINT { None = 0, Register = 1, Path = 2, Version = 3 };

    explicit ToolPopupMenu(const app::ThemePalette* palette = ActivePalette());
    // The caption of gcadexe1, shown exactly as given; empty gives an empty item.
    void SetPathCaption(std::wstring_view caption);
    // Opens at a screen point and waits for the user; the chosen command, or None.
    Command Track(HWND owner, POINT at);
    HMENU Handle() const noexcept { return menu_.get(); }

    void Measure(MEASUREITEMSTRUCT& item) const;
    void Draw(const DRAWITEMSTRUCT& item) const;

private:
    struct Item {
        std::wstring caption;
        bool separator = false;
        bool submenu = false;
    };

    void AppendText(HMENU menu, UINT id, std::wstring_view caption);
    void AppendSeparator(HMENU menu);
    void AppendSubmenu(HMENU menu, UniqueMenu submenu, std::wstring_view caption);
    Item* NewItem(Item item);
    void UseDpi(int dpi);
    void UseBackground();

    const app::ThemePalette* palette_;
    std::list<Item> items_;  // owner-drawn items point into it
    Item* pathItem_ = nullptr;
    UniqueMenu menu_;
    UniqueBrush background_;
    COLORREF backgroundColour_ = 0;
    UniqueFont font_;
    int dpi_ = 0;
};

}  // namespace vosktel::win32
