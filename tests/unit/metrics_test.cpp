#include "app/Metrics.h"

#include <gtest/gtest.h>

#include "app/MenuText.h"
#include "app/ToolWindowLayout.h"

namespace vosktel::app {
namespace {

struct ScaleRow {
    const char* name;
    int dpi;
    int clientWidth, clientHeight;
    int buttonFont, switchFont;
    Rect button3;
    int popupWidth, popupHeight, listFont;
    Rect shift;
    Rect lamp;
    int lampOutline, switchBox, menuItem;
};

// Halves round away from zero, for negative font heights as for sizes (-16.5 gives -17).
constexpr ScaleRow ScaleRows[] = {
    {"96 dpi", 96, 143, 48, -11, -12, {181, 8, 52, 25}, 296, 295, -15, {47, 28, 44, 17}, {2, 1, 9, 25}, 1, 13, 22},
    {"120 dpi", 120, 179, 60, -14, -15, {226, 10, 65, 31}, 370, 369, -19, {59, 35, 55, 21}, {3, 1, 11, 31}, 1, 16, 28},
    {"144 dpi", 144, 215, 72, -17, -18, {272, 12, 78, 38}, 444, 443, -23, {71, 42, 66, 26}, {3, 2, 14, 38}, 2, 20, 33},
    {"168 dpi", 168, 250, 84, -19, -21, {317, 14, 91, 44}, 518, 516, -26, {82, 49, 77, 30}, {4, 2, 16, 44}, 2, 23, 39},
    {"192 dpi", 192, 286, 96, -22, -24, {362, 16, 104, 50}, 592, 590, -30, {94, 56, 88, 34}, {4, 2, 18, 50}, 2, 26, 44},
};

TEST(Metrics, ScalesTheWindowsForEachResolution) {
    for (const ScaleRow& row : ScaleRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ScaleForDpi(ToolClientWidth, row.dpi), row.clientWidth);
        EXPECT_EQ(ScaleForDpi(ToolClientHeight, row.dpi), row.clientHeight);
        EXPECT_EQ(ScaleForDpi(ButtonFontHeight, row.dpi), row.buttonFont);
        EXPECT_EQ(ScaleForDpi(SwitchFontHeight, row.dpi), row.switchFont);
        EXPECT_EQ(ScaleForDpi(Rect{181, 8, 52, 25}, row.dpi), row.button3);
        EXPECT_EQ(ScaleForDpi(PopupClientWidth, row.dpi), row.popupWidth);
        EXPECT_EQ(ScaleForDpi(PopupClientHeight, row.dpi), row.popupHeight);
        EXPECT_EQ(ScaleForDpi(PopupListFontHeight, row.dpi), row.listFont);
        EXPECT_EQ(ScaleForDpi(ToolWindowControls[3].bounds, row.dpi), row.shift);
        EXPECT_EQ(ScaleForDpi(LampBounds, row.dpi), row.lamp);
        EXPECT_EQ(ScaleForDpi(LampOutline, row.dpi), row.lampOutline);
        EXPECT_EQ(ScaleForDpi(SwitchBoxSize, row.dpi), row.switchBox);
        EXPECT_EQ(ScaleForDpi(MenuItemHeight, row.dpi), row.menuItem);
    }
}

struct MenuTextRow {
    const char* name;
    const wchar_t* caption;
    const wchar_t* text;
};

constexpr MenuTextRow MenuTextRows[] = {
    {"empty stays empty", L"", L""},
    {"plain path unchanged", L"C:\\Program Files\\Bricsys\\bricscad.exe", L"C:\\Program Files\\Bricsys\\bricscad.exe"},
    {"ampersand shown, not an access key", L"C:\\R&D\\bricscad.exe", L"C:\\R&&D\\bricscad.exe"},
    {"every ampersand doubled", L"&a&&b&", L"&&a&&&&b&&"},
};

TEST(MenuText, ShowsCaptionsAsTheyStand) {
    for (const MenuTextRow& row : MenuTextRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LiteralMenuText(row.caption), row.text);
    }
}

}  // namespace
}  // namespace vosktel::app
