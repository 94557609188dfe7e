/*
 * Reads single screen pixels and writes rectangles of the screen to BMP files for later
 * inspection. A screenshot is copied into a memory bitmap and read back as bottom-up 24-bit rows.
 * The file is then written as file header, info header and pixels, in that order.
 */
#include "harness/Screen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32/Unique.h"

namespace e2e {

COLORREF ScreenPixel(POINT at) {
    const vosktel::win32::WindowDc screen(nullptr);
    return GetPixel(screen.get(), at.x, at.y);
}

void SaveScreenshot(const RECT& area, std::wstring_view name) {
    const wchar_t* folder = _wgetenv(L"VOSKTEL_SCREENSHOTS");
    // An unset or empty variable turns screenshots off, so tests may call this at any time.
    if (folder == nullptr || *folder == L'\0') return;
    const LONG width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return;
    const vosktel::win32::WindowDc screen(nullptr);
    const HDC memory = CreateCompatibleDC(screen.get());
    vosktel::win32::Unique<vosktel::win32::HandleTraits<HBITMAP, vosktel::win32::DeleteGdiObject>> bitmap(
        CreateCompatibleBitmap(screen.get(), width, height));
    {
        vosktel::win32::SelectedObject selected(memory, bitmap.get());
        BitBlt(memory, 0, 0, width, height, screen.get(), area.left, area.top, SRCCOPY);
    }
    BITMAPINFOHEADER header{sizeof header, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    // Each 24-bit row is padded to a multiple of 4 bytes: width 101 needs 303 bytes, stored as
    // 304.
    const DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) / 4) * 4;
    std::vector<char> pixels(stride * static_cast<DWORD>(height));
    GetDIBits(memory, bitmap.get(), 0, static_cast<UINT>(height), pixels.data(), reinterpret_cast<BITMAPINFO*>(&header),
              DIB_RGB_COLORS);
    DeleteDC(memory);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    // The pixel data follow straight after the two headers, since 24-bit BI_RGB uses no colour
    // table.
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    std::ofstream out(std::filesystem::path(folder) / (std::wstring(name) + L".bmp"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
}

}  // namespace e2e
