// The look of the real program: sizes from the metrics at 96 and 144 dpi, colours from the theme
// carried in its resources, Japanese captions with their glyphs, and the standard look when the
// theme is missing. With VOSKTEL_SCREENSHOTS set, the tests leave their screenshots there.
#include <windows.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Metrics.h"
#include "app/ThemePalette.h"
#include "app/ToolWindowLayout.h"
#include "harness/ChildProcess.h"
#include "harness/Input.h"
#include "harness/Paths.h"
#include "harness/Screen.h"
#include "harness/SharedNames.h"
#include "harness/SimHostStart.h"
#include "harness/StandInHost.h"
#include "harness/TempFolder.h"
#include "harness/ToolProcess.h"
#include "harness/Wait.h"
#include "harness/WindowHelpers.h"
#include "platform/win32/ThemeResource.h"
#include "platform/win32/Unique.h"

namespace e2e {
namespace {

using vosktel::app::ScaleForDpi;
using vosktel::app::ThemePalette;

// Each looped test runs once per resolution; layout values written at 96 dpi go through
// ScaleForDpi with the resolution in hand before they are compared or used as points.
constexpr int Resolutions[] = {96, 144};

// Wine takes the system resolution from the prefix's LogPixels when a process starts. The tests
// of one run share the prefix: the value is put back as it was.
class ScopedLogPixels {
public:
    // The old value is read first so the destructor can restore it. A failed read, whether the
    // value is missing or not a DWORD, leaves hadValue_ false, and the value is then deleted
    // rather than restored.
    explicit ScopedLogPixels(DWORD dpi) {
        DWORD size = sizeof previous_;
        if (RegGetValueW(HKEY_CURRENT_USER, Key, L"LogPixels", RRF_RT_REG_DWORD, nullptr, &previous_, &size) ==
            ERROR_SUCCESS)
            hadValue_ = true;
        Set(dpi);
    }
    // Runs when the scope ends, so a failing assertion later in the test cannot leave the prefix
    // at the test's resolution.
    ~ScopedLogPixels() {
        if (hadValue_)
            Set(previous_);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, Key, L"LogPixels");
    }
    // Copies are deleted: two objects would each restore or delete the same registry value.
    ScopedLogPixels(const ScopedLogPixels&) = delete;
    ScopedLogPixels& operator=(const ScopedLogPixels&) = delete;

private:
    // Under HKEY_CURRENT_USER, where Wine reads LogPixels.
    static constexpr wchar_t Key[] = L"Control Panel\\Desktop";
    static void Set(DWORD dpi) { RegSetKeyValueW(HKEY_CURRENT_USER, Key, L"LogPixels", REG_DWORD, &dpi, sizeof dpi); }
    // The value before the constructor's write; it is meaningful only when hadValue_ is set.
    DWORD previous_ = 0;
    bool hadValue_ = false;
};

// The palette as the exe carries it, read from its resources.
std::optional<ThemePalette> PaletteOf(const std::wstring& exe) {
    // The exe is mapped as a data file and image resource, so its resources can be read without
    // running any of its code.
    const vosktel::win32::UniqueLibrary module(
        LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    // A missing or unloadable exe gives no palette, which makes SetUp's assertion fail.
    if (!module) return std::nullopt;
    // The optional from LoadThemePalette is passed through unchanged, so an absent or unreadable
    // theme also ends up as nullopt.
    return vosktel::win32::LoadThemePalette(module.get(), vosktel::app::DarkThemeName);
}

// Turns a palette colour into a COLORREF so it compares directly with ScreenPixel.
COLORREF Rgb(vosktel::app::Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

// Formats a colour as "#RRGGBB", for example RGB(0, 255, 0) as "#00FF00"; seven characters and the
// terminator fit in the buffer.
std::string Hex(COLORREF colour) {
    char text[16];
    snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

// Comparing hex strings instead of COLORREFs makes a failure print both colours readably; callers
// may append more text with <<.
#define EXPECT_PIXEL(at, colour) EXPECT_EQ(Hex(ScreenPixel(at)), Hex(colour)) << "at " << (at).x << "," << (at).y

// A point of the tool window's client area given at 96 dpi, on the screen.
POINT ClientPoint(HWND window, int x96, int y96, int dpi) {
    // The offsets are scaled while the client origin is not, because the origin is already in
    // screen pixels.
    const RECT client = ClientRectOnScreen(window);
    return {client.left + ScaleForDpi(x96, dpi), client.top + ScaleForDpi(y96, dpi)};
}

// Maps the control's screen rectangle as two points into the window's client coordinates, the same
// frame as the layout table's bounds.
RECT BoundsInClient(HWND window, HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// What a display without a window manager shows of the windows: their client areas and the
// outermost pixel around each.
RECT Around(const std::vector<HWND>& windows) {
    // Starts empty; UnionRect ignores an empty rectangle, so the first window's rectangle becomes
    // the starting union.
    RECT all{};
    for (HWND window : windows) {
        RECT r = ClientRectOnScreen(window);
        // One pixel each way adds the outermost pixel around the client area to the shot.
        InflateRect(&r, 1, 1);
        UnionRect(&all, &all, &r);
    }
    return all;
}

// The tool started at the resolution, from the folder; nullptr when its window did not show.
std::unique_ptr<ToolProcess> StartAt(int dpi, const TempFolder& folder) {
    // The value only has to hold while the process starts; it is put back when StartAt returns,
    // and the running tool keeps the resolution it read.
    const ScopedLogPixels resolution(static_cast<DWORD>(dpi));
    auto tool = std::make_unique<ToolProcess>(folder.Path());
    // The caller asserts on nullptr; the process object is dropped here without its window.
    if (tool->Start() == nullptr) return nullptr;
    return tool;
}

// For example ("tool", 144) gives L"tool-144"; the narrow names are plain ASCII, so widening them
// one char at a time is exact.
std::wstring ShotName(const char* what, int dpi) {
    const std::string name = std::string(what) + "-" + std::to_string(dpi);
    return std::wstring(name.begin(), name.end());
}

// Each test compares screen pixels with the palette read from the exe, so a change of theme
// colours needs no change here.
class LookTest : public ::testing::Test {
protected:
    // The palette comes from the built exe under test, not from a copy of the colours kept in the
    // test.
    void SetUp() override {
        palette_ = PaletteOf(VosktelExePath());
        ASSERT_TRUE(palette_.has_value()) << "the exe carries a good palette under the theme's name";
        SetCursorPos(0, 0);  // no control under the mouse, so none is drawn hot
    }

    // With a host main window present the start-up launches nothing.
    void MakeHostWindow() {
        // A visible 100 by 100 popup at (900, 700), away from the tool window's client area, so it
        // does not cover the pixels the tests read.
        hostWindow_.emplace(RECT{900, 700, 1000, 800}, WS_POPUP | WS_VISIBLE);
        ASSERT_NE(hostWindow_->Handle(), nullptr);
    }

    std::optional<ThemePalette> palette_;
    std::optional<StandInHost> hostWindow_;
};

TEST_F(LookTest, ToolWindowFollowsTheMetricsAndThePaletteAtEachResolution) {
    MakeHostWindow();
    // Each resolution gets a fresh folder and a fresh tool, so nothing saved by the run at one
    // resolution carries over to the next.
    for (const int dpi : Resolutions) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        TempFolder folder;
        const auto tool = StartAt(dpi, folder);
        ASSERT_NE(tool, nullptr);
        const HWND window = tool->Window();
        RECT client{};
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, ScaleForDpi(vosktel::app::ToolClientWidth, dpi));
        EXPECT_EQ(client.bottom, ScaleForDpi(vosktel::app::ToolClientHeight, dpi));
        // Every control of the layout table is looked up by caption and must sit exactly at its
        // scaled bounds.
        for (const auto& layout : vosktel::app::ToolWindowControls) {
            SCOPED_TRACE(testing::Message() << std::string(layout.caption.begin(), layout.caption.end()));
            const HWND control = tool->Control(layout.caption);
            ASSERT_NE(control, nullptr);
            const auto expected = ScaleForDpi(layout.bounds, dpi);
            const RECT r = BoundsInClient(window, control);
            // The layout's Rect holds left, top, width and height, so the right and bottom edges
            // are turned into a width and a height.
            EXPECT_EQ((vosktel::app::Rect{r.left, r.top, r.right - r.left, r.bottom - r.top}), expected);
        }
        // Wait for the first poll: with the host present the lamp is lime.
        const POINT lamp = ClientPoint(window, 6, 13, dpi);
        // On failure the lamp's last colour is printed, which tells an unpainted lamp from a lamp
        // still showing no host.
        EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(lamp) == RGB(0, 255, 0); }, 5s)) << Hex(ScreenPixel(lamp));
        EXPECT_PIXEL(ClientPoint(window, 2, 1, dpi), RGB(0, 0, 0)) << "the lamp's outline";
        EXPECT_PIXEL(ClientPoint(window, 140, 2, dpi), Rgb(palette_->face)) << "background";
        // Three pixels in from ACT's top-left corner at (12, 1): inside the face, past the edge.
        EXPECT_PIXEL(ClientPoint(window, 12 + 3, 1 + 3, dpi), Rgb(palette_->face)) << "ACT's face";
        EXPECT_PIXEL(ClientPoint(window, 12, 1, dpi), Rgb(palette_->border)) << "ACT's edge";
        // The box of "IME" (2, 28, 41 x 17) is centred at its left; its inside near the corner.
        const int box = ScaleForDpi(vosktel::app::SwitchBoxSize, dpi);
        const RECT ime = BoundsInClient(window, tool->Control(L"IME"));
        const RECT onScreen = ClientRectOnScreen(window);
        // The box is centred vertically in the control, so its top is the control's top plus half
        // the spare height; two more scaled pixels land inside it.
        const POINT boxInside{onScreen.left + ime.left + ScaleForDpi(2, dpi),
                              onScreen.top + ime.top + (ime.bottom - ime.top - box) / 2 + ScaleForDpi(2, dpi)};
        EXPECT_PIXEL(boxInside, Rgb(palette_->window)) << "a switch's box";
        SaveScreenshot(Around({window}), ShotName("tool", dpi));

        // A right click on the background at (140, 40) opens the tool's context menu.
        RightClick(ClientPoint(window, 140, 40, dpi));
        const HWND menu = WaitForWindow(OpenMenuWindow, 5s);
        ASSERT_NE(menu, nullptr);
        // Gives the menu time to paint before its pixels are read.
        PumpFor(300ms);
        RECT menuRect{};
        GetWindowRect(menu, &menuRect);
        // Near the bottom-left of the menu, inside its last item rather than on the border.
        const POINT lastItem{menuRect.left + ScaleForDpi(6, dpi), menuRect.bottom - ScaleForDpi(8, dpi)};
        EXPECT_PIXEL(lastItem, Rgb(palette_->menu)) << "the menu";
        SaveScreenshot(Around({window, menu}), ShotName("menu", dpi));
        KeyTap(VK_ESCAPE);
        EXPECT_TRUE(WaitUntil([] { return OpenMenuWindow() == nullptr; }, 5s));
        // The tool must close with exit code 0 before the next resolution starts.
        EXPECT_EQ(tool->Close(), std::optional<DWORD>(0));
    }
}

