#pragma once

#include "app/ThemeFeatures.h"

namespace vosktel::win32 {

// The build number Windows reports (RtlGetVersion, which no compatibility shim alters).
unsigned WindowsBuildNumber() noexcept;
// Wine exports wine_get_version from its ntdll; Windows does not.
bool RunsUnderWine() noexcept;
// ThemeFeaturesFor this machine, worked out once.
const app::ThemeFeatures& CurrentThemeFeatures() noexcept;

}  // namespace vosktel::win32
