#pragma once

#include <string>

#include "platform/services/HouseAds.h"

namespace grue {

// The advertisements' authored values: the five units the game asks for and how the desktop's
// house advertisements behave. The units are plain names of placements, not secrets.
struct AdSettings {
    std::string ideaRidadazuvAdUnitId = "house/death-menu-bonus";
    std::string grueRidadazuvAdUnitId = "house/gacha-bonus";
    std::string interstitialAdUnitId = "house/restart";
    std::string rewardedTestAdUnitId = "house/test-rewarded";
    std::string interstitialTestAdUnitId = "house/test-interstitial";
    HouseAdSettings house{
        .loadDelaySeconds = 2.0f,
        .fillRate = 0.85f,
        .rewardedCountdownSeconds = 5.0f,
        .interstitialCountdownSeconds = 3.0f,
        .testUnits = {"house/test-rewarded", "house/test-interstitial"},
    };
};

const AdSettings& AdvertisingSettings();

}  // namespace grue
