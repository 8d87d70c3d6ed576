#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/LaunchOptions.h"
#include "platform/input/InputScript.h"

namespace grue {

class KeyValueStore;

// Plays the game in a window until the player closes it (or for --frames frames), on the real
// clock; a script, when given, is played on top of the player's own input.
int RunWindowed(const LaunchOptions& options, std::unique_ptr<KeyValueStore> store,
                const std::filesystem::path& dataDir, const std::optional<InputScript>& script);

}  // namespace grue
