#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vosktel::fuzz {

// A property that must hold for every input; a breach is reported as a crash with the input.
inline void Require(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

// The fuzzer's bytes read one after another: a byte below 0xF0 is that character (so a seed file
// is plain text), 0xF0 and above starts a full UTF-16 unit taken from the next two bytes.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool Empty() const { return at_ == size_; }

    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    wchar_t Unit() {
        const std::uint8_t first = Byte();
        if (first < 0xF0) return static_cast<wchar_t>(first);
        const unsigned low = Byte();
        const unsigned high = Byte();
        return static_cast<wchar_t>(low | (high << 8));
    }

    // The text up to `stop` (consumed, not included) or to the end of the input.
    std::wstring TextUntil(wchar_t stop) {
        std::wstring text;
        while (!Empty()) {
            const wchar_t unit = Unit();
            if (unit == stop) break;
            text += unit;
        }
        return text;
    }

    std::wstring Rest() {
        std::wstring text;
        while (!Empty()) text += Unit();
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

inline bool IsAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

inline bool StartsWith(std::wstring_view text, std::wstring_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

inline bool EndsWith(std::wstring_view text, std::wstring_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace vosktel::fuzz
