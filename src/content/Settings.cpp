#include "content/Settings.h"

namespace grue {

DateTime BuildDay() {
    // Set by the build for this file alone, so a new day recompiles nothing else.
    static const DateTime day = DateTime::ParseExact(GRUE_BUILD_DAY, "yyyy-MM-dd").value_or(DateTime::MinValue());
    return day;
}

GameSettings& Settings() {
    static GameSettings settings;
    return settings;
}

}  // namespace grue
