/*
 * Keeps initialisation files in memory as ordered lists of sections holding key/value pairs. Tests
 * use Set and Get to seed and inspect them, and the program goes through Read and Write. Section
 * and key names match without regard to case, but file paths must match exactly. Read and Write
 * log every call, including writes refused by the unwritable counters.
 */
#include "platform/fake/FakeProfile.h"

#include <algorithm>
#include <cwctype>

namespace vosktel::fake {

namespace {
// The four-iterator equal is false when the lengths differ, so "Key" matches "KEY" but not "Keys".
bool SameName(const std::wstring& a, const std::wstring& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

template <class Sections>
auto FindSection(Sections& sections, const std::wstring& name) {
    return std::find_if(sections.begin(), sections.end(), [&](const auto& s) { return SameName(s.name, name); });
}

template <class Entries>
auto FindKey(Entries& entries, const std::wstring& key) {
    return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return SameName(e.first, key); });
}
}  // namespace

void FakeProfile::Set(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                      const std::wstring& value) {
    auto& sections = files[file];
    auto s = FindSection(sections, section);
    // A new section goes at the end of the file, and a found one keeps the spelling it was first
    // given.
    if (s == sections.end()) s = sections.insert(sections.end(), Section{section, {}});
    auto e = FindKey(s->entries, key);
    // A new key goes at the end of its section, and an existing key keeps its spelling and
    // position.
    if (e == s->entries.end())
        s->entries.emplace_back(key, value);
    else
        e->second = value;
}

std::optional<std::wstring> FakeProfile::Get(const std::wstring& file, const std::wstring& section,
                                             const std::wstring& key) const {
    auto f = files.find(file);
    if (f == files.end()) return std::nullopt;
    auto s = FindSection(f->second, section);
    if (s == f->second.end()) return std::nullopt;
    auto e = FindKey(s->entries, key);
    if (e == s->entries.end()) return std::nullopt;
    return e->second;
}

std::wstring FakeProfile::Read(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                               const std::wstring& fallback, std::size_t capacity) {
    log_.Add("profile.Read(" + Narrow(section) + ", " + Narrow(key) + ")");
    std::wstring value = Get(file, section, key).value_or(fallback);
    if (capacity == 0) return {};
    // This leaves room for a terminator. With capacity 4, "hello" comes back as "hel", and
    // capacity 0 always gives an empty string.
    if (value.size() > capacity - 1) value.resize(capacity - 1);
    return value;
}

bool FakeProfile::Write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                        const std::wstring& value) {
    log_.Add("profile.Write(" + Narrow(section) + ", " + Narrow(key) + ", " + Narrow(value) + ")");
    if (auto u = unwritable.find(file); u != unwritable.end()) {
        // The count is the writes still allowed. After MakeUnwritable(f, 2), two writes succeed
        // and every later one returns false without storing anything.
        if (u->second <= 0) return false;
        --u->second;
    }
    Set(file, section, key, value);
    return true;
}

}  // namespace vosktel::fake
