// The numbered file name proposed for an export, and the folder its save dialog opens in.
#include <cstdint>
#include <optional>
#include <string>

#include "commands/WblockName.h"
#include "fuzz/FuzzInput.h"

namespace {

using namespace vosktel::fuzz;
using vosktel::commands::DialogFolder;
using vosktel::commands::NextWblockName;
using vosktel::commands::WblockMarker;

// The last "." with no "\" or ":" after it starts the extension.
std::wstring_view Extension(std::wstring_view name) {
    const auto dot = name.rfind(L'.');
    if (dot == std::wstring_view::npos || name.find_first_of(L"\\:", dot) != std::wstring_view::npos) return {};
    return name.substr(dot);
}

// A decimal text as the proposal writes it: an optional "-", then digits without leading zeros.
bool IsPlainDecimal(std::wstring_view text) {
    if (!text.empty() && text.front() == L'-') text.remove_prefix(1);
    if (text.empty() || (text.front() == L'0' && text.size() > 1)) return false;
    for (const wchar_t c : text)
        if (!IsAsciiDigit(c)) return false;
    return true;
}

// Digits alone, no sign, no leading zero, at most 2147483647: the counter of an earlier proposal.
std::optional<std::int64_t> CounterValue(std::wstring_view tail) {
    if (tail.empty() || tail.size() > 10 || tail.front() == L'-' || !IsPlainDecimal(tail)) return std::nullopt;
    std::int64_t value = 0;
    for (const wchar_t c : tail) value = value * 10 + (c - L'0');
    if (value > INT32_MAX) return std::nullopt;
    return value;
}

// A plain decimal text of at most eleven characters, read in 64 bits.
std::int64_t SignedValue(std::wstring_view text) {
    const bool negative = text.front() == L'-';
    if (negative) text.remove_prefix(1);
    std::int64_t value = 0;
    for (const wchar_t c : text) value = value * 10 + (c - L'0');
    return negative ? -value : value;
}

void CheckFolder(std::wstring_view name) {
    const auto folder = DialogFolder(name);
    const auto lastSeparator = name.find_last_of(L"\\:");
    Require(StartsWith(name, folder), "the folder is the start of the name");
    Require(folder.empty() == (lastSeparator == std::wstring_view::npos), "a folder exactly when a separator stands");
    if (lastSeparator == std::wstring_view::npos) return;
    // Either the text before the last "\" or everything up to and including a root.
    Require(folder.size() == lastSeparator || folder.size() == lastSeparator + 1,
            "the folder ends at the last separator");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader reader(data, size);
    const std::wstring name = reader.Rest();
    const std::wstring proposal = NextWblockName(name);

    const auto extension = Extension(name);
    Require(EndsWith(proposal, extension), "the extension is kept");
    const std::wstring_view base(name.data(), name.size() - extension.size());
    const std::wstring_view proposedBase(proposal.data(), proposal.size() - extension.size());

    const auto marker = base.find(WblockMarker);
    const auto numberStart = (marker == std::wstring_view::npos ? base.size() : marker) + WblockMarker.size();
    Require(proposedBase.size() >= numberStart, "the proposal is no shorter than base and marker");
    const auto counter = proposedBase.substr(numberStart);
    Require(
        proposedBase.substr(0, numberStart - WblockMarker.size()) == base.substr(0, numberStart - WblockMarker.size()),
        "everything before the first marker is kept");
    Require(proposedBase.substr(numberStart - WblockMarker.size(), WblockMarker.size()) == WblockMarker,
            "the marker follows");
    Require(IsPlainDecimal(counter) && counter.size() <= 11, "a plain decimal counter follows the marker");
    if (marker == std::wstring_view::npos) {
        Require(counter == L"1", "a first proposal counts 1");
        Require(DialogFolder(proposal) == DialogFolder(name), "a first proposal stays in the drawing's folder");
    } else if (const auto previous = CounterValue(base.substr(numberStart))) {
        Require(counter == std::to_wstring(*previous + 1), "an earlier counter is counted up by one");
    }

    // Proposing again from a proposal counts on from it; past the last 32-bit value it starts at 1.
    // (Unless the first marker stood in a folder name: the proposal's extension is then another.)
    if (Extension(proposal) == extension) {
        const std::wstring again = NextWblockName(proposal);
        const std::int64_t value = SignedValue(counter);
        const std::wstring expected = value <= INT32_MAX ? std::to_wstring(value + 1) : L"1";
        Require(again == proposal.substr(0, numberStart) + expected + std::wstring(extension),
                "a second proposal counts on");
    }

    CheckFolder(name);
    CheckFolder(proposal);
    return 0;
}
