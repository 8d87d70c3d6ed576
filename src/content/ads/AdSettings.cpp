/*
 * Keeps one constant set of advertisement settings, built on first call.
 */
#include "content/ads/AdSettings.h"

namespace grue {

const AdSettings& AdvertisingSettings() {
    static const AdSettings settings;
    return settings;
}

}  // namespace grue
