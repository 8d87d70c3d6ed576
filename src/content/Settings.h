#pragma once

#include <string>

#include "platform/core/DateTime.h"

namespace grue {

// Authored values that are not tied to one scene object, in one place a designer can find.
// The day this game was built (UTC midnight).
DateTime BuildDay();

struct GameSettings {
    // Any HTTPS server whose responses carry a Date header serves as the network time source.
    std::string timeServerUrl = "https://www.google.com/";
    // The studio's page, opened from the options screen.
    std::string homePageUrl = "https://grue.example.org/";
    // Headless runs hold the frames while the network time is asked, so that a run of a given
    // seed plays the same however fast the server answers. The window keeps drawing meanwhile.
    bool loginCheckHoldsFrames = false;
    // No network time before the game was built is believed (the login bonus's check).
    DateTime earliestNetworkTime = BuildDay();
};

// The settings of this run (the command line may override some).
GameSettings& Settings();

}  // namespace grue
