/*
 * Works out which folder holds the player's data, makes it ready for writing and keeps a second
 * copy of the game out of it. FindDataDirectory only computes a path, PrepareDataDirectory builds
 * on it by touching the disk, and the lock is a file inside the folder, so the folder has to exist
 * first. Failures of the last two come back as text in `error`.
 */
#include "app/DataDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace grue {
namespace {

std::optional<std::filesystem::path> DefaultDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An empty variable counts as unset: with XDG_DATA_HOME="" and HOME=/home/p the result is
    // /home/p/.local/share/grue.
    if (xdg && *xdg) return std::filesystem::path(xdg) / "grue";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "grue";
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> FindDataDirectory(const std::optional<std::filesystem::path>& given) {
    return given ? given : DefaultDirectory();
}

std::optional<std::filesystem::path> PrepareDataDirectory(const std::optional<std::filesystem::path>& given,
                                                          std::string& error) {
    auto dir = FindDataDirectory(given);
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

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& dir, std::string& error) {
    const std::filesystem::path file = dir / kFileName;
    // Without O_CLOEXEC a program started by the game would inherit the descriptor and could keep
    // the lock held after the game has quit.
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = "grue: cannot make the lock file " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
    // Saved first because close may overwrite errno.
    const int reason = errno;
    close(fd_);
    fd_ = -1;
    error = reason == EWOULDBLOCK
                ? "grue: the data folder " + dir.string() + " is in use by another copy of the game"
                : "grue: cannot lock the data folder " + dir.string() + ": " + std::strerror(reason);
}

DataDirectoryLock::~DataDirectoryLock() {
    // Closing the descriptor releases the lock. The file itself stays behind, and its mere
    // presence locks nothing.
    if (fd_ >= 0) close(fd_);
}

}  // namespace grue
