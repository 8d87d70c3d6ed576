#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace grue {

// The folder for the store and the screenshots: the given one, else $XDG_DATA_HOME/grue,
// else ~/.local/share/grue. Creates it and checks that it can be written; on failure
// returns nothing and sets `error` to one line a player can act on.
std::optional<std::filesystem::path> PrepareDataDirectory(const std::optional<std::filesystem::path>& given,
                                                          std::string& error);

}  // namespace grue