// Wine reports high contrast off whatever it is told, so a change of the system's colours leaves
// the theme's palette in place: after the messages and a repaint the tool looks as before.
TEST_F(LookTest, DarkLookStaysWhenTheSystemColoursChange) {
    MakeHostWindow();
    TempFolder folder;
    ToolProcess tool(folder.Path());
    ASSERT_NE(tool.Start(), nullptr);
    const HWND window = tool.Window();
    // No ScopedLogPixels here: the test runs at whatever the prefix holds and uses 96-dpi
    // coordinates unscaled.
    ASSERT_TRUE(WaitUntil([&] { return ScreenPixel(ClientPoint(window, 6, 13, 96)) == RGB(0, 255, 0); }, 5s));
    // The list popup exists before the list is ever opened, so the colour messages can reach it as
    // well.
    const HWND popup = FindTopLevel(ListPopupClass);
    ASSERT_NE(popup, nullptr);
    for (const HWND target : {window, popup}) {
        DWORD_PTR result = 0;
        // A zero return means the message was not handled within 5 seconds, so the test stops
        // instead of reading pixels from a hung window.
        ASSERT_NE(SendMessageTimeoutW(target, WM_SYSCOLORCHANGE, 0, 0, SMTO_BLOCK, 5000, &result), 0);
        // Tells the windows that the high-contrast setting changed.
        ASSERT_NE(SendMessageTimeoutW(target, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0, SMTO_BLOCK, 5000, &result), 0);
    }
    // Painted again now, through the handlers the messages may have changed.
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_ERASENOW);

    EXPECT_PIXEL(ClientPoint(window, 140, 2, 96), Rgb(palette_->face)) << "background";
    EXPECT_PIXEL(ClientPoint(window, 12 + 3, 1 + 3, 96), Rgb(palette_->face)) << "ACT's face";
    EXPECT_PIXEL(ClientPoint(window, 12, 1, 96), Rgb(palette_->border)) << "ACT's edge";
    const RECT ime = BoundsInClient(window, tool.Control(L"IME"));
    const RECT onScreen = ClientRectOnScreen(window);
    // Unscaled here, matching the 96-dpi coordinates this test uses.
    const int box = vosktel::app::SwitchBoxSize;
    EXPECT_PIXEL((POINT{onScreen.left + ime.left + 2, onScreen.top + ime.top + (ime.bottom - ime.top - box) / 2 + 2}),
                 Rgb(palette_->window))
        << "a switch's box";

    RightClick(ClientPoint(window, 140, 40, 96));
    const HWND menu = WaitForWindow(OpenMenuWindow, 5s);
    ASSERT_NE(menu, nullptr);
    RECT menuRect{};
    GetWindowRect(menu, &menuRect);
    const POINT lastItem{menuRect.left + 6, menuRect.bottom - 8};
    // Polled for up to 3 seconds, because the menu may not have painted its last item when it
    // first appears.
    EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(lastItem) == Rgb(palette_->menu); }, 3s))
        << "the menu: " << Hex(ScreenPixel(lastItem));
    KeyTap(VK_ESCAPE);
    EXPECT_TRUE(WaitUntil([] { return OpenMenuWindow() == nullptr; }, 5s));
    EXPECT_EQ(tool.Close(), std::optional<DWORD>(0));
}

