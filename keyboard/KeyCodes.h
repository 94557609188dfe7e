#pragma once

namespace vosktel::keyboard {

// Virtual-key codes the keyboard assistant names.
inline constexpr int VkShift = 0x10;
inline constexpr int VkControl = 0x11;
inline constexpr int VkF8 = 0x77;
inline constexpr int VkF9 = 0x78;

}  // namespace vosktel::keyboard
