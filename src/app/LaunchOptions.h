#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace grue {

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    std::int64_t frames = 600;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> report;
    int screenWidth = 1080;
    int screenHeight = 2340;
    std::optional<DateTime> now;
    std::optional<std::string> timeServer;
    bool printRecords = false;
};

// Parses argv. Returns the exit code to leave with when the command line was fully handled
// (--version, --help or an error), or nothing when the game should run.
std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options);

}  // namespace grue
