/*
 * Builds the tool window's context menu and, when it has a theme palette, draws the menu itself.
 * With a palette, each item is owner-drawn and carries a pointer to an Item in items_ as its item
 * data, which Measure and Draw read back. Without one, plain strings are used. Measure does
 * nothing until UseDpi has made the font, and Track calls UseDpi, then refreshes the background,
 * before it opens the menu.
 */
#include "platform/win32/PopupMenu.h"

#include <algorithm>

#include "app/MenuText.h"
#include "app/Metrics.h"
#include "app/ToolWindowLayout.h"
#include "platform/win32/Dpi.h"
#include "platform/win32/Failure.h"
#include "platform/win32/SystemFont.h"
#include "platform/win32/ThemedControls.h"

namespace vosktel::win32 {
namespace {

UniqueMenu NewPopupMenu() {
    UniqueMenu menu(CreatePopupMenu());
    // A null handle ends construction through ThrowLastError instead of leaving an empty menu.
    if (!menu) ThrowLastError();
    return menu;
}

// Items are single lines, centred vertically, and any & is shown as a literal character, not as an
// access-key prefix.
constexpr UINT MenuTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT;

// The submenu arrow, a small triangle pointing right, centred in its room at the item's right.
void DrawSubmenuArrow(HDC dc, const RECT& item, COLORREF colour, int dpi) {
    const int half = app::ScaleForDpi(app::MenuArrowHalf, dpi);
    const int room = app::ScaleForDpi(app::MenuArrowRoom, dpi);
    const LONG middle = (item.top + item.bottom) / 2;
    // Example: with a room of 12 and a half of 4, the base sits at right - 8 and the tip at right
    // - 4, centred in the last 12 pixels.
    const LONG left = item.right - room + (room - half) / 2;
    const POINT corners[3] = {{left, middle - half}, {left + half, middle}, {left, middle + half}};
    UniqueBrush brush(CreateSolidBrush(colour));
    UniquePen pen(CreatePen(PS_SOLID, 1, colour));
    // These are declared after the brush and pen, so the selections are undone before the objects
    // are deleted.
    SelectedObject selectedBrush(dc, brush.get());
    SelectedObject selectedPen(dc, pen.get());
    Polygon(dc, corners, 3);
}

}  // namespace

// The order of the appends fixes the positions that GetSubMenu relies on: the path submenu at 2
// and the version submenu at 4.
ToolPopupMenu::ToolPopupMenu(const app::ThemePalette* palette) : palette_(palette), menu_(NewPopupMenu()) {
    AppendText(menu_.get(), Register, app::MenuRegisterCaption);
    AppendSeparator(menu_.get());
    UniqueMenu pathMenu = NewPopupMenu();
    AppendText(pathMenu.get(), Path, L"");
    AppendSubmenu(menu_.get(), std::move(pathMenu), app::MenuPathSubmenuCaption);
    AppendSeparator(menu_.get());
    UniqueMenu versionMenu = NewPopupMenu();
    AppendText(versionMenu.get(), Version, app::MenuVersionCaption);
    AppendSubmenu(menu_.get(), std::move(versionMenu), app::MenuVersionSubmenuCaption);
    UseBackground();
}

// The palette may have changed with the system's colours since the menu was last shown.
void ToolPopupMenu::UseBackground() {
    // Nothing to do without a palette, or when the brush already has the palette's current menu
    // colour.
    if (palette_ == nullptr || (background_ && backgroundColour_ == ToColorRef(palette_->menu))) return;
    backgroundColour_ = ToColorRef(palette_->menu);
    UniqueBrush brush(CreateSolidBrush(backgroundColour_));
    MENUINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIM_BACKGROUND | MIM_APPLYTOSUBMENUS;
    info.hbrBack = brush.get();
    SetMenuInfo(menu_.get(), &info);
    // The menu goes on using the brush, so it is kept; the previous brush is freed only here,
    // after the menu holds the new one.
    background_ = std::move(brush);
}

// std::list keeps each element at a fixed address as more are added, and the item-data pointers
// held by the menu depend on that.
ToolPopupMenu::Item* ToolPopupMenu::NewItem(Item item) { return &items_.emplace_back(std::move(item)); }

void ToolPopupMenu::AppendText(HMENU menu, UINT id, std::wstring_view caption) {
    BOOL appended = FALSE;
    if (palette_ != nullptr) {
        Item* item = NewItem({std::wstring(caption), false, false});
        if (id == Path) pathItem_ = item;
        // With MF_OWNERDRAW, the last argument is the item data that comes back in Measure and
        // Draw, not text.
        appended = AppendMenuW(menu, MF_OWNERDRAW, id, reinterpret_cast<LPCWSTR>(item));
    } else {
        const std::wstring text = app::LiteralMenuText(caption);
        appended = AppendMenuW(menu, MF_STRING, id, text.c_str());
    }
    if (!appended) ThrowLastError();
}

void ToolPopupMenu::AppendSeparator(HMENU menu) {
    const BOOL appended = palette_ != nullptr ? AppendMenuW(menu, MF_OWNERDRAW | MF_SEPARATOR, 0,
                                                            reinterpret_cast<LPCWSTR>(NewItem({L"", true, false})))
                                              : AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    if (!appended) ThrowLastError();
}

void ToolPopupMenu::AppendSubmenu(HMENU menu, UniqueMenu submenu, std::wstring_view caption) {
    const auto id = reinterpret_cast<UINT_PTR>(submenu.get());
    BOOL appended = FALSE;
    if (palette_ != nullptr) {
        Item* item = NewItem({std::wstring(caption), false, true});
        appended = AppendMenuW(menu, MF_POPUP | MF_OWNERDRAW, id, reinterpret_cast<LPCWSTR>(item));
    } else {
        const std::wstring text = app::LiteralMenuText(caption);
        appended = AppendMenuW(menu, MF_POPUP | MF_STRING, id, text.c_str());
    }
    // Ownership passes to the parent only after a successful append; on a throw, the wrapper still
    // destroys the submenu.
    if (!appended) ThrowLastError();
    (void)submenu.release();  // now destroyed with its parent
}

void ToolPopupMenu::SetPathCaption(std::wstring_view caption) {
    // With a palette, the caption lives in the Item that pathItem_ points to, so it is changed in
    // place.
    if (palette_ != nullptr) {
        pathItem_->caption = caption;
        // Set again so that the system measures the item anew.
        const HMENU pathMenu = GetSubMenu(menu_.get(), 2);
        if (!ModifyMenuW(pathMenu, Path, MF_BYCOMMAND | MF_OWNERDRAW, Path, reinterpret_cast<LPCWSTR>(pathItem_)))
            ThrowLastError();
        return;
    }
    // Without a palette, the item is set by command identifier, which SetMenuItemInfoW also finds
    // inside submenus.
    std::wstring text = app::LiteralMenuText(caption);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = text.data();
    if (!SetMenuItemInfoW(menu_.get(), Path, FALSE, &info)) ThrowLastError();
}

void ToolPopupMenu::UseDpi(int dpi) {
    // Without a palette nothing is owner-drawn; an unchanged dpi keeps the font and the measured
    // sizes.
    if (palette_ == nullptr || dpi == dpi_) return;
    font_ = CreateSystemFont(SystemFont::Menu, dpi);
    dpi_ = dpi;
    // Every owner-drawn item is measured anew at the new resolution.
    for (HMENU menu : {menu_.get(), GetSubMenu(menu_.get(), 2), GetSubMenu(menu_.get(), 4)}) {
        for (int i = 0, count = GetMenuItemCount(menu); i < count; ++i) {
            MENUITEMINFOW info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_FTYPE;
            GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
            SetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        }
    }
}

ToolPopupMenu::Command ToolPopupMenu::Track(HWND owner, POINT at) {
    // The owner's dpi and the palette's current colour are applied before the menu opens and its
    // items are measured.
    UseDpi(WindowDpi(owner));
    UseBackground();
    const BOOL chosen = TrackPopupMenuEx(menu_.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                                         at.x, at.y, owner, nullptr);
    // With TPM_RETURNCMD the result is the chosen identifier, or 0, which is None, when the menu
    // is dismissed.
    return static_cast<Command>(chosen);
}

void ToolPopupMenu::Measure(MEASUREITEMSTRUCT& measure) const {
    const auto* item = reinterpret_cast<const Item*>(measure.itemData);
    if (item == nullptr || !font_) return;
    if (item->separator) {
        measure.itemWidth = 0;
        measure.itemHeight = static_cast<UINT>(app::ScaleForDpi(app::MenuSeparatorHeight, dpi_));
        return;
    }
    RECT text{};
    {
        // Measuring has no device context of its own, so the screen's is borrowed with the menu
        // font selected into it.
        const WindowDc screen(nullptr);
        SelectedObject selected(screen.get(), font_.get());
        DrawTextW(screen.get(), item->caption.c_str(), static_cast<int>(item->caption.size()), &text,
                  MenuTextFormat | DT_CALCRECT);
    }
    // Example: text 60 wide, with the three spacings scaled together to 40, gives an item 100
    // wide.
    const int padding = app::ScaleForDpi(app::MenuTextLeft + app::MenuTextRight + app::MenuArrowRoom, dpi_);
    measure.itemWidth = static_cast<UINT>(text.right - text.left + padding);
    measure.itemHeight =
        static_cast<UINT>(std::max<LONG>(app::ScaleForDpi(app::MenuItemHeight, dpi_),
                                         text.bottom - text.top + 2 * app::ScaleForDpi(app::MenuTextPadding, dpi_)));
}

void ToolPopupMenu::Draw(const DRAWITEMSTRUCT& draw) const {
    const auto* item = reinterpret_cast<const Item*>(draw.itemData);
    if (item == nullptr || palette_ == nullptr) return;
    const HDC dc = draw.hDC;
    const RECT& r = draw.rcItem;
    const bool selected = (draw.itemState & ODS_SELECTED) != 0 && !item->separator;
    FillSolid(dc, r, ToColorRef(selected ? palette_->selection : palette_->menu));
    if (item->separator) {
        const LONG middle = (r.top + r.bottom) / 2;
        FillSolid(dc, {r.left + 1, middle, r.right - 1, middle + 1}, ToColorRef(palette_->border));
    } else {
        const app::Colour enabled = selected ? palette_->selectedText : palette_->text;
        const COLORREF text = ToColorRef((draw.itemState & ODS_DISABLED) ? palette_->disabledText : enabled);
        // The text stops before the arrow's room so it does not run under the submenu arrow.
        RECT textRect{r.left + app::ScaleForDpi(app::MenuTextLeft, dpi_), r.top,
                      r.right - app::ScaleForDpi(app::MenuArrowRoom, dpi_), r.bottom};
        SelectedObject selectedFont(dc, font_.get());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, text);
        DrawTextW(dc, item->caption.c_str(), static_cast<int>(item->caption.size()), &textRect, MenuTextFormat);
        if (item->submenu) DrawSubmenuArrow(dc, r, text, dpi_);
    }
    // Keeps the system from drawing its own submenu arrow over the item.
    ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
}

}  // namespace vosktel::win32
