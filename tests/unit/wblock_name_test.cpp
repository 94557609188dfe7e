/*
 * A table pins down NextWblockName, which turns a drawing's full name into the proposed export
 * name, and DialogFolder, which takes the save dialog's folder from that proposal. The first
 * case-sensitive "_wblock" anywhere in the string is replaced by "_wblock" plus the tail's number
 * plus one. Without a marker, "_wblock1" goes in front of the last extension, where an extension
 * starts at the last dot after the last backslash. The tail before the extension must read as a
 * whole 32-bit number or it counts as absent and gives 1.
 */
#include <gtest/gtest.h>

#include "commands/WblockName.h"
#include "platform/fake/CallLog.h"

namespace vosktel {
namespace {

struct Row {
    const char* name;
    const wchar_t* fullName;
    const wchar_t* proposed;
    const wchar_t* folder;  // the save dialog's initial folder for the proposed name
};

// Worked tails from these rows: "007" gives 8 and "-3" gives -2. "$A" is read as hex 10 and gives
// 11, and "$FFFFFFFF" as the bit pattern -1 gives 0. "2147483647" gives 2147483648 without
// wrapping. "2_rev", "5 " and "$100000000" give 1, while an empty tail counts as 0 and also gives
// 1. Since a slash is no separator, "C:/work.d/plan" takes ".d/plan" as its extension.
const Row rows[] = {
    {"no marker", L"C:\\work\\plan.dwg", L"C:\\work\\plan_wblock1.dwg", L"C:\\work"},
    {"tail 1", L"C:\\work\\plan_wblock1.dwg", L"C:\\work\\plan_wblock2.dwg", L"C:\\work"},
    {"tail 12", L"C:\\work\\plan_wblock12.dwg", L"C:\\work\\plan_wblock13.dwg", L"C:\\work"},
    {"empty tail counts as 0", L"C:\\work\\plan_wblock.dwg", L"C:\\work\\plan_wblock1.dwg", L"C:\\work"},
    {"hex prefix without digits", L"C:\\work\\plan_wblockX.dwg", L"C:\\work\\plan_wblock1.dwg", L"C:\\work"},
    {"rest of the tail dropped", L"C:\\work\\plan_wblock2_rev.dwg", L"C:\\work\\plan_wblock1.dwg", L"C:\\work"},
    {"leading zeros not kept", L"C:\\work\\plan_wblock007.dwg", L"C:\\work\\plan_wblock8.dwg", L"C:\\work"},
    {"signed tail", L"C:\\work\\plan_wblock-3.dwg", L"C:\\work\\plan_wblock-2.dwg", L"C:\\work"},
    {"hexadecimal tail", L"C:\\work\\plan_wblock$A.dwg", L"C:\\work\\plan_wblock11.dwg", L"C:\\work"},
    {"marker is case-sensitive", L"C:\\work\\plan_WBLOCK3.dwg", L"C:\\work\\plan_WBLOCK3_wblock1.dwg", L"C:\\work"},
    {"first marker counts", L"C:\\work\\a_wblock1_wblock5.dwg", L"C:\\work\\a_wblock1.dwg", L"C:\\work"},
    {"marker in the folder name", L"C:\\proj_wblock\\plan.dwg", L"C:\\proj_wblock1.dwg", L"C:\\"},
    {"no extension", L"C:\\work\\plan", L"C:\\work\\plan_wblock1", L"C:\\work"},
    {"dot in a folder is no extension", L"C:\\work.old\\plan", L"C:\\work.old\\plan_wblock1", L"C:\\work.old"},
    {"only the last extension", L"C:\\work\\plan.rev.dwg", L"C:\\work\\plan.rev_wblock1.dwg", L"C:\\work"},
    {"empty full name", L"", L"_wblock1", L""},
    // the number rule at its edges
    {"leading spaces in the tail", L"C:\\work\\plan_wblock  5.dwg", L"C:\\work\\plan_wblock6.dwg", L"C:\\work"},
    {"smallest value", L"C:\\w\\p_wblock-2147483648.dwg", L"C:\\w\\p_wblock-2147483647.dwg", L"C:\\w"},
    {"largest value counts on", L"C:\\w\\p_wblock2147483647.dwg", L"C:\\w\\p_wblock2147483648.dwg", L"C:\\w"},
    {"beyond the range is no number", L"C:\\w\\p_wblock2147483648.dwg", L"C:\\w\\p_wblock1.dwg", L"C:\\w"},
    {"eight hex digits are a pattern", L"C:\\w\\p_wblock$FFFFFFFF.dwg", L"C:\\w\\p_wblock0.dwg", L"C:\\w"},
    {"nine hex digits are no number", L"C:\\w\\p_wblock$100000000.dwg", L"C:\\w\\p_wblock1.dwg", L"C:\\w"},
    {"space after the number", L"C:\\w\\p_wblock5 .dwg", L"C:\\w\\p_wblock1.dwg", L"C:\\w"},
    // separators
    {"slash is no separator", L"C:/work.d/plan", L"C:/work_wblock1.d/plan", L"C:"},
    {"drive-relative name", L"C:plan.dwg", L"C:plan_wblock1.dwg", L"C:"},
    {"root of the current drive", L"\\plan.dwg", L"\\plan_wblock1.dwg", L"\\"},
    {"network share", L"\\\\server\\share\\plan.dwg", L"\\\\server\\share\\plan_wblock1.dwg", L"\\\\server\\share"},
    {"doubled backslash is kept", L"C:\\work\\\\plan.dwg", L"C:\\work\\\\plan_wblock1.dwg", L"C:\\work\\\\"},
    {"no folder at all", L"plan.dwg", L"plan_wblock1.dwg", L""},
};

// The folder comes from the proposal, not the full name, so a marker inside a folder name shortens
// the folder too ("C:\proj_wblock1.dwg" opens in "C:\").
TEST(WblockName, ProposedNameAndDialogFolder) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto proposed = commands::NextWblockName(row.fullName);
        EXPECT_EQ(fake::Narrow(proposed), fake::Narrow(row.proposed));
        EXPECT_EQ(fake::Narrow(commands::DialogFolder(proposed)), fake::Narrow(row.folder));
    }
}

}  // namespace
}  // namespace vosktel
