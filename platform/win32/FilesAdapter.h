#pragma once
#include "platform/Files.h"

namespace vosktel::win32 {

class FilesAdapter final : public platform::Files {
public:
    bool FileExists(const std::wstring& path) override;
};

}  // namespace vosktel::win32
