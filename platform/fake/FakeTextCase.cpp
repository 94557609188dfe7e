#include "platform/fake/FakeTextCase.h"

namespace vosktel::fake {

namespace {
// Deseret capitals U+10400 to U+10427 are the pairs D801 DC00 to D801 DC27; their small letters
// are 0x28 further on, still behind D801.
constexpr wchar_t DeseretHigh = 0xD801;
constexpr wchar_t DeseretFirstCapitalLow = 0xDC00;
constexpr wchar_t DeseretLastCapitalLow = 0xDC27;
constexpr wchar_t DeseretSmallOffset = 0x28;
}  // namespace

std::wstring FakeTextCase::Lower(std::wstring_view text) {
    std::wstring lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        wchar_t& c = lower[i];
        if (c >= L'A' && c <= L'Z') {
            c = static_cast<wchar_t>(c - L'A' + L'a');
        } else if (c == DeseretHigh && i + 1 < lower.size() && lower[i + 1] >= DeseretFirstCapitalLow &&
                   lower[i + 1] <= DeseretLastCapitalLow) {
            ++i;
            lower[i] = static_cast<wchar_t>(lower[i] + DeseretSmallOffset);
        }
    }
    return lower;
}

}  // namespace vosktel::fake
