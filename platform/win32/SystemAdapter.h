#pragma once
#include <string>

#include "platform/System.h"

namespace vosktel::win32 {

// GetModuleFileNameW of the process's own executable, at most MAX_PATH characters.
std::wstring OwnExecutableFile();

class SystemAdapter final : public platform::System {
public:
    void Sleep(unsigned milliseconds) override;
    std::wstring OwnExecutablePath() override;
    platform::Size PrimaryScreenSize() override;
};

}  // namespace vosktel::win32