// Whether the top edge of a button's focus mark (3 pixels in from its edge) shows.
bool ShowsFocusMark(HWND window, const vosktel::app::Rect& button96, COLORREF focus) {
    // Four pixels along the mark's top row, from 4 to 7 in from the button's left; a single pixel
    // in the focus colour is enough.
    for (int x = button96.left + 4; x < button96.left + 8; ++x)
        if (ScreenPixel(ClientPoint(window, x, button96.top + 3, 96)) == focus) return true;
    return false;
}

TEST_F(LookTest, FocusMarkShowsOnlyOnTheVisibleControlThatHasTheFocus) {
    MakeHostWindow();
    TempFolder folder;
    ToolProcess tool(folder.Path());
    ASSERT_NE(tool.Start(), nullptr);
    SetForegroundWindow(tool.Window());
    // The invisible control captioned " 登録" is expected to hold the focus first.
    ASSERT_TRUE(tool.WaitForFocus(L" 登録"));
    // ACT's bounds at 96 dpi, the same (12, 1) corner the pixel checks use.
    const vosktel::app::Rect act{12, 1, 37, 25};
    const COLORREF focus = Rgb(palette_->focus);
    // Lets any pending paint finish, so a mark that is absent is not just a mark not yet drawn.
    PumpFor(300ms);
    EXPECT_FALSE(ShowsFocusMark(tool.Window(), act, focus)) << "the invisible Button1 has the focus";
    // Tab moves the focus from the invisible button onto ACT, which then draws its mark.
    KeyTap(VK_TAB);
    ASSERT_TRUE(tool.WaitForFocus(L"ACT"));
    EXPECT_TRUE(WaitUntil([&] { return ShowsFocusMark(tool.Window(), act, focus); }, 3s));
    SaveScreenshot(Around({tool.Window()}), L"tool-focus-96");
    // The next Tab stop is WBLOCK; with the focus there, ACT's mark has to go away.
    KeyTap(VK_TAB);
    ASSERT_TRUE(tool.WaitForFocus(L"WBLOCK"));
    EXPECT_TRUE(WaitUntil([&] { return !ShowsFocusMark(tool.Window(), act, focus); }, 3s))
        << "the invisible Button3 has the focus";
}

