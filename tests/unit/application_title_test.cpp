#include <gtest/gtest.h>

#include "app/ApplicationTitle.h"

namespace vosktel {
namespace {

struct Row {
    const char* name;
    const wchar_t* path;
    const wchar_t* title;
};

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
    {"accented capitals", L"C:\\x\\ÄÖÜÉ.exe", L"Äöüé"},
    {"Cyrillic capitals", L"C:\\x\\ТЕСТ.exe", L"Тест"},
    {"full-width Latin capitals", L"C:\\x\\ＡＢＣ.exe", L"Ａｂｃ"},
    {"digits and signs kept", L"C:\\x\\V24_TOOL-1.exe", L"V24_tool-1"},
};

TEST(ApplicationTitle, FromExecutablePath) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(app::ApplicationTitle(row.path), row.title);
    }
}

}  // namespace
}  // namespace vosktel
