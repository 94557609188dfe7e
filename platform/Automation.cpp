/*
 * Implements Value's conversions with std::visit, one lambda per alternative gathered by Overload;
 * each case with no conversion throws PlatformError with DispTypeMismatch through Mismatch.
 */
#include "platform/Automation.h"

#include <charconv>
#include <cwchar>

#include "platform/Error.h"

namespace vosktel::platform {

namespace {
[[noreturn]] void Mismatch() { throw PlatformError(DispTypeMismatch, L""); }

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

std::int64_t ParseDecimal(const std::wstring& text) {
    std::string narrow;
    for (wchar_t c : text) {
        // Non-ASCII characters are refused before the cast to char, which would truncate them.
        if (c > 0x7F) Mismatch();
        narrow += static_cast<char>(c);
    }
    std::int64_t result = 0;
    const auto [end, ec] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), result);
    // Also rejects trailing characters and empty text; from_chars takes a leading '-' but not '+'
    // or spaces, so "-5" gives -5 while "+5" throws.
    if (ec != std::errc{} || end != narrow.data() + narrow.size() || narrow.empty()) Mismatch();
    return result;
}
}  // namespace

std::wstring Value::AsText() const {
    return std::visit(Overload{
                          [](std::monostate) { return std::wstring(); },
                          [](bool v) { return std::wstring(v ? L"True" : L"False"); },
                          [](std::int32_t v) { return std::to_wstring(v); },
                          [](std::int64_t v) { return std::to_wstring(v); },
                          [](double v) {
                              wchar_t buffer[64];
                              // At most 15 significant digits: 0.1 gives "0.1", not its 17-digit
                              // expansion.
                              std::swprintf(buffer, 64, L"%.15g", v);
                              return std::wstring(buffer);
                          },
                          [](const std::wstring& v) { return v; },
                          [](const AutoObjectPtr&) -> std::wstring { Mismatch(); },
                      },
                      data);
}

std::int64_t Value::AsInteger() const {
    return std::visit(Overload{
                          [](std::monostate) -> std::int64_t { return 0; },
                          [](bool v) -> std::int64_t { return v ? -1 : 0; },
                          [](std::int32_t v) -> std::int64_t { return v; },
                          [](std::int64_t v) -> std::int64_t { return v; },
                          [](double v) -> std::int64_t {
                              // The negated test also rejects NaN; the bounds stay inside int64's
                              // range before the cast.
                              if (!(v > -9.2e18 && v < 9.2e18)) Mismatch();
                              // Rounds halves away from zero: 2.5 gives 3, -2.5 gives -3.
                              return static_cast<std::int64_t>(v < 0 ? v - 0.5 : v + 0.5);
                          },
                          [](const std::wstring& v) -> std::int64_t { return ParseDecimal(v); },
                          [](const AutoObjectPtr&) -> std::int64_t { Mismatch(); },
                      },
                      data);
}

bool Value::AsBool() const {
    if (const auto* text = std::get_if<std::wstring>(&data)) {
        // Only these spellings are words; "TRUE" falls through to AsInteger and throws.
        if (*text == L"True" || *text == L"true") return true;
        if (*text == L"False" || *text == L"false") return false;
    }
    if (std::holds_alternative<bool>(data)) return std::get<bool>(data);
    return AsInteger() != 0;
}

AutoObjectPtr Value::TakeObject() {
    auto* object = std::get_if<AutoObjectPtr>(&data);
    // A null pointer throws too; afterwards data holds a null pointer, so a second take throws.
    if (object == nullptr || *object == nullptr) Mismatch();
    return std::move(*object);
}

}  // namespace vosktel::platform