TEST_F(LookTest, MessageBoxIsDarkAtEachResolution) {
    for (const int dpi : Resolutions) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        TempFolder folder;
        const auto tool = StartAt(dpi, folder);
        ASSERT_NE(tool, nullptr);
        // No host and nothing registered: "ACT" says so in the tool's message box.
        const HWND act = tool->Control(L"ACT");
        RECT r{};
        GetWindowRect(act, &r);
        Click(CenterOf(r));
        const HWND box = tool->WaitForToolBox();
        ASSERT_NE(box, nullptr);
        // Moves the cursor off the OK button, so the button is not drawn hot over the colour being
        // read.
        SetCursorPos(0, 0);
        PumpFor(300ms);
        const RECT client = ClientRectOnScreen(box);
        // Two pixels in from the box's bottom-left corner, clear of its text and button.
        EXPECT_PIXEL((POINT{client.left + 2, client.bottom - 2}), Rgb(palette_->window)) << "the box";
        const HWND ok = FindWindowExW(box, nullptr, L"Button", nullptr);
        ASSERT_NE(ok, nullptr);
        GetWindowRect(ok, &r);
        // Between the edge and the focus mark.
        EXPECT_PIXEL((POINT{r.left + ScaleForDpi(2, dpi), (r.top + r.bottom) / 2}), Rgb(palette_->face))
            << "the OK button";
        RECT shot = Around({tool->Window(), box});
        SaveScreenshot(shot, ShotName("message-box", dpi));
        // Dismisses the box with Enter before the tool is closed, so Close can end the process
        // with exit code 0.
        EXPECT_TRUE(ToolProcess::PressEnterIn(box));
        EXPECT_EQ(tool->Close(), std::optional<DWORD>(0));
    }
}

