#pragma once
#include <cstddef>
#include <string>

namespace vosktel::platform {

// The initialisation-file functions: one call per value, the file never held open.
class Profile {
public:
    virtual ~Profile() = default;
    // GetPrivateProfileStringW with a buffer of `capacity` characters.
    virtual std::wstring Read(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                              const std::wstring& fallback, std::size_t capacity) = 0;
    // WritePrivateProfileStringW; false when the platform refused the write.
    virtual bool Write(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                       const std::wstring& value) = 0;
};

}  // namespace vosktel::platform
