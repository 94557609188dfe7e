/*
 * Table test of app::ApplicationTitle with the fake text-case service. Each row gives an
 * executable path and the expected title, which is the file name cut at its first dot, with every
 * character after the first lowered.
 */
#include <gtest/gtest.h>

#include "app/ApplicationTitle.h"
#include "platform/fake/FakeTextCase.h"

namespace vosktel {
namespace {

struct Row {
    const char* name;
    const wchar_t* path;
    const wchar_t* title;
};

// A name starting with a dot yields an empty title, as does an empty path. A surrogate pair counts
// as one character, so a leading pair is kept and a later one lowered.
const Row rows[] = {
    {"plain executable", L"C:\\Tools\\Vosktel.exe", L"Vosktel"},
    {"upper case after the first letter", L"C:\\Tools\\VOSKTEL.EXE", L"Vosktel"},
    {"first letter kept as written", L"C:\\Tools\\vOSKTEL.exe", L"vosktel"},
    {"cut at the first dot", L"C:\\Tools\\Vosk.Tel.v2.exe", L"Vosk"},
    {"dot in a folder name does not count", L"C:\\My.Tools\\Vosktel.exe", L"Vosktel"},
    {"no extension", L"C:\\Tools\\Vosktel", L"Vosktel"},
    {"no folder", L"Vosktel.exe", L"Vosktel"},
    {"drive without a backslash", L"D:VOSKTEL.EXE", L"Vosktel"},
    {"forward slash as separator", L"C:/Tools/VOSKTEL.exe", L"Vosktel"},
    {"name starting with a dot", L"C:\\Tools\\.vosktel", L""},
    {"empty path", L"", L""},
    {"Japanese name unchanged", L"C:\\ツール\\ボスクテルTOOL.exe", L"ボスクテルtool"},
    // The fake lowers the Deseret capitals U+10400 and U+10401, written here as UTF-16 pairs.
    {"surrogate pair first kept whole", L"C:\\x\\\xD801\xDC00\xD801\xDC01.exe", L"\xD801\xDC00\xD801\xDC29"},
    {"name of one surrogate pair", L"C:\\x\\\xD801\xDC00.exe", L"\xD801\xDC00"},
    {"surrogate pair after the first letter lowered", L"C:\\x\\V\xD801\xDC00.exe", L"V\xD801\xDC28"},
    {"lone high surrogate first is the first character", L"C:\\x\\\xD801ST.exe", L"\xD801st"},
    {"digits and signs kept", L"C:\\x\\V24_TOOL-1.exe", L"V24_tool-1"},
};

TEST(ApplicationTitle, FromExecutablePath) {
    fake::FakeTextCase textCase;
    for (const Row& row : rows) {
        // SCOPED_TRACE puts the row's name on any failure inside the loop.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(app::ApplicationTitle(row.path, textCase), row.title);
    }
}

}  // namespace
}  // namespace vosktel
