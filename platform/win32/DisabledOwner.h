#pragma once
#include <windows.h>

#include "platform/win32/Unique.h"

namespace vosktel::win32 {

// A window the system may already have destroyed (the tool window at the teardown) is left alone.
inline void EnableWindowAgain(HWND window) noexcept {
    if (IsWindow(window)) EnableWindow(window, TRUE);
}

// The owner of a modal window of the tool, disabled while that window shows; enabled again when the
// guard goes, or earlier by reset() (before the modal window goes, so that the owner takes the
// activation back).
using DisabledOwner = Unique<HandleTraits<HWND, EnableWindowAgain>>;

// Disables an enabled owner. A null owner, or one that is disabled already, is left as it is.
[[nodiscard]] inline DisabledOwner DisableOwner(HWND owner) noexcept {
    if (owner == nullptr || !IsWindowEnabled(owner)) return DisabledOwner();
    EnableWindow(owner, FALSE);
    return DisabledOwner(owner);
}

}  // namespace vosktel::win32
