/*
 * Builds a HostState from a UTF-8 file of "key = value" lines, and holds the "fail" and "slow"
 * parsers that control commands reuse. LoadConfig splits each line that is neither blank nor
 * starting with "#" at its first "=". Apply then picks a parser by exact key and writes the result
 * into the state. A false from any parser makes LoadConfig throw ConfigError naming the line, so
 * nothing from a bad file is returned.
 */
#include "tests/simhost/Config.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/simhost/Text.h"

namespace simhost {

namespace {

// Only these exact lowercase spellings count; "Yes" fails and leaves out untouched.
bool YesNo(std::wstring_view value, bool& out) {
    if (value == L"yes" || value == L"true" || value == L"1")
        out = true;
    else if (value == L"no" || value == L"false" || value == L"0")
        out = false;
    else
        return false;
    return true;
}

bool SetHwnd(HostState& state, std::wstring_view value) {
    if (value == L"real")
        state.hwndMode = HwndMode::Real;
    else if (value == L"absent")
        state.hwndMode = HwndMode::Absent;
    else if (auto number = ParseInteger(value)) {
        state.hwndMode = HwndMode::Number;
        state.hwndNumber = *number;
    } else
        return false;
    return true;
}

// "name | full name | object count"
bool AddDrawing(HostState& state, std::wstring_view value) {
    const auto first = value.find(L'|');
    const auto second = first == std::wstring_view::npos ? first : value.find(L'|', first + 1);
    // A missing first bar leaves second at npos too, so one check rejects both cases.
    if (second == std::wstring_view::npos) return false;
    const auto count = ParseInteger(value.substr(second + 1));
    if (!count) return false;
    // e.g. "plan | C:\d\plan.dwg | 12" adds name "plan", fullName "C:\d\plan.dwg", 12 objects and
    // none selected.
    state.drawings.push_back({std::wstring(Trim(value.substr(0, first))),
                              std::wstring(Trim(value.substr(first + 1, second - first - 1))), static_cast<int>(*count),
                              0});
    return true;
}

// Keys are case-sensitive. Repeated scalar keys overwrite, while each "drawing" line appends
// another drawing. Unknown keys fail.
bool Apply(HostState& state, std::wstring_view key, std::wstring_view value) {
    if (key == L"register") return YesNo(value, state.registerObject);
    if (key == L"window") return YesNo(value, state.createWindow);
    if (key == L"quiescent") return YesNo(value, state.quiescent);
    if (key == L"writeback") return YesNo(value, state.writeBack);
    const auto text = [&](std::wstring& field) {
        field = value;
        return true;
    };
    if (key == L"title") return text(state.title);
    if (key == L"fullname") return text(state.fullName);
    if (key == L"acadprefix") return text(state.acadPrefix);
    if (key == L"hwnd") return SetHwnd(state, value);
    if (key == L"drawing") return AddDrawing(state, value);
    if (key == L"fail") return SetFailure(state, value);
    if (key == L"slow") return SetDelay(state, value);
    if (key == L"current") {
        const auto index = ParseInteger(value);
        if (index) state.current = static_cast<int>(*index);
        return index.has_value();
    }
    return false;
}

}  // namespace

bool SetFailure(HostState& state, std::wstring_view arguments) {
    const auto [member, rest] = FirstWord(arguments);
    const auto [codeText, description] = FirstWord(rest);
    const auto code = ParseInteger(codeText);
    // The first word is the "Object.Member" name, the second the code, and the rest the
    // description; an empty description makes Invoke return the code itself.
    if (member.empty() || !code) return false;
    state.failures[std::wstring(member)] = {static_cast<HRESULT>(*code), std::wstring(description)};
    return true;
}

bool SetDelay(HostState& state, std::wstring_view arguments) {
    const auto [member, rest] = FirstWord(arguments);
    const auto ms = ParseInteger(rest);
    // Negative values are refused, since the delay is kept as a DWORD for Sleep.
    if (member.empty() || !ms || *ms < 0) return false;
    state.delays[std::wstring(member)] = static_cast<DWORD>(*ms);
    return true;
}

HostState LoadConfig(const wchar_t* path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    if (!file) throw ConfigError{L"cannot open " + std::wstring(path)};
    std::stringstream bytes;
    bytes << file.rdbuf();
    std::wstring text = Utf8ToWide(bytes.str());
    // A byte-order mark decodes to U+FEFF and would otherwise stick to the first key.
    if (!text.empty() && text.front() == L'\xFEFF') text.erase(0, 1);

    HostState state;
    std::wstringstream lines(text);
    std::wstring line;
    // Blank and comment lines are counted too, so errors name the file's own line.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::wstring_view content = Trim(line);
        if (content.empty() || content.front() == L'#') continue;
        const auto equals = content.find(L'=');
        const bool ok = equals != std::wstring_view::npos &&
                        Apply(state, Trim(content.substr(0, equals)), Trim(content.substr(equals + 1)));
        if (!ok) throw ConfigError{L"line " + std::to_wstring(number) + L": " + std::wstring(content)};
    }
    return state;
}

}  // namespace simhost
