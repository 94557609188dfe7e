/*
 * Checks the integer text reader against a table of accepted and rejected forms: decimal with
 * optional leading spaces and sign, hexadecimal after a dollar, 0x or x prefix, and out-of-range
 * or malformed text reported as an empty optional.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/IntegerText.h"
#include "platform/fake/CallLog.h"

namespace vosktel {
namespace {

struct Row {
    const wchar_t* text;
    std::optional<std::int32_t> value;
};

// Names the empty optional that marks a rejected text in the table.
constexpr std::optional<std::int32_t> Fails = std::nullopt;

// Hexadecimal takes up to eight significant digits as a 32-bit pattern, so $FFFFFFFF is -1 and its
// negation 1, while -$80000000 stays INT32_MIN; leading spaces are skipped, but a tab, a
// full-width digit or any trailing character fails.
const Row rows[] = {
    // decimal
    {L"100", 100},
    {L"   100", 100},
    {L"+100", 100},
    {L"-8", -8},
    {L"007", 7},
    {L"0", 0},
    {L"2147483647", 2147483647},
    {L"-2147483648", INT32_MIN},
    {L"2147483648", Fails},
    {L"-2147483649", Fails},
    {L"99999999999999999999", Fails},
    // hexadecimal prefixes
    {L"$64", 100},
    {L"0x64", 100},
    {L"0X64", 100},
    {L"x64", 100},
    {L"X64", 100},
    {L"$a", 10},
    {L"$A", 10},
    {L"-$A", -10},
    {L"  -0x10", -16},
    // eight significant digits as a 32-bit pattern
    {L"$FFFFFFFF", -1},
    {L"$7FFFFFFF", 2147483647},
    {L"$80000000", INT32_MIN},
    {L"-$80000000", INT32_MIN},
    {L"-$FFFFFFFF", 1},
    {L"$000000001", 1},
    {L"$100000000", Fails},
    {L"$FFFFFFFF0", Fails},
    // nothing read, or something after the digits
    {L"", Fails},
    {L"   ", Fails},
    {L"-", Fails},
    {L"+", Fails},
    {L"$", Fails},
    {L"x", Fails},
    {L"X", Fails},
    {L"0x", Fails},
    {L"100px", Fails},
    {L"1.5", Fails},
    {L"100 ", Fails},
    {L"\t100", Fails},
    {L"- 5", Fails},
    {L"+-5", Fails},
    {L"$G", Fails},
    {L"yes", Fails},
    {L"2_rev", Fails},
    {L"\\plan", Fails},
    {L"1_wblock5", Fails},
    {L"１２", Fails},
};

TEST(IntegerText, ReadsTheAcceptedFormsAndRejectsEverythingElse) {
    for (const auto& row : rows) {
        SCOPED_TRACE(fake::Narrow(row.text));
        // A wrong value and a wrongly accepted or rejected text both show as a mismatch of
        // optionals.
        EXPECT_EQ(platform::ParseIntegerText(row.text), row.value);
    }
}

}  // namespace
}  // namespace vosktel
