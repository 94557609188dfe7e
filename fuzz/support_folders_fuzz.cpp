// The host's support-folder list: splitting, quoting, and the executable found beside a folder.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "host/SupportFolders.h"

namespace {

using namespace vosktel::fuzz;
using vosktel::host::HostExecutableFromSupportFolder;
using vosktel::host::SplitSupportFolders;

// Always at least one part: the empty text gives one empty part, "a;;b" gives "a", "" and "b".
std::vector<std::wstring> SplitAt(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring> parts(1);
    for (const wchar_t c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::wstring Join(const std::vector<std::wstring>& items) {
    std::wstring text;
    // The inverse of SplitAt for ";": items joined with one ";" between them and none at either
    // end.
    for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? L"" : L";") + items[i];
    return text;
}

std::wstring Quoted(std::wstring_view item) {
    std::wstring text = L"\"";
    // A quote inside an item is doubled, so a"b becomes "a""b".
    for (const wchar_t c : item) text += c == L'"' ? L"\"\"" : std::wstring(1, c);
    return text + L"\"";
}

bool SameAsciiLetter(wchar_t a, wchar_t b) {
    // Only a to z are folded; every other unit must match exactly.
    const auto upper = [](wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 0x20) : c; };
    return upper(a) == upper(b);
}

// The first place where `name` stands in `text`, ASCII letters compared without case.
std::size_t FindIgnoringAsciiCase(std::wstring_view text, std::wstring_view name) {
    // A plain scan from the left, so the first match wins.
    for (std::size_t at = 0; at + name.size() <= text.size(); ++at) {
        std::size_t k = 0;
        while (k < name.size() && SameAsciiLetter(text[at + k], name[k])) ++k;
        if (k == name.size()) return at;
    }
    return std::wstring_view::npos;
}

void CheckExecutable(std::wstring_view item) {
    const auto fonts = FindIgnoringAsciiCase(item, L"\\fonts");
    const auto product = FindIgnoringAsciiCase(item, L"bricscad v");
    // A match at position 0 does not count: each name must have text before it. "X:\BricsCAD
    // V\Fonts" gives "X:\BricsCAD V\bricscad.exe", the text up to the backslash of "\fonts".
    const bool expected =
        fonts != std::wstring_view::npos && fonts > 0 && product != std::wstring_view::npos && product > 0;
    const auto executable = HostExecutableFromSupportFolder(item);
    Require(executable.has_value() == expected, "an executable exactly for a folder with both names inside");
    if (!executable) return;
    Require(*executable == std::wstring(item.substr(0, fonts + 1)) + L"bricscad.exe",
            "the executable lies in the folder holding the first Fonts folder");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader reader(data, size);
    const std::wstring text = reader.Rest();
    const auto items = SplitSupportFolders(text);

    // Counts of ";" and quotes bound how many items the split may produce.
    std::size_t delimiters = 0, quotes = 0, itemChars = 0;
    for (const wchar_t c : text) {
        delimiters += c == L';' ? 1 : 0;
        quotes += c == L'"' ? 1 : 0;
    }
    for (const auto& item : items) itemChars += item.size();
    Require(text.empty() == items.empty(), "only the empty text gives no items");
    // Text after a closing quote is an item of its own: each closed quoted item may add one.
    Require(items.size() <= delimiters + 1 + quotes / 2, "no more items than delimiters and quotes allow");
    Require(itemChars <= text.size(), "items hold no more than the text");

    // Without quotes the split must be exactly SplitAt on ";" and joining it back restores the
    // text.
    if (text.find(L'"') == std::wstring::npos) {
        if (!text.empty()) Require(items == SplitAt(text, L';'), "unquoted text splits at every delimiter");
        Require(Join(items) == text, "unquoted items join back to the text");
    }

    // Any items, each quoted, survive the trip through one text.
    const auto anyItems = SplitAt(text, L'\n');
    // Line feeds cut the input into arbitrary items that may hold ";" or quotes, and quoting each
    // must protect them through SplitSupportFolders.
    std::vector<std::wstring> quoted;
    for (const auto& item : anyItems) quoted.push_back(Quoted(item));
    Require(SplitSupportFolders(Join(quoted)) == anyItems, "quoted items come back whole");

    // Every item the real split produced must pass the executable rule.
    for (const auto& item : items) CheckExecutable(item);
    return 0;
}
