#pragma once

#include <string>

namespace grue {

// Authored values that are not tied to one scene object, in one place a designer can find.
struct GameSettings {
    // Any HTTPS server whose responses carry a Date header serves as the network time source.
    std::string timeServerUrl = "https://www.google.com/";
    // The studio's page, opened from the options screen.
    std::string homePageUrl = "https://grue.example.org/";
    // Headless runs hold the frames while the network time is asked, so that a run of a given
    // seed plays the same however fast the server answers. The window keeps drawing meanwhile.
    bool loginCheckHoldsFrames = false;
};

// The settings of this run (the command line may override some).
GameSettings& Settings();

}  // namespace grue