TEST_F(LookTest, LampAndListPopupBesideTheHostAtEachResolution) {
    for (const int dpi : Resolutions) {
        SCOPED_TRACE(testing::Message() << dpi << " dpi");
        TempFolder folder;
        const auto tool = StartAt(dpi, folder);
        ASSERT_NE(tool, nullptr);
        const POINT lamp = ClientPoint(tool->Window(), 6, 13, dpi);
        COLORREF first = 0;
        // The first colour that is not black is the lamp's first painting; its value is kept in
        // first for the check below.
        WaitUntil([&] { return (first = ScreenPixel(lamp)) != RGB(0, 0, 0); }, 5s);  // painted at all
        EXPECT_TRUE(first == RGB(255, 255, 255) || first == RGB(128, 128, 128))
            << "white until the first poll: " << Hex(first);
        // With no host present, the lamp turns grey once polling has begun.
        EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(lamp) == RGB(128, 128, 128); }, 5s)) << Hex(ScreenPixel(lamp));

        SimHostConfig config;
        // Three drawings, giving the popup rows to show the selection and the empty space below
        // them.
        config.drawings = {{L"Drawing1.dwg", L"C:\\work\\Drawing1.dwg", 3},
                           {L"Plan.dwg", L"C:\\work\\Plan.dwg", 1},
                           {L"Section.dwg", L"C:\\work\\Section.dwg", 2}};
        const auto host = StartSimHostWithRetry(folder.Path(), config);
        // Shown last, the host covers the tool on a display without a window manager: bring it back.
        SetWindowPos(tool->Window(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        // Lime once the poll sees the simulated host.
        EXPECT_TRUE(WaitUntil([&] { return ScreenPixel(lamp) == RGB(0, 255, 0); }, 5s)) << Hex(ScreenPixel(lamp));
        SaveScreenshot(Around({tool->Window(), host->MainWindow()}), ShotName("tool-beside-host", dpi));

        RECT r{};
        GetWindowRect(tool->Control(L"LIST"), &r);
        Click(CenterOf(r));
        // Opening the list shows the popup, which is found by its window class.
        const HWND popup = tool->WaitForVisible(ListPopupClass, 5s);
        ASSERT_NE(popup, nullptr);
        PumpFor(300ms);
        const RECT listArea = ClientRectOnScreen(popup);
        // The popup's client area, which the list fills, is the scaled size from the layout.
        EXPECT_EQ(listArea.right - listArea.left, ScaleForDpi(vosktel::app::PopupClientWidth, dpi));
        EXPECT_EQ(listArea.bottom - listArea.top, ScaleForDpi(vosktel::app::PopupClientHeight, dpi));
        EXPECT_PIXEL((POINT{listArea.left + 4, listArea.bottom - 4}), Rgb(palette_->list)) << "the list below its rows";
        // Near the top-right of the first row, where the selection is drawn rather than text.
        EXPECT_PIXEL((POINT{listArea.right - 8, listArea.top + 3}), Rgb(palette_->selection)) << "the selected row";
        // Wine shows only the outermost pixel of the frame, Windows the whole of it: either way the
        // pixel left of the client area belongs to the frame, drawn in the palette.
        const COLORREF frame = ScreenPixel({listArea.left - 1, (listArea.top + listArea.bottom) / 2});
        EXPECT_TRUE(frame == Rgb(palette_->border) || frame == Rgb(palette_->window)) << "the frame: " << Hex(frame);
        SaveScreenshot(Around({popup}), ShotName("list-popup", dpi));
        KeyTap(VK_ESCAPE);
        // The popup is hidden rather than destroyed, so only its visibility is awaited.
        EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(popup); }, 5s));
    }
}

