#include "app/DataDirectory.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace grue {
namespace {

std::optional<std::filesystem::path> DefaultDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "grue";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "grue";
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> PrepareDataDirectory(const std::optional<std::filesystem::path>& given,
                                                          std::string& error) {
    auto dir = given ? given : DefaultDirectory();
    if (!dir) {
        error = "grue: no data folder: set HOME or XDG_DATA_HOME, or pass --data-dir DIR";
        return std::nullopt;
    }
    std::error_code ec;
    std::filesystem::create_directories(*dir, ec);
    if (ec || !std::filesystem::is_directory(*dir)) {
        error = "grue: cannot create the data folder " + dir->string() + ": " +
                (ec ? ec.message() : "not a folder");
        return std::nullopt;
    }
    if (access(dir->c_str(), W_OK | X_OK) != 0) {
        error = "grue: the data folder " + dir->string() + " is not writable";
        return std::nullopt;
    }
    return dir;
}

}  // namespace grue
