/*
 * Turns each typed UTF-16 unit into a step for the list. A high surrogate is held until its low
 * half arrives. The prefix buffer is cleared after a pause of Window ms or more, then shortened by
 * Backspace or extended by the unit. The first item beginning with the buffer is then looked up;
 * the span overload uses FindFirstWithPrefix as the lookup.
 */
#include "commands/TypeAhead.h"

#include <cwctype>

#include "commands/Utf16.h"

namespace vosktel::commands {

namespace {
bool SameIgnoringCase(wchar_t a, wchar_t b) { return a == b || std::towlower(a) == std::towlower(b); }
}  // namespace

int FindFirstWithPrefix(std::span<const std::wstring> items, std::wstring_view prefix) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        // An empty prefix matches the first item, and an empty list gives -1.
        if (item.size() < prefix.size()) continue;
        bool begins = true;
        for (std::size_t k = 0; k < prefix.size() && begins; ++k) begins = SameIgnoringCase(item[k], prefix[k]);
        if (begins) return static_cast<int>(i);
    }
    return -1;
}

TypeAheadStep TypeAhead::Type(wchar_t unit, std::uint32_t tick, std::span<const std::wstring> items) {
    return Type(unit, tick, [items](std::wstring_view prefix) { return FindFirstWithPrefix(items, prefix); });
}

TypeAheadStep TypeAhead::Type(wchar_t unit, std::uint32_t tick, const FindPrefix& findPrefix) {
    // The first half of a pair waits for the second; neither half reaches the list control alone.
    if (IsHighSurrogate(unit)) {
        pendingHighSurrogate_ = unit;
        return {.withhold = true};
    }
    // A low half with no pending high one is appended alone, and any other unit drops a pending
    // high half.
    const wchar_t highSurrogate = IsLowSurrogate(unit) ? pendingHighSurrogate_ : 0;
    pendingHighSurrogate_ = 0;

    // Unsigned difference: right across the wrap-around of the tick count.
    if (static_cast<std::uint32_t>(tick - lastTick_) >= Window) buffer_.clear();
    lastTick_ = tick;

    if (unit == Backspace) {
        RemoveLastCharacter();
    } else {
        if (highSurrogate != 0) buffer_ += highSurrogate;
        buffer_ += unit;
    }

    if (buffer_.empty()) return {.reportClick = true, .select = findPrefix(L""), .withhold = false};
    const int found = findPrefix(buffer_);
    // These three reach the list control; any other unit is withheld.
    const bool passedOn = unit == Backspace || unit == Enter || unit == Escape;
    return {.reportClick = found >= 0, .select = found, .withhold = !passedOn};
}

void TypeAhead::RemoveLastCharacter() {
    if (buffer_.empty()) return;
    const bool pair =
        buffer_.size() >= 2 && IsLowSurrogate(buffer_.back()) && IsHighSurrogate(buffer_[buffer_.size() - 2]);
    buffer_.resize(buffer_.size() - (pair ? 2 : 1));
}

}  // namespace vosktel::commands
