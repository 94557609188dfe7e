#pragma once
#include "platform/Profile.h"

namespace vosktel::win32 {

// The initialisation-file functions. A file this adapter creates is UTF-16 with a byte-order
// mark, which keeps the profile functions writing it in Unicode; files made by others are read
// and written in whatever encoding they have.
class ProfileAdapter final : public platform::Profile {
public:
    std::wstring Read(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                      const std::wstring& fallback, std::size_t capacity) override;
    bool Write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
               const std::wstring& value) override;
};

}  // namespace vosktel::win32
