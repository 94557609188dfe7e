/*
 * Checks the error text's period rule over a table: a period is added to a nonempty message unless
 * its last character is at or below the period in code order, so a hyphen, blank or line feed stop
 * it while a slash, digit or full-width stop still get one.
 */
#include <gtest/gtest.h>

#include "app/ErrorReport.h"

namespace vosktel {
namespace {

struct Row {
    const char* name;
    const wchar_t* message;
    const wchar_t* text;
};

const Row rows[] = {
    {"period appended", L"C:\\Tools\\Vosktel,ini に書き込めません", L"C:\\Tools\\Vosktel,ini に書き込めません."},
    {"empty message stays empty", L"", L""},
    {"ends in a period", L"Class not registered.", L"Class not registered."},
    {"ends in a hyphen, below the period", L"a-", L"a-"},
    {"ends in a blank", L"text ", L"text "},
    {"ends in a line feed", L"text\n", L"text\n"},
    {"ends in a slash, just above the period", L"C:/", L"C:/."},
    {"ends in a digit", L"OLE エラー 800401f3", L"OLE エラー 800401f3."},
    {"ends in a full-width period", L"書き込めません．", L"書き込めません．."},
    {"ends in an ideographic full stop", L"エラー。", L"エラー。."},
};

TEST(ErrorReport, PeriodRule) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(app::ErrorReportText(row.message), row.text);
    }
}

}  // namespace
}  // namespace vosktel
