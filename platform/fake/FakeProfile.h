#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Profile.h"
#include "platform/fake/CallLog.h"

namespace vosktel::fake {

// Initialisation files in memory: sections and keys found without regard to case, new keys added
// at the end of their section, other sections and keys left alone. A file can be made unwritable.
class FakeProfile : public platform::Profile {
public:
    explicit FakeProfile(CallLog& log) : log_(log) {}

    struct Section {
        std::wstring name;
        std::vector<std::pair<std::wstring, std::wstring>> entries;
    };
    using File = std::vector<Section>;

    std::map<std::wstring, File> files;
    // Paths whose writes fail; failAfterWrites lets that many writes through first.
    std::map<std::wstring, int> unwritable;

    void Set(const std::wstring& file, const std::wstring& section, const std::wstring& key, const std::wstring& value);
    std::optional<std::wstring> Get(const std::wstring& file, const std::wstring& section,
                                    const std::wstring& key) const;
    void MakeUnwritable(const std::wstring& file, int failAfterWrites = 0) { unwritable[file] = failAfterWrites; }

    std::wstring Read(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                      const std::wstring& fallback, std::size_t capacity) override;
    bool Write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
               const std::wstring& value) override;

private:
    CallLog& log_;
};

}  // namespace vosktel::fake
