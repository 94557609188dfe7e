/*
 * Checks how an application title is made from an executable's path. The folder and extension are
 * dropped, the first character is kept as it is, and the rest is lowered through the Win32
 * text-case adapter across many scripts. A second test checks that the running program's own title
 * follows its executable.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ApplicationTitle.h"
#include "platform/win32/OwnApplicationTitle.h"
#include "platform/win32/TextCaseAdapter.h"

namespace {

using namespace vosktel;

// Each row gives a file name and its expected title. "LAZY.EXE" becomes "Lazy": the first letter
// is unchanged and "AZY" is lowered to "azy". A first letter already in lower case stays lower.
// Characters beside the capital ranges, Japanese text and a lone surrogate do not change.
TEST(ApplicationTitleTest, LowerCaseAcrossScripts) {
    struct Row {
        const char* name;
        const wchar_t* fileName;
        const wchar_t* title;
    };
    const Row rows[] = {
        {"ASCII", L"LAZY.EXE", L"Lazy"},
        {"ASCII neighbours of the capitals stay", L"X@[`{.exe", L"X@[`{"},
        {"first letter kept in lower case", L"vOSKTEL.exe", L"vosktel"},
        {"Latin-1 umlauts", L"XÄÖÜ.exe", L"Xäöü"},
        {"Latin-1 ends of the capitals", L"XÀØÞ.exe", L"Xàøþ"},
        {"Latin-1 multiplication sign stays", L"X×Y.exe", L"X×y"},
        {"Latin-1 first letter kept", L"ÉCOLE.exe", L"École"},
        {"Czech", L"ČEŠKÝ.exe", L"Češký"},
        {"Polish", L"ŁÓDŹ.exe", L"Łódź"},
        {"Latin Extended-A pairs", L"XĀĶĹŇŊŶŹŽ.exe", L"Xāķĺňŋŷźž"},
        {"capital Y with diaeresis", L"XŸ.exe", L"Xÿ"},
        {"dotted capital I and plain I, whatever the user's language", L"DİYARBAKIR.exe", L"Diyarbakir"},
        {"Latin Extended-B", L"XƇȘȚ.exe", L"Xƈșț"},
        {"Latin Extended-B digraphs, capital and title case", L"XǄǅ.exe", L"Xǆǆ"},
        {"Greek", L"ΑΘΗΝΑ.exe", L"Αθηνα"},
        {"Greek alphabet", L"XΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ.exe", L"Xαβγδεζηθικλμνξοπρστυφχψω"},
        {"Greek with accents", L"XΆΏ.exe", L"Xάώ"},
        {"Serbian Cyrillic", L"ЉУБЉАНА.exe", L"Љубљана"},
        {"Ukrainian Cyrillic", L"ЇЖАК.exe", L"Їжак"},
        {"Cyrillic ends of both blocks of capitals", L"XЀЏАЯ.exe", L"Xѐџая"},
        {"Armenian", L"ԵՐԵՎԱՆ.exe", L"Երեվան"},
        {"Georgian", L"XႠჅ.exe", L"Xⴀⴥ"},
        {"full-width Latin", L"ＡＢＣＺ.exe", L"Ａｂｃｚ"},
        {"Japanese stays", L"図面ツール.exe", L"図面ツール"},
        {"Japanese with Latin", L"ボスクテルTOOL.exe", L"ボスクテルtool"},
        {"one letter", L"A.exe", L"A"},
        // Deseret U+10400 and U+10401, beyond the basic plane.
        {"surrogate pair first keeps both halves", L"\xD801\xDC00\xD801\xDC01.exe", L"\xD801\xDC00\xD801\xDC29"},
        {"lone surrogate stays", L"X\xDC00Y.exe", L"X\xDC00y"},
    };
    win32::TextCaseAdapter textCase;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The folder in front of each name must be dropped from the title.
        EXPECT_EQ(app::ApplicationTitle(std::wstring(L"C:\\Tools\\") + row.fileName, textCase), row.title);
    }
}

TEST(ApplicationTitleTest, OwnTitleIsThatOfTheRunningExecutable) {
    // Here the running executable is the test program itself.
    EXPECT_EQ(win32::OwnApplicationTitle(), L"e2e_tests");
}

}  // namespace
