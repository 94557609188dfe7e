/*
 * Splits the host's support-folder text into items and derives the executable beside one of them.
 * SplitSupportFolders picks ReadQuoted or ReadPlain by an item's first character; each returns the
 * position of the ';' or the end, and the loop steps over the ';' itself.
 */
#include "host/SupportFolders.h"

#include <algorithm>

namespace vosktel::host {

namespace {
constexpr wchar_t Delimiter = L';';
constexpr wchar_t Quote = L'"';

// Reads the quoted item that starts at `at`; returns the position after its closing quote.
std::size_t ReadQuoted(std::wstring_view text, std::size_t at, std::wstring& item) {
    // Skips the opening quote, so the enclosing quotes never enter item.
    ++at;
    while (at < text.size()) {
        if (text[at] != Quote) {
            item += text[at++];
        } else if (at + 1 < text.size() && text[at + 1] == Quote) {
            item += Quote;
            at += 2;
        } else {
            // Text after the closing quote but before the next ';' starts a new item in the
            // caller's loop: "a"b;c gives a, b and c.
            return at + 1;
        }
    }
    return at;
}

std::size_t ReadPlain(std::wstring_view text, std::size_t at, std::wstring& item) {
    // find gives npos when no ';' follows, so min falls back to the end.
    const auto end = std::min(text.find(Delimiter, at), text.size());
    item.assign(text.substr(at, end - at));
    return end;
}

// Only a to z change, so the result does not depend on the locale.
std::wstring AsciiUpper(std::wstring_view text) {
    std::wstring upper(text);
    for (auto& c : upper)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return upper;
}
}  // namespace

std::vector<std::wstring> SplitSupportFolders(std::wstring_view text) {
    std::vector<std::wstring> items;
    std::size_t at = 0;
    while (at < text.size()) {
        std::wstring item;
        at = text[at] == Quote ? ReadQuoted(text, at, item) : ReadPlain(text, at, item);
        items.push_back(std::move(item));
        if (at < text.size() && text[at] == Delimiter) {
            ++at;
            // A trailing ';' would otherwise end the loop with no item for it: "a;" gives "a" and
            // "".
            if (at == text.size()) items.emplace_back();
        }
    }
    return items;
}

std::optional<std::wstring> HostExecutableFromSupportFolder(std::wstring_view item) {
    const auto upper = AsciiUpper(item);
    const auto fonts = upper.find(L"\\FONTS");
    const auto product = upper.find(L"BRICSCAD V");
    if (fonts == std::wstring::npos || fonts == 0 || product == std::wstring::npos || product == 0) return std::nullopt;
    // fonts + 1 keeps the backslash: "C:\X\BricsCAD V\Fonts" gives "C:\X\BricsCAD V\bricscad.exe".
    return std::wstring(item.substr(0, fonts + 1)) + L"bricscad.exe";
}

}  // namespace vosktel::host
