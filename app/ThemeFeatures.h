#pragma once

namespace vosktel::app {

// What the platform's dark mode offers beyond plain painting, decided from the Windows build
// number and whether the process runs under Wine (which reports a Windows 10 build, accepts the
// caption attribute without effect and lacks the dark control themes).
struct ThemeFeatures {
    // The DWM attribute that darkens the caption bar: 20 (DWMWA_USE_IMMERSIVE_DARK_MODE) from
    // build 18985, its earlier number 19 from build 17763, otherwise none (0).
    unsigned captionAttribute = 0;
    // The dark scroll bars of the "DarkMode_Explorer" control theme.
    bool darkScrollBars = false;
    friend bool operator==(const ThemeFeatures&, const ThemeFeatures&) = default;
};

ThemeFeatures ThemeFeaturesFor(unsigned windowsBuild, bool underWine);

}  // namespace vosktel::app
