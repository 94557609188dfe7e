#pragma once

namespace vosktel::win32 {

// The look of every window made from here on. For now the platform's standard look
// (common controls 6, from the manifest); the dark theme "Windows10 Dark" goes in here.
void ApplyTheme();

}  // namespace vosktel::win32
