#pragma once
#include <windows.h>

#include <optional>
#include <string_view>

#include "app/ThemePalette.h"

namespace vosktel::win32 {

// The palette of an RCDATA resource of this name in the module; nothing when the module has
// no such resource or its text is malformed.
std::optional<app::ThemePalette> LoadThemePalette(HMODULE module, std::wstring_view name);

}  // namespace vosktel::win32
