#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace grue {

// --capture FRAME FILE: the picture of that frame (counted from 0) as PNG.
struct CaptureRequest {
    std::int64_t frame = 0;
    std::filesystem::path file;
};

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    std::int64_t frames = 600;  // headless always runs this many; the window only when given
    bool framesGiven = false;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> report;
    int screenWidth = 1080;
    int screenHeight = 2340;
    // The window opens at the screen size when one is given (a landscape window, say).
    bool screenGiven = false;
    std::optional<DateTime> now;
    std::optional<std::string> timeServer;
    bool printRecords = false;
    bool listNotifications = false;
    // --show-reminder -- TITLE TEXT: show one reminder on the desktop and leave.
    std::optional<std::pair<std::string, std::string>> showReminder;
    bool autoplay = false;  // the bot plays the play scene
    bool autoplayStall = false;  // the bot starts a run and then stands still
    std::optional<CaptureRequest> capture;
    std::optional<std::string> scene;  // the first scene instead of the start scene
    // Window runs, for measuring: no vertical sync and no frame limiter; a quality level chosen
    // as the options would (Low, Medium or High); the effects switch set as the options would.
    bool uncapped = false;
    std::optional<int> quality;
    std::optional<bool> effects;  // the effects option, likewise
};

// Parses argv. Returns the exit code to leave with when the command line was fully handled
// (--version, --help or an error), or nothing when the game should run.
std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options);

}  // namespace grue
