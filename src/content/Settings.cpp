#include "content/Settings.h"

namespace grue {

GameSettings& Settings() {
    static GameSettings settings;
    return settings;
}

}  // namespace grue
