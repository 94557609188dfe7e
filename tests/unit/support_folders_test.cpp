/*
 * Table-driven checks of two host helpers: SplitSupportFolders, which cuts a semicolon-separated
 * folder list into items while honouring double quotes, and HostExecutableFromSupportFolder, which
 * maps one item to the executable path expected beside its fonts folder. Each row carries a name
 * that SCOPED_TRACE attaches to any failure, so one loop covers every case and a failing row is
 * identified by name. The rows fix edge cases such as empty items, unterminated quotes and which
 * characters count for case-insensitive matching.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "host/SupportFolders.h"
#include "platform/fake/CallLog.h"

namespace vosktel {
namespace {

using Items = std::vector<std::wstring>;

// One split case: the input text and the exact items expected, in order; an empty string in items
// is a real empty item, not padding.
struct SplitRow {
    const char* name;
    const wchar_t* text;
    Items items;
};

// A quote only opens a quoted item at the start of an item, a doubled quote inside one yields a
// single quote, and text after the closing quote starts a new item, e.g. "A"B;C gives A, B, C.
// Blanks around items are never trimmed.
const SplitRow splitRows[] = {
    {"empty text gives no items", L"", {}},
    {"one plain item", L"C:\\A", {L"C:\\A"}},
    {"plain items keep their blanks", L" C:\\A ; B ", {L" C:\\A ", L" B "}},
    {"semicolon alone gives two empty items", L";", {L"", L""}},
    {"leading and doubled semicolons give empty items", L";A;;B", {L"", L"A", L"", L"B"}},
    {"trailing semicolon adds a final empty item", L"A;B;", {L"A", L"B", L""}},
    {"quoted item keeps its semicolon", L"\"C:\\A;B\\Fonts\";D", {L"C:\\A;B\\Fonts", L"D"}},
    {"doubled quote inside stands for one", L"\"say \"\"hi\"\"\";x", {L"say \"hi\"", L"x"}},
    {"quoted item then trailing semicolon", L"\"A\";", {L"A", L""}},
    {"text after the closing quote is an item of its own", L"\"A\"B;C", {L"A", L"B", L"C"}},
    {"unterminated quote runs to the end", L"\"A;B", {L"A;B"}},
    {"unterminated quote after a doubled quote", L"\"A\"\"", {L"A\""}},
    {"lone quote is an empty quoted item", L"\"", {L""}},
    {"quote in the middle is ordinary", L"A\"B;C\"D", {L"A\"B", L"C\"D"}},
    {"empty quoted item", L"\"\";A", {L"", L"A"}},
};

// EXPECT_EQ rather than ASSERT_EQ keeps the loop running, so every failing row is reported in one
// run.
TEST(SupportFolders, SplitsAtSemicolonsHonouringQuotes) {
    for (const auto& row : splitRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(host::SplitSupportFolders(row.text), row.items);
    }
}

// One match case; executable is std::nullopt when the item must be rejected.
struct MatchRow {
    const char* name;
    const wchar_t* item;
    std::optional<std::wstring> executable;
};

const MatchRow matchRows[] = {
    {"install folder with a language suffix", L"C:\\Apps\\BricsCAD V24 en_US\\Fonts",
     L"C:\\Apps\\BricsCAD V24 en_US\\bricscad.exe"},
    {"lower case, cut before a subfolder", L"c:\\apps\\bricscad viewer\\fonts\\extra",
     L"c:\\apps\\bricscad viewer\\bricscad.exe"},
    {"cut at the first \\FONTS", L"C:\\Apps\\BricsCAD V24\\Fonts\\More\\Fonts",
     L"C:\\Apps\\BricsCAD V24\\bricscad.exe"},
    {"\\FONTS at the start", L"\\Fonts\\BricsCAD V24", std::nullopt},
    {"BRICSCAD V at the start", L"BricsCAD V24\\Fonts", std::nullopt},
    {"only the first BRICSCAD V counts", L"BricsCAD V1\\BricsCAD V2\\Fonts", std::nullopt},
    {"no BRICSCAD V", L"C:\\Apps\\BricsCAD 24\\Fonts", std::nullopt},
    {"no \\FONTS", L"C:\\Apps\\BricsCAD V24\\Support", std::nullopt},
    {"\\FONTS may come before the product name", L"C:\\X\\Fonts\\BricsCAD V24", L"C:\\X\\bricscad.exe"},
    {"only ASCII letters are folded", L"C:\\ＡＢ\\BricsCAD V24\\fOnTs", L"C:\\ＡＢ\\BricsCAD V24\\bricscad.exe"},
    {"dotless i (U+0131) is no I", L"C:\\Apps\\Br\u0131csCAD V24\\Fonts", std::nullopt},
    {"long s (U+017F) is no S in the product name", L"C:\\Apps\\Bric\u017FCAD V24\\Fonts", std::nullopt},
    {"long s (U+017F) is no S in FONTS", L"C:\\Apps\\BricsCAD V24\\Font\u017F", std::nullopt},
    {"empty item", L"", std::nullopt},
};

TEST(SupportFolders, FindsTheExecutableBesideTheFontsFolder) {
    for (const auto& row : matchRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(host::HostExecutableFromSupportFolder(row.item), row.executable);
    }
}

}  // namespace
}  // namespace vosktel
