#pragma once

namespace grue {

// Applies the saved options to the platform. The locale and the render resolution arrive with
// the localization tables and the renderer; until then both leave the platform as it is.
class OptionUtil {
public:
    // A negative index selects the saved language.
    static void UpdateSelectLocale(int index);
    // A negative quality selects the saved one.
    static void UpdateScreenResolution(int quality);
};

}  // namespace grue