// Two different kanji drawn as the same picture are the box of a missing glyph.
std::vector<COLORREF> Rendered(HFONT font, const wchar_t* text) {
    // Draws the text into a 48 by 32 bitmap on a white ground and returns all 1536 pixels row by
    // row, so two renderings compare with ==.
    const vosktel::win32::WindowDc screen(nullptr);
    const HDC dc = CreateCompatibleDC(screen.get());
    vosktel::win32::Unique<vosktel::win32::HandleTraits<HBITMAP, vosktel::win32::DeleteGdiObject>> bitmap(
        CreateCompatibleBitmap(screen.get(), 48, 32));
    std::vector<COLORREF> pixels;
    {
        // The inner block ends both selections before DeleteDC, so the bitmap and font are put
        // back before the DC goes.
        vosktel::win32::SelectedObject selectedBitmap(dc, bitmap.get());
        vosktel::win32::SelectedObject selectedFont(dc, font);
        const RECT all{0, 0, 48, 32};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        TextOutW(dc, 2, 2, text, static_cast<int>(wcslen(text)));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 48; ++x) pixels.push_back(GetPixel(dc, x, y));
    }
    DeleteDC(dc);
    return pixels;
}

TEST_F(LookTest, JapaneseCaptionsHaveTheirGlyphsInTheFontsOfTheWindows) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0));
    struct Row {
        const char* name;
        LOGFONTW font;
    };
    // The button font is built from Tahoma at the layout's button height, as the tool's buttons
    // use it.
    LOGFONTW tahoma{};
    tahoma.lfHeight = vosktel::app::ButtonFontHeight;
    wcscpy(tahoma.lfFaceName, L"Tahoma");
    const Row rows[] = {
        {"Tahoma (buttons)", tahoma}, {"menu font", metrics.lfMenuFont}, {"message font", metrics.lfMessageFont}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const vosktel::win32::UniqueFont font(CreateFontIndirectW(&row.font));
        ASSERT_TRUE(font);
        // Two different kanji must render differently; if both came out as the same box, the font
        // would lack them.
        const auto first = Rendered(font.get(), L"登"), second = Rendered(font.get(), L"録");
        // U+E000 is the first private-use code point, used here as text with no glyph, to compare
        // against.
        const auto missing = Rendered(font.get(), L"\xE000");
        EXPECT_NE(first, second) << "登 and 録 look alike: drawn as boxes";
        // Also rules out 登 being drawn as the missing-glyph box while 録 happens to differ.
        EXPECT_NE(first, missing);
    }
}

