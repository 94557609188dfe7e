#include "app/ApplicationTitle.h"

namespace vosktel::app {

namespace {
constexpr std::wstring_view FolderSeparators = L"\\/:";

bool IsInRange(wchar_t c, wchar_t first, wchar_t last) {
    return c >= first && c <= last;
}

// Lower case for the scripts a file name is likely to use (Latin, Greek, Cyrillic, full-width
// Latin); Japanese and other caseless characters stay as they are.
wchar_t ToLower(wchar_t c) {
    if (IsInRange(c, L'A', L'Z') || (IsInRange(c, 0x00C0, 0x00DE) && c != 0x00D7)) return c + 0x20;
    if (IsInRange(c, 0x0100, 0x0137) || IsInRange(c, 0x014A, 0x0177)) return static_cast<wchar_t>(c | 1);
    if (IsInRange(c, 0x0139, 0x0148) || IsInRange(c, 0x0179, 0x017E)) return (c & 1) != 0 ? c + 1 : c;
    if (IsInRange(c, 0x0391, 0x03A9) && c != 0x03A2) return c + 0x20;
    if (IsInRange(c, 0x0410, 0x042F)) return c + 0x20;
    if (IsInRange(c, 0x0400, 0x040F)) return c + 0x50;
    if (IsInRange(c, 0xFF21, 0xFF3A)) return c + 0x20;
    return c;
}
}  // namespace

std::wstring ApplicationTitle(std::wstring_view executablePath) {
    const std::size_t folderEnd = executablePath.find_last_of(FolderSeparators);
    std::wstring_view name =
        folderEnd == std::wstring_view::npos ? executablePath : executablePath.substr(folderEnd + 1);
    name = name.substr(0, name.find(L'.'));
    std::wstring title(name);
    for (std::size_t i = 1; i < title.size(); ++i) title[i] = ToLower(title[i]);
    return title;
}

}  // namespace vosktel::app
