/*
 * Declares the Shell port's adapter, which opens a path with the shell's open verb.
 */
#pragma once
#include <windows.h>

#include "platform/Shell.h"

namespace vosktel::win32 {

class ShellAdapter final : public platform::Shell {
public:
    void Open(platform::WindowHandle owner, const std::wstring& path) override;
};

}  // namespace vosktel::win32
