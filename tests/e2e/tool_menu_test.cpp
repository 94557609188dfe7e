// The tool window's pop-up menu, built in this process so that its items can be read.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/win32/PopupMenu.h"

namespace e2e {
namespace {

std::wstring ItemText(HMENU menu, int position) {
    wchar_t text[256] = L"";
    GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
    return text;
}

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

}  // namespace
}  // namespace e2e
