// The list's type-ahead fed with typed characters and the time between them, against a few items.
// Input: the items separated by "|" up to a line feed, then pairs of (character, pause byte).
#include <cstdint>
#include <cwctype>
#include <string>
#include <vector>

#include "commands/TypeAhead.h"
#include "commands/Utf16.h"
#include "fuzz/FuzzInput.h"

namespace {

using namespace vosktel::fuzz;
using vosktel::commands::IsHighSurrogate;
using vosktel::commands::IsLowSurrogate;
using vosktel::commands::TypeAhead;

// A position matches when the lowered units agree or the units are equal.
bool BeginsIgnoringCase(std::wstring_view item, std::wstring_view prefix) {
    if (item.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towlower(item[i]) != std::towlower(prefix[i]) && item[i] != prefix[i]) return false;
    return true;
}

std::vector<std::wstring> ReadItems(ByteReader& reader) {
    std::vector<std::wstring> items;
    // The item list ends at the first line feed; an empty list gives no items, and "a||b" gives
    // three with an empty middle one.
    const std::wstring list = reader.TextUntil(L'\n');
    if (list.empty()) return items;
    items.emplace_back();
    for (const wchar_t c : list) {
        if (c == L'|')
            items.emplace_back();
        else
            items.back() += c;
    }
    return items;
}

// A pause byte: mostly short steps on both sides of the 500 ms window, 0xFF a jump of most of
// the tick count's range (so that the count wraps).
std::uint32_t Pause(std::uint8_t byte) { return byte == 0xFF ? 0xFFFFFE00u : byte * 4u; }

bool IsPassedOn(wchar_t unit) {
    return unit == TypeAhead::Backspace || unit == TypeAhead::Enter || unit == TypeAhead::Escape;
}

void CheckChoice(const std::vector<std::wstring>& items, const std::wstring& buffer, wchar_t unit,
                 const vosktel::commands::TypeAheadStep& step) {
    // Once the step has emptied the buffer, no prefix rule applies: the first item (or none) is
    // chosen, a click reported, and the key passed on.
    if (buffer.empty()) {
        Require(step.reportClick && step.select == (items.empty() ? -1 : 0) && !step.withhold,
                "an emptied buffer chooses the first item and passes the key on");
        return;
    }
    Require(step.withhold == !IsPassedOn(unit), "only Backspace, Enter and Escape reach the list control");
    Require(step.reportClick == (step.select >= 0), "a click exactly when an item is chosen");
    const int count = static_cast<int>(items.size());
    Require(step.select >= -1 && step.select < count, "the choice is an item or none");
    // With no choice, every item is checked for the prefix; with a choice, only the items before
    // it are.
    const int end = step.select < 0 ? count : step.select;
    for (int i = 0; i < end; ++i)
        Require(!BeginsIgnoringCase(items[i], buffer), "no earlier item begins with the buffer");
    if (step.select >= 0)
        Require(BeginsIgnoringCase(items[step.select], buffer), "the chosen item begins with the buffer");
}

void CheckBuffer(const std::wstring& before, const std::wstring& after, wchar_t unit, wchar_t pendingHigh,
                 bool afterPause) {
    // After a pause of Window ticks or more the old buffer counts as discarded before the key
    // takes effect.
    const std::wstring& kept = afterPause ? std::wstring() : before;
    if (unit == TypeAhead::Backspace) {
        // Backspace removes a whole surrogate pair at the end, otherwise one unit, and nothing
        // from an empty buffer.
        const bool pairAtEnd =
            kept.size() >= 2 && IsLowSurrogate(kept.back()) && IsHighSurrogate(kept[kept.size() - 2]);
        const std::size_t removed = kept.empty() ? 0 : pairAtEnd ? 2 : 1;
        Require(after == kept.substr(0, kept.size() - removed), "Backspace takes back one character");
        return;
    }
    // A low half right after a pending high half appends both; a pending high half followed by
    // anything else is dropped.
    std::wstring typed = pendingHigh != 0 && IsLowSurrogate(unit) ? std::wstring{pendingHigh} : std::wstring();
    typed += unit;
    Require(after == kept + typed, "a character is appended to the buffer, or starts it after a pause");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader reader(data, size);
    const auto items = ReadItems(reader);
    TypeAhead typeAhead;
    // The first byte sets the top byte of the starting tick, so the clock begins anywhere in its
    // range in steps of 2^24.
    std::uint32_t tick = static_cast<std::uint32_t>(reader.Byte()) << 24;
    std::uint32_t lastTyped = 0;  // the buffer's time stamp starts at tick 0
    wchar_t pendingHigh = 0;

    while (!reader.Empty()) {
        const wchar_t unit = reader.Unit();
        // Sums wrap modulo 2^32, and the unsigned difference at the buffer check still measures
        // the pause across a wrap.
        tick += Pause(reader.Byte());
        const std::wstring before = typeAhead.Buffer();
        const auto step = typeAhead.Type(unit, tick, items);
        const std::wstring& after = typeAhead.Buffer();

        // A high half does not move lastTyped, so the pause for its low half is measured from the
        // last whole character.
        if (IsHighSurrogate(unit)) {
            Require(!step.reportClick && step.select == -1 && step.withhold, "a first half waits, unseen");
            Require(after == before, "a first half leaves the buffer alone");
            pendingHigh = unit;
            continue;
        }
        CheckBuffer(before, after, unit, pendingHigh, tick - lastTyped >= TypeAhead::Window);
        CheckChoice(items, after, unit, step);
        Require(after.empty() || !IsHighSurrogate(after.back()), "the buffer never ends in half a pair");
        lastTyped = tick;
        pendingHigh = 0;
    }
    return 0;
}
