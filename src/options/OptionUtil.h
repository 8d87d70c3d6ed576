#pragma once

#include <functional>

namespace grue {

// Turns the saved language and quality into the selected locale and the render resolution, at
// start-up and whenever the player changes them.
class OptionUtil {
public:
    // Indexes the locales on offer (CHS, CHT, ENG, JPN); a negative index takes the saved
    // language's position among them.
    static void UpdateSelectLocale(int index);
    // The start-up screen size scaled by the quality's factor; a negative quality takes the saved
    // one. Then tells resolutionChanged, through which the swipe threshold follows the new width.
    static void UpdateScreenResolution(int quality);
    // The touch input subscribes; the global reset clears it.
    static inline std::function<void()> resolutionChanged;
    static float GetQualityRate(int quality);
    static float GetQualityRate();
};

}  // namespace grue
