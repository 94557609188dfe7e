/*
 * Finds an RCDATA resource by name in a module, locks its bytes and parses them as a theme
 * palette; a missing or unlockable resource yields nothing.
 */
#include "platform/win32/ThemeResource.h"

#include <string>

namespace vosktel::win32 {

std::optional<app::ThemePalette> LoadThemePalette(HMODULE module, std::wstring_view name) {
    const std::wstring resourceName(name);
    HRSRC resource = FindResourceW(module, resourceName.c_str(), RT_RCDATA);
    if (resource == nullptr) return std::nullopt;
    HGLOBAL loaded = LoadResource(module, resource);
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) return std::nullopt;
    return app::ParseThemePalette({static_cast<const char*>(data), SizeofResource(module, resource)});
}

}  // namespace vosktel::win32
