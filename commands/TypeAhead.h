#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace vosktel::commands {

// What the list does with one typed character.
struct TypeAheadStep {
    bool reportClick = false;  // select `select` and report a click
    int select = -1;           // the item to select; -1 when there is none (an empty list)
    bool withhold = false;     // keep the character from the list control's own search

    friend bool operator==(const TypeAheadStep&, const TypeAheadStep&) = default;
};

// The list's type-ahead: characters typed within 500 ms of each other build a prefix, and the
// first item beginning with it (case ignored) is chosen. The buffer outlives each showing.
class TypeAhead {
public:
    static constexpr std::uint32_t Window = 500;
    static constexpr wchar_t Backspace = 0x08;
    static constexpr wchar_t Enter = 0x0D;
    static constexpr wchar_t Escape = 0x1B;

    // The index of the first item, from the top, that begins with prefix ignoring case, or -1;
    // the empty prefix gives the first item.
    using FindPrefix = std::function<int(std::wstring_view prefix)>;

    // One character message: a UTF-16 code unit (both halves of a surrogate pair arrive one by one
    // and are taken as one character) with the millisecond tick count at which it was typed.
    TypeAheadStep Type(wchar_t unit, std::uint32_t tick, const FindPrefix& findPrefix);
    TypeAheadStep Type(wchar_t unit, std::uint32_t tick, std::span<const std::wstring> items);

    const std::wstring& Buffer() const { return buffer_; }

private:
    void RemoveLastCharacter();

    std::wstring buffer_;
    std::uint32_t lastTick_ = 0;
    wchar_t pendingHighSurrogate_ = 0;
};

// The first item that begins with prefix, comparing case-insensitively; -1 when none does.
int FindFirstWithPrefix(std::span<const std::wstring> items, std::wstring_view prefix);

}  // namespace vosktel::commands
