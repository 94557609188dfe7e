/*
 * Picks the dark-mode extras for a Windows build. Under Wine there are none; otherwise the build
 * decides caption attribute 20, 19 or none, with dark scroll bars from build 17763.
 */
#include "app/ThemeFeatures.h"

namespace vosktel::app {
namespace {
constexpr unsigned DarkModeAttributeBuild = 18985;
constexpr unsigned EarlyDarkModeAttributeBuild = 17763;
constexpr unsigned DarkModeAttribute = 20;
constexpr unsigned EarlyDarkModeAttribute = 19;
}  // namespace

ThemeFeatures ThemeFeaturesFor(unsigned windowsBuild, bool underWine) {
    if (underWine) return {};
    ThemeFeatures features;
    if (windowsBuild >= DarkModeAttributeBuild)
        features.captionAttribute = DarkModeAttribute;
    else if (windowsBuild >= EarlyDarkModeAttributeBuild)
        features.captionAttribute = EarlyDarkModeAttribute;
    // Build 17800, for example, gets attribute 19 and dark scroll bars.
    features.darkScrollBars = windowsBuild >= EarlyDarkModeAttributeBuild;
    return features;
}

}  // namespace vosktel::app
