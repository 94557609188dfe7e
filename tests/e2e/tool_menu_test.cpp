// The tool window's pop-up menu, built in this process so that its items can be read.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "app/ThemePalette.h"
#include "platform/win32/PopupMenu.h"
#include "platform/win32/Unique.h"

namespace e2e {
namespace {

std::wstring ItemText(HMENU menu, int position) {
    wchar_t text[256] = L"";
    GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
    return text;
}

using vosktel::win32::SelectedObject;
using vosktel::win32::ToolPopupMenu;
using UniqueBitmap = vosktel::win32::Unique<vosktel::win32::HandleTraits<HBITMAP, vosktel::win32::DeleteGdiObject>>;

UINT ItemType(HMENU menu, int position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    return info.fType;
}

TEST(ToolMenu, HoldsTheItemsInOrder) {
    vosktel::win32::ToolPopupMenu popup;
    const HMENU menu = popup.Handle();
    struct Row {
        const char* name;
        const wchar_t* caption;
        UINT type;
        bool submenu;
    };
    const Row rows[] = {
        {"N2", L"起動中の BricsCAD を登録", MFT_STRING, false},
        {"N4", L"", MFT_SEPARATOR, false},
        {"AppFullName1", L"AppFullName", MFT_STRING, true},
        {"N3", L"", MFT_SEPARATOR, false},
        {"N1", L"バージョン情報", MFT_STRING, true},
    };
    ASSERT_EQ(GetMenuItemCount(menu), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(ItemText(menu, i), rows[i].caption);
        EXPECT_EQ(ItemType(menu, i) & MFT_SEPARATOR, rows[i].type & MFT_SEPARATOR);
        EXPECT_EQ(GetSubMenu(menu, i) != nullptr, rows[i].submenu);
    }
    const HMENU version = GetSubMenu(menu, 4);
    ASSERT_EQ(GetMenuItemCount(version), 1);
    EXPECT_EQ(ItemText(version, 0), L"Vosktel 1.42 (2024.02.25)");
}

TEST(ToolMenu, PathItemShowsTheCaptionAsItStands) {
    vosktel::win32::ToolPopupMenu popup;
    const HMENU path = GetSubMenu(popup.Handle(), 2);
    ASSERT_EQ(GetMenuItemCount(path), 1);
    struct Row {
        const char* name;
        const wchar_t* caption;
        const wchar_t* stored;
    };
    const Row rows[] = {
        {"empty item at first", nullptr, L""},
        {"a path", L"C:\\Bricsys\\bricscad.exe", L"C:\\Bricsys\\bricscad.exe"},
        {"an ampersand is no access key", L"C:\\R&D\\bricscad.exe", L"C:\\R&&D\\bricscad.exe"},
        {"empty again, still an item", L"", L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.caption != nullptr) popup.SetPathCaption(row.caption);
        EXPECT_EQ(GetMenuItemCount(path), 1);
        EXPECT_EQ(ItemText(path, 0), row.stored);
        EXPECT_EQ(ItemType(path, 0) & MFT_SEPARATOR, 0u);
    }
}

// A hidden window of this process that owns the dark menu while it is tracked: it hands the
// measuring and drawing to the menu as the tool window does, and ends the tracking as soon as the
// menu waits for the user, which leaves the menu set up for the window's resolution.
class MenuOwner {
public:
    explicit MenuOwner(ToolPopupMenu& menu) : menu_(menu) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &MenuOwner::Procedure;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = ClassName;
        RegisterClassExW(&wc);
        window_.reset(
            CreateWindowExW(0, ClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, wc.hInstance, nullptr));
        SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~MenuOwner() {
        window_.reset();
        UnregisterClassW(ClassName, GetModuleHandleW(nullptr));
    }
    MenuOwner(const MenuOwner&) = delete;
    MenuOwner& operator=(const MenuOwner&) = delete;

    HWND Handle() const { return window_.get(); }

private:
    static constexpr wchar_t ClassName[] = L"ToolMenuTestOwner";

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<MenuOwner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self != nullptr) {
            switch (message) {
                case WM_MEASUREITEM: self->menu_.Measure(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)); return TRUE;
                case WM_DRAWITEM: self->menu_.Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
                case WM_ENTERIDLE: EndMenu(); return 0;
                default: break;
            }
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    ToolPopupMenu& menu_;
    vosktel::win32::UniqueWindow window_;
};

// The path item drawn with this caption into a bitmap of the size the menu measures for it: the
// count of pixels that are not the menu's background.
int InkOfPathItem(ToolPopupMenu& menu, const vosktel::app::ThemePalette& palette, const wchar_t* caption) {
    menu.SetPathCaption(caption);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_DATA;
    if (!GetMenuItemInfoW(GetSubMenu(menu.Handle(), 2), 0, TRUE, &info)) return -1;
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_MENU;
    measure.itemID = info.wID;
    measure.itemData = info.dwItemData;
    menu.Measure(measure);
    const int width = static_cast<int>(measure.itemWidth), height = static_cast<int>(measure.itemHeight);
    if (width <= 0 || height <= 0) return -1;

    const vosktel::win32::WindowDc screen(nullptr);
    const HDC dc = CreateCompatibleDC(screen.get());
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    const COLORREF background = RGB(palette.menu.red, palette.menu.green, palette.menu.blue);
    int ink = 0;
    {
        const SelectedObject selected(dc, bitmap.get());
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_MENU;
        draw.itemID = info.wID;
        draw.itemAction = ODA_DRAWENTIRE;
        draw.hDC = dc;
        draw.rcItem = {0, 0, width, height};
        draw.itemData = info.dwItemData;
        menu.Draw(draw);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (GetPixel(dc, x, y) != background) ++ink;
    }
    DeleteDC(dc);
    return ink;
}

// The dark menu draws its items itself: an "&" in the registered path is drawn as it stands,
// every one of them, and marks no access key (which would hide it and underline the next letter).
TEST(ToolMenu, DarkPathItemDrawsEachAmpersand) {
    vosktel::app::ThemePalette palette;
    palette.menu = {0x20, 0x20, 0x20};
    palette.text = {0xF0, 0xF0, 0xF0};
    ToolPopupMenu menu(&palette);
    const MenuOwner owner(menu);
    ASSERT_NE(owner.Handle(), nullptr);
    EXPECT_EQ(menu.Track(owner.Handle(), {0, 0}), ToolPopupMenu::None);

    const int one = InkOfPathItem(menu, palette, L"&");
    const int two = InkOfPathItem(menu, palette, L"&&");
    EXPECT_GT(one, 0) << "a lone & is drawn";
    EXPECT_NEAR(two, 2 * one, one / 5) << "&& is drawn as two, not as one";
    EXPECT_EQ(InkOfPathItem(menu, palette, L""), 0);
}

}  // namespace
}  // namespace e2e
