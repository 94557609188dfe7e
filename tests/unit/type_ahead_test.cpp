/*
 * Table-driven tests fix how TypeAhead turns each typed UTF-16 unit and its millisecond tick into
 * a step. A step says whether to report a click, which item index to select, and whether to
 * withhold the key from the list. Each row starts a fresh TypeAhead and feeds its keys in order,
 * then checks the step and Buffer() after every key, so buffer and timing state carry over only
 * within a row. The last two tests check that the buffer survives a change of item list, and that
 * the callback form of Type is asked with the whole buffer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/TypeAhead.h"
#include "platform/fake/CallLog.h"

namespace vosktel {
namespace {

using commands::TypeAhead;
using commands::TypeAheadStep;

constexpr wchar_t Bs = TypeAhead::Backspace;
constexpr wchar_t Enter = TypeAhead::Enter;
constexpr wchar_t Esc = TypeAhead::Escape;
// The rows feed High and Low as separate keys. The first half alone changes neither the step nor
// the buffer, and the completed pair counts as one character both for matching and for backspace.
constexpr wchar_t High = 0xD83D;  // a surrogate pair, typed as two character messages
constexpr wchar_t Low = 0xDE00;

// Click(i) with withhold true is the step for a typed character that matched. Backspace rows pass
// false because the key also reaches the list.
constexpr TypeAheadStep Click(int index, bool withhold = true) { return {true, index, withhold}; }
// Nothing(false) is the step for Enter and Escape: they join the buffer but are let through.
constexpr TypeAheadStep Nothing(bool withhold = true) { return {false, -1, withhold}; }

struct Key {
    wchar_t unit;
    std::uint32_t tick;
    TypeAheadStep expected;
    // This is compared even when nothing matched, so the rows also pin down what is kept for the
    // next key.
    std::wstring buffer;  // after the key
};

struct Row {
    const char* name;
    std::vector<std::wstring> items;
    std::vector<Key> keys;
};

// The mixed case shows that matching ignores case. 'C' picks index 2, "c1.dwg", because it comes
// before "C2.dwg".
const std::vector<std::wstring> drawings{L"a.dwg", L"B.dwg", L"c1.dwg", L"C2.dwg"};
const std::wstring smiley{High, Low};

// The timing rule follows from the rows. At 499 ms after the previous key the buffer is extended;
// at 500 ms it starts afresh (1000 then 1500 leaves "a"). The wrap rows rely on unsigned
// difference: 0xFFFFFF00 to 0x10 is 0x110 (272 ms) apart and extends, while 0xFFFFFF00 to 0x100 is
// 0x200 (512 ms) apart and starts over.
const Row rows[] = {
    {"upper case finds the first lower-case match", drawings, {{L'C', 1000, Click(2), L"C"}}},
    {"lower case finds an upper-case item", drawings, {{L'b', 1000, Click(1), L"b"}}},
    {"second character within the window narrows",
     drawings,
     {{L'c', 1000, Click(2), L"c"}, {L'2', 1499, Click(3), L"c2"}}},
    {"unmatched character is kept and the next appended",
     drawings,
     {{L'z', 1000, Nothing(), L"z"}, {L'a', 1300, Nothing(), L"za"}}},
    {"after 500 ms the buffer starts afresh", drawings, {{L'z', 1000, Nothing(), L"z"}, {L'a', 1500, Click(0), L"a"}}},
    {"backspace on an empty buffer picks the first item", drawings, {{Bs, 1000, Click(0, false), L""}}},
    {"backspace emptying the buffer picks the first item",
     drawings,
     {{L'z', 1000, Nothing(), L"z"}, {Bs, 1100, Click(0, false), L""}}},
    {"backspace leaving a prefix searches again and is passed on",
     drawings,
     {{L'c', 1000, Click(2), L"c"}, {L'2', 1100, Click(3), L"c2"}, {Bs, 1200, Click(2, false), L"c"}}},
    {"backspace after a pause acts on an emptied buffer",
     drawings,
     {{L'c', 1000, Click(2), L"c"}, {Bs, 2000, Click(0, false), L""}}},
    {"enter is appended and passed on",
     drawings,
     {{L'c', 1000, Click(2), L"c"}, {Enter, 1100, Nothing(false), std::wstring(L"c") + Enter}}},
    {"escape is a character too", drawings, {{Esc, 1000, Nothing(false), std::wstring(1, Esc)}}},
    {"empty list: a character finds nothing", {}, {{L'a', 1000, Nothing(), L"a"}}},
    {"empty list: enter", {}, {{Enter, 1000, Nothing(false), std::wstring(1, Enter)}}},
    {"empty list: backspace reports a click without an item", {}, {{Bs, 1000, Click(-1, false), L""}}},
    {"tick count wrapping within the window",
     drawings,
     {{L'c', 0xFFFFFF00u, Click(2), L"c"}, {L'2', 0x00000010u, Click(3), L"c2"}}},
    {"tick count wrapping beyond the window",
     drawings,
     {{L'z', 0xFFFFFF00u, Nothing(), L"z"}, {L'a', 0x00000100u, Click(0), L"a"}}},
    {"a surrogate pair is one character",
     {L"x.dwg", smiley + L"1.dwg", smiley + L"2.dwg"},
     {{High, 1000, Nothing(), L""},
      {Low, 1000, Click(1), smiley},
      {L'2', 1100, Click(2), smiley + L"2"},
      {Bs, 1200, Click(1, false), smiley},
      {Bs, 1300, Click(0, false), L""}}},
    {"a lone first half is dropped", drawings, {{High, 1000, Nothing(), L""}, {L'b', 1000, Click(1), L"b"}}},
};

TEST(TypeAhead, TypedCharactersChooseItems) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new TypeAhead per row, so no buffer or last tick leaks from the row before.
        TypeAhead typeAhead;
        for (std::size_t k = 0; k < row.keys.size(); ++k) {
            SCOPED_TRACE("key " + std::to_string(k));
            const auto& key = row.keys[k];
            // This is the item-vector form of Type; ListControlIsAskedWithTheWholeBuffer uses the
            // FindPrefix form.
            const auto step = typeAhead.Type(key.unit, key.tick, row.items);
            EXPECT_EQ(step.reportClick, key.expected.reportClick);
            EXPECT_EQ(step.select, key.expected.select);
            EXPECT_EQ(step.withhold, key.expected.withhold);
            EXPECT_EQ(typeAhead.Buffer(), key.buffer);
        }
    }
}

// The 'c' typed against drawings stays buffered. Then 'x' 200 ms later searches "cx" in a
// different list and selects index 2, so the buffer belongs to the TypeAhead, not to the list it
// was typed against.
TEST(TypeAhead, BufferOutlivesAShowing) {
    TypeAhead typeAhead;
    typeAhead.Type(L'c', 1000, drawings);
    const std::vector<std::wstring> refilled{L"b.dwg", L"c.dwg", L"cx.dwg"};
    EXPECT_EQ(typeAhead.Type(L'x', 1200, refilled), Click(2));
}

TEST(TypeAhead, ListControlIsAskedWithTheWholeBuffer) {
    TypeAhead typeAhead;
    std::vector<std::wstring> asked;
    // The callback records every prefix and always answers 7. The step hands that index back
    // unchanged, as the backspace check shows.
    const TypeAhead::FindPrefix find = [&](std::wstring_view prefix) {
        asked.emplace_back(prefix);
        return 7;
    };
    typeAhead.Type(L'p', 1000, find);
    typeAhead.Type(L'l', 1100, find);
    EXPECT_EQ(typeAhead.Type(Bs, 1200, find), Click(7, false));
    // This backspace empties the buffer. The recorded "" shows that an empty buffer is still
    // passed to the callback, unlike the vector form, which picks index 0.
    typeAhead.Type(Bs, 1300, find);
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"p", L"pl", L"p", L""}));
}

}  // namespace
}  // namespace vosktel
