#include "state/ScreenShot.h"

#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "state/PlayerStatus.h"

namespace grue {

std::string ScreenShot::GetFolderPath() {
    const auto& data = Engine::Current().dataDirectory();
    if (data.empty()) return {};
    return data.string() + "/" + kDefaultFolderName + "/";
}

std::vector<std::string> ScreenShot::GetScreenShotFiles() {
    std::vector<std::string> files;
    std::string folder = GetFolderPath();
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string path = entry.path().string();
        if (entry.is_regular_file(ec) && path.find("meta") == std::string::npos) files.push_back(path);
    }
    return files;
}

void ScreenShot::DeleteAll() {
    std::string folder = GetFolderPath();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            std::error_code removeError;
            if (entry.is_regular_file(removeError)) std::filesystem::remove(entry.path(), removeError);
            if (removeError) Log::Warning("Cannot delete " + entry.path().string() + ": " + removeError.message());
        }
        if (ec) Log::Warning("Cannot clear " + folder + ": " + ec.message());
    }
    PlayerStatus::screenShotDatas.clear();
}

}  // namespace grue
