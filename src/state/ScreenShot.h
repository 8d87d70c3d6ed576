#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace grue {

// The death-screenshot folder. The capture itself joins with the album scene; the folder
// housekeeping is needed already by the store's fresh-game path.
class ScreenShot {
public:
    static constexpr const char* kDefaultFolderName = "Screenshots";

    // The data folder, "/", the folder name, "/"; empty when the game keeps nothing on disk.
    static std::string GetFolderPath();
    // Full paths of the pictures, without "meta" files, in the order the file system lists them.
    static std::vector<std::string> GetScreenShotFiles();
    // Creates the folder if it is missing, deletes every file in it and empties the store's
    // screenshot records (without saving the store).
    static void DeleteAll();
};

}  // namespace grue
