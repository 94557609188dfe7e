/*
 * Probes ntdll for the Windows build number and for Wine, and combines the two into theme features
 * that are worked out on the first call only. Both probes look up exports by name at run time, so
 * a missing export gives 0 or false.
 */
#include "platform/win32/PlatformFeatures.h"

#include <windows.h>

#include "platform/win32/LibraryFunction.h"

namespace vosktel::win32 {
namespace {

template <class Function>
Function NtdllFunction(const char* name) noexcept {
    return LibraryFunction<Function>(GetModuleHandleW(L"ntdll.dll"), name);
}

}  // namespace

unsigned WindowsBuildNumber() noexcept {
    using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
    const auto getVersion = NtdllFunction<RtlGetVersionFunction>("RtlGetVersion");
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    // A missing function or a non-zero status gives 0.
    if (getVersion == nullptr || getVersion(&version) != 0) return 0;
    return version.dwBuildNumber;
}

bool RunsUnderWine() noexcept { return NtdllFunction<void (*)()>("wine_get_version") != nullptr; }

const app::ThemeFeatures& CurrentThemeFeatures() noexcept {
    static const app::ThemeFeatures features = app::ThemeFeaturesFor(WindowsBuildNumber(), RunsUnderWine());
    return features;
}

}  // namespace vosktel::win32