TEST_F(LookTest, WithoutTheThemeTheErrorShowsAndTheToolRunsInTheStandardLook) {
    // The build made without the theme must carry no readable palette under the theme's name.
    EXPECT_FALSE(PaletteOf(WinePath(VOSKTEL_NO_THEME_EXE_PATH)).has_value());
    TempFolder folder;
    const auto exe = folder / L"Vosktel.exe";
    // Copied into the temporary folder and started there under the name Vosktel.exe.
    std::filesystem::copy_file(WinePath(VOSKTEL_NO_THEME_EXE_PATH), exe);
    ChildProcess process(exe.wstring(), {});
    const DWORD id = process.Id();
    // Builds a predicate for WaitForWindow that finds a visible window of the given class owned by
    // the started process only.
    auto ofProcess = [id](const wchar_t* className) {
        return [id, className] { return VisibleWindowOf(id, className); };
    };
    const HWND box = WaitForWindow(ofProcess(DialogClass), 20s);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ToolProcess::SystemBoxText(box), L"スタイル 'Windows10 Dark' が見つかりません");
    EXPECT_EQ(CaptionOf(box), L"Vosktel");
    // The tool window must not exist yet while the error box shows.
    EXPECT_EQ(FindTopLevel(ToolWindowClass), nullptr) << "the box comes first";
    int buttons = 0;
    for (HWND child = FindWindowExW(box, nullptr, L"Button", nullptr); child != nullptr;
         child = FindWindowExW(box, child, L"Button", nullptr))
        ++buttons;
    EXPECT_EQ(buttons, 1) << "a single close button";
    // The box has to be in front for the synthesised Enter to reach its only button.
    BringToFront(box);
    KeyTap(VK_RETURN);

    const HWND window = WaitForWindow(ofProcess(ToolWindowClass), 20s);
    ASSERT_NE(window, nullptr);
    SetCursorPos(0, 0);
    PumpFor(500ms);
    // Without the theme the background is the system's button face colour.
    EXPECT_PIXEL(ClientPoint(window, 140, 2, 96), GetSysColor(COLOR_BTNFACE)) << "the standard background";
    // (15, 4) lies inside ACT's face; it must differ from the dark palette's face.
    EXPECT_NE(Hex(ScreenPixel(ClientPoint(window, 15, 4, 96))), Hex(Rgb(palette_->face))) << "ACT is not dark";
    // Posting WM_CLOSE ends the tool the way a user closing its window would, with exit code 0
    // expected.
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(process.WaitForExit(10s), std::optional<DWORD>(0));
}

}  // namespace
}  // namespace e2e
