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
// The same folder without creating or checking it, for reading what it holds.
std::optional<std::filesystem::path> FindDataDirectory(const std::optional<std::filesystem::path>& given);

// Two copies of the game on one folder would overwrite each other's saves, so a running game
// holds an advisory lock on its folder for as long as this object lives.
class DataDirectoryLock {
public:
    // Takes the lock; on failure (another copy holds it, or the lock file cannot be made) the
    // lock is not held and `error` is one line naming the folder.
    DataDirectoryLock(const std::filesystem::path& dir, std::string& error);
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    bool held() const { return fd_ >= 0; }

    static constexpr const char* kFileName = "grue.lock";

private:
    int fd_ = -1;
};

}  // namespace grue
