#pragma once
#include <string>

namespace vosktel::platform {

// The file system (kernel32).
class Files {
public:
    virtual ~Files() = default;
    // True when a file, not a folder, exists at path; links count only when they lead to a readable file.
    virtual bool FileExists(const std::wstring& path) = 0;
};

}  // namespace vosktel::platform
