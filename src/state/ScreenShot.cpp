#include "state/ScreenShot.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/render/RenderSystem.h"
#include "state/BackgroundTask.h"
#include "state/PlayerStatus.h"

namespace grue {

ScreenShot* ScreenShot::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { ScreenShot::Instance = nullptr; });

// Files the folder may hold besides the pictures (the platform's bookkeeping). Only the file's
// own name counts, so a data folder whose path happens to contain the word loses nothing.
bool IsMetaFile(const std::filesystem::path& file) {
    return file.filename().string().find("meta") != std::string::npos;
}

std::string FolderPathIn(const std::string& folderName) {
    const auto& data = Engine::Current().dataDirectory();
    if (data.empty()) return {};
    return data.string() + "/" + folderName + "/";
}

// The regular files of the folder, in the order the file system lists them.
std::vector<std::filesystem::path> ListFiles(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code typeError;
        if (entry.is_regular_file(typeError)) files.push_back(entry.path());
    }
    return files;
}

bool RemoveFile(const std::string& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) Log::Warning("Cannot delete " + file + ": " + ec.message());
    return !ec;
}

Routine WaitFrames(int frames) {
    for (int i = 0; i < frames; ++i) co_await Wait::Frame();
}

// Holds the capture flag for as long as a capture lives, however it ends: written, given up on
// an error, or stopped with its owner.
class CaptureInProgress {
public:
    explicit CaptureInProgress(bool& flag) : flag_(flag) { flag_ = true; }
    ~CaptureInProgress() { flag_ = false; }
    CaptureInProgress(const CaptureInProgress&) = delete;
    CaptureInProgress& operator=(const CaptureInProgress&) = delete;

private:
    bool& flag_;
};

// Replaces the file; a write that fails half-way leaves no broken picture behind.
void WritePicture(const std::string& target, const std::vector<std::uint8_t>& png) {
    if (png.empty()) {
        Log::Warning("Cannot encode the screenshot " + target);
        return;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.close();
    }
    if (out) return;
    Log::Warning("Cannot write the screenshot " + target + ": " + std::strerror(errno));
    std::error_code ec;
    std::filesystem::remove(target, ec);
}

}  // namespace

void ScreenShot::Awake() {
    path = FolderPathIn(folderName);
    ClaimSurvivingInstance(*this, Instance);
}

void ScreenShot::OnDestroy() {
    ReleaseInstance(*this, Instance);
}

void ScreenShot::PrintScreen(const std::string& fileName, bool printDelay) {
    // A run without a data folder keeps nothing on disk.
    if (!PlayerStatus::optionData.screenshot || path.empty()) return;
    int delayFrame =
        printDelay ? Engine::Current().random().Range(minPrintDelayFrame, maxPrintDelayFrame + 1) : 0;
    StartCoroutine(Capture(fileName, delayFrame));
}

Routine ScreenShot::Capture(std::string fileName, int delayFrame) {
    co_await WaitFrames(delayFrame);
    // One capture at a time: a death during another's capture keeps its record without a picture.
    if (isCreatingScreenShot) co_return;
    CaptureInProgress capture(isCreatingScreenShot);
    co_await Wait::Frame();

    if (!PrepareFolder()) co_return;
    std::string target = path + fileName;
    co_await Wait::EndOfFrame();

    RenderSystem* renderer = RenderSystem::Current();
    if (!renderer) {
        Log::Warning("No screen to capture for " + target);
        co_return;
    }
    // Read behind the frames that follow, so the frame of the capture costs no more than others.
    renderer->RequestScreenCapture();
    std::optional<Image> picture;
    co_await Wait::Frame();
    co_await Wait::Until([renderer, &picture] {
        // A renderer gone meanwhile (the game is closing) takes the picture with it.
        picture = RenderSystem::Current() == renderer ? renderer->TryTakeCapture() : Image();
        return picture.has_value();
    });
    if (picture->empty()) {
        Log::Warning("No screen to capture for " + target);
        co_return;
    }
    // This pause keeps the heavy work that follows away from the frames of the death.
    co_await WaitFrames(kStepFrames);

    co_await WaitFrames(kStepFrames);
    // Encoding a full-screen PNG takes several frames' time: it runs beside the game. A capture
    // stopped meanwhile (the game quits) waits for its encoder as it goes.
    auto encoding = RunInBackground([picture = std::move(*picture)] { return picture.EncodePng(); });

    co_await WaitFrames(kStepFrames);
    if (Engine::Current().clock().simulated()) encoding.wait();
    co_await Wait::Until([&encoding] { return IsReady(encoding); });
    WritePicture(target, encoding.get());
}

bool ScreenShot::PrepareFolder() {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) {
        Log::Warning("Cannot create the screenshot folder " + path + ": " + ec.message());
        return false;
    }
    std::vector<std::string> pictures;
    std::vector<std::string> metaFiles;
    for (const auto& file : ListFiles(path)) {
        (IsMetaFile(file) ? metaFiles : pictures).push_back(file.string());
    }
    if (!pictures.empty() && static_cast<std::int64_t>(pictures.size()) >= maxScreenShotNumber) {
        DeleteOldest(pictures, metaFiles);
    }
    return true;
}

void ScreenShot::DeleteOldest(const std::vector<std::string>& pictures,
                              const std::vector<std::string>& metaFiles) {
    // The names are times of death, so the first in text order is the oldest.
    const std::string& oldest = *std::min_element(pictures.begin(), pictures.end());
    bool deleted = RemoveFile(oldest);
    for (const auto& meta : metaFiles) RemoveFile(meta);
    if (!deleted) return;
    auto& records = PlayerStatus::screenShotDatas;
    if (const ScreenShotData* record = FindRecord(oldest)) {
        records.erase(records.begin() + (record - records.data()));
    }
}

const ScreenShotData* ScreenShot::FindRecord(const std::string& picturePath) {
    for (const auto& record : PlayerStatus::screenShotDatas) {
        // A record without a name belongs to no picture (an empty name is in every path).
        if (!record.photoName.empty() && picturePath.find(record.photoName) != std::string::npos) {
            return &record;
        }
    }
    return nullptr;
}

std::string ScreenShot::GetFolderPath() {
    return Instance ? Instance->path : FolderPathIn(kDefaultFolderName);
}

std::vector<std::string> ScreenShot::GetScreenShotFiles() {
    std::vector<std::string> files;
    for (const auto& file : ListFiles(GetFolderPath())) {
        if (!IsMetaFile(file)) files.push_back(file.string());
    }
    return files;
}

void ScreenShot::DeleteAll() {
    std::string folder = GetFolderPath();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) Log::Warning("Cannot create the screenshot folder " + folder + ": " + ec.message());
        for (const auto& file : ListFiles(folder)) RemoveFile(file.string());
    }
    PlayerStatus::screenShotDatas.clear();
}

}  // namespace grue
