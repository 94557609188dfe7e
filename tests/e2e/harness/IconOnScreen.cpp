/*
 * Decides whether a window shows a given system icon by comparing pixels. It copies the left part
 * of the window's client area from the screen and draws the expected icon at the window's DPI over
 * the colour found near that area's top-left corner. It then slides the drawn icon over every
 * position of the copy. Pixels captures a bitmap's contents as top-down 32-bit values; Close lets
 * each colour channel differ by up to 2, and MatchesAt needs every pixel of the icon to be close.
 */
#include "harness/IconOnScreen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "harness/WindowHelpers.h"
#include "platform/win32/Unique.h"

namespace e2e {

namespace {

using vosktel::win32::UniqueIcon;

// Top-down 32-bit pixels of a bitmap selected into nothing.
class Pixels {
public:
    // A negative biHeight makes GetDIBits return rows top-down, so At(x, y) reads row y counted
    // from the top; bits_ holds width*height values.
    Pixels(int width, int height) : width_(width), height_(height), bits_(static_cast<std::size_t>(width * height)) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        info_ = info;
    }

    // Draws with draw(dc) into a bitmap of this size, then keeps its pixels.
    template <class Draw>
    void Take(Draw draw) {
        const HDC screen = GetDC(nullptr);
        const HDC memory = CreateCompatibleDC(screen);
        const HBITMAP bitmap = CreateCompatibleBitmap(screen, width_, height_);
        const HGDIOBJ old = SelectObject(memory, bitmap);
        draw(memory, screen);
        SelectObject(memory, old);
        // The bitmap is deselected before GetDIBits reads it, and the 32-bit BI_RGB layout gives
        // one uint32 per pixel.
        GetDIBits(memory, bitmap, 0, static_cast<UINT>(height_), bits_.data(), &info_, DIB_RGB_COLORS);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    }

    // The mask drops the top byte so only the red, green and blue bytes take part, e.g. 0xFF102030
    // gives 0x102030.
    std::uint32_t At(int x, int y) const { return bits_[static_cast<std::size_t>(y * width_ + x)] & 0xFFFFFF; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> bits_;
    BITMAPINFO info_{};
};

// Each of the three channel bytes may differ by at most 2: 0x102030 and 0x122131 match, 0x102030
// and 0x102034 do not.
bool Close(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 2) return false;
    return true;
}

// Stops at the first pixel that is not close; the caller keeps left plus the icon's width and top
// plus its height inside the area.
bool MatchesAt(const Pixels& area, const Pixels& icon, int left, int top) {
    for (int y = 0; y < icon.Height(); ++y)
        for (int x = 0; x < icon.Width(); ++x)
            if (!Close(area.At(left + x, top + y), icon.At(x, y))) return false;
    return true;
}

}  // namespace

bool ShowsSystemIcon(HWND window, LPCWSTR icon) {
    const UINT dpi = GetDpiForWindow(window);
    const int size = GetSystemMetricsForDpi(SM_CXICON, dpi);
    const RECT client = ClientRectOnScreen(window);
    // The icon stands at the left, beside the text: three icons' widths hold it.
    const int width = std::min<int>(client.right - client.left, 3 * size);
    const int height = client.bottom - client.top;
    // A zero icon size, or an area smaller than one icon, cannot hold a match, so the answer is
    // false before any capture.
    if (size <= 0 || width < size || height < size) return false;

    Pixels area(width, height);
    area.Take(
        [&](HDC memory, HDC screen) { BitBlt(memory, 0, 0, width, height, screen, client.left, client.top, SRCCOPY); });
    // The pixel at (1, 1) is taken as the window's background, so the icon's transparent parts get
    // the colour they will show over on screen.
    const std::uint32_t background = area.At(1, 1);
    // Loaded at the DPI-scaled size so the drawn icon has the same pixel size as the one on
    // screen; a failed load gives false.
    const UniqueIcon expected(static_cast<HICON>(LoadImageW(nullptr, icon, IMAGE_ICON, size, size, 0)));
    if (!expected) return false;
    Pixels drawn(size, size);
    drawn.Take([&](HDC memory, HDC) {
        const COLORREF fill = RGB((background >> 16) & 0xFF, (background >> 8) & 0xFF, background & 0xFF);
        const vosktel::win32::UniqueBrush brush(CreateSolidBrush(fill));
        const RECT all{0, 0, size, size};
        FillRect(memory, &all, brush.get());
        DrawIconEx(memory, 0, 0, expected.get(), size, size, 0, nullptr, DI_NORMAL);
    });

    // Every position where the whole icon fits is tried; with a 96-pixel-wide area and a 32-pixel
    // icon that is 65 positions per row.
    for (int top = 0; top + size <= height; ++top)
        for (int left = 0; left + size <= width; ++left)
            if (MatchesAt(area, drawn, left, top)) return true;
    return false;
}

}  // namespace e2e
