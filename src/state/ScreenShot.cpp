#include "state/ScreenShot.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// A picture is written under this suffix and renamed into place once whole, so a game killed
// mid-write leaves no truncated picture, only a leftover the next pruning clears.
constexpr std::string_view kPartSuffix = ".part";
// The platform's bookkeeping file beside a picture.
constexpr std::string_view kMetaSuffix = ".meta";

// A picture's meta file or a write cut short: the game's own files besides its pictures.
bool IsOwnExtra(const std::string& name) {
    for (std::string_view suffix : {kPartSuffix, kMetaSuffix}) {
        if (name.size() > suffix.size() && name.ends_with(suffix) &&
            ScreenShot::IsPictureName(std::string_view(name).substr(0, name.size() - suffix.size())))
            return true;
    }
    return false;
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

bool CreateFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Warning("Cannot create the screenshot folder " + folder + ": " + ec.message());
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

// Whole or not at all: the bytes go into a file beside the target, which is renamed over it.
bool WritePicture(const std::string& target, const std::vector<std::uint8_t>& png) {
    if (png.empty()) {
        Log::Warning("Cannot encode the screenshot " + target);
        return false;
    }
    std::string part = target + std::string(kPartSuffix);
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        out.close();
    }
    std::error_code ec;
    if (out) {
        std::filesystem::rename(part, target, ec);
        if (!ec) return true;
        Log::Warning("Cannot write the screenshot " + target + ": " + ec.message());
    } else {
        Log::Warning("Cannot write the screenshot " + target + ": " + std::strerror(errno));
    }
    std::filesystem::remove(part, ec);
    return false;
}

}  // namespace

bool ScreenShot::IsPictureName(std::string_view name) {
    constexpr std::string_view kShape = "dddd-dd-dd_dd-dd-dd.png";
    if (name.size() != kShape.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        bool digit = std::isdigit(static_cast<unsigned char>(name[i])) != 0;
        if (kShape[i] == 'd' ? !digit : name[i] != kShape[i]) return false;
    }
    return true;
}

void ScreenShot::Awake() {
    path = FolderPathIn(folderName);
    ClaimSurvivingInstance(*this, Instance);
}

void ScreenShot::OnDestroy() {
    ReleaseInstance(*this, Instance);
}

void ScreenShot::PrintScreen(const std::string& fileName, bool printDelay) {
    if (maxScreenShotNumber >= 1) KeepRecords(static_cast<std::size_t>(maxScreenShotNumber) - 1);
    // A run without a data folder keeps nothing on disk.
    if (!PlayerStatus::optionData.screenshot || path.empty()) return;
    int delayFrame =
        printDelay ? Engine::Current().random().Range(minPrintDelayFrame, maxPrintDelayFrame + 1) : 0;
    PendingPicture& shot = pending_.emplace_back();
    shot.fileName = fileName;
    StartCoroutine(Capture(shot, delayFrame));
}

bool ScreenShot::IsWaitingForScreen() const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [](const PendingPicture& shot) { return !shot.dropped && !shot.screenRead; });
}

Routine ScreenShot::Capture(PendingPicture& shot, int delayFrame) {
    // However the routine ends, its picture leaves the list (the quit takes the list over first).
    struct LeaveList {
        std::list<PendingPicture>& list;
        const PendingPicture* shot;
        ~LeaveList() {
            list.remove_if([this](const PendingPicture& p) { return &p == shot; });
        }
    } leave{pending_, &shot};

    co_await WaitFrames(delayFrame);
    // One capture at a time: a death during another's capture gets no picture.
    if (isCreatingScreenShot) {
        shot.dropped = true;
        // The death handler appends the record after asking for its picture.
        co_await Wait::EndOfFrame();
        Log::Warning("No screenshot for " + shot.fileName + ": another was being taken");
        Drop(shot);
        co_return;
    }
    CaptureInProgress capture(isCreatingScreenShot);
    co_await Wait::Frame();

    shot.prepared = PrepareFolder();
    if (!shot.prepared) {
        Drop(shot);
        co_return;
    }
    co_await Wait::EndOfFrame();

    RenderSystem* renderer = RenderSystem::Current();
    if (!renderer) {
        Log::Warning("No screen to capture for " + shot.fileName);
        Drop(shot);
        co_return;
    }
    // Read behind the frames that follow, so the frame of the capture costs no more than others.
    renderer->RequestScreenCapture();
    shot.screenRead = true;
    co_await Wait::Frame();
    co_await Wait::Until([renderer, &shot] {
        // A renderer gone meanwhile (the game is closing) takes the picture with it.
        shot.picture = RenderSystem::Current() == renderer ? renderer->TryTakeCapture() : Image();
        return shot.picture.has_value();
    });
    if (shot.picture->empty()) {
        Log::Warning("No screen to capture for " + shot.fileName);
        Drop(shot);
        co_return;
    }
    // This pause keeps the heavy work that follows away from the frames of the death.
    co_await WaitFrames(kStepFrames);

    co_await WaitFrames(kStepFrames);
    // Encoding a full-screen PNG takes several frames' time: it runs beside the game.
    shot.encoding = RunInBackground([picture = std::move(*shot.picture)] { return picture.EncodePng(); });
    shot.picture.reset();

    co_await AwaitWorker(shot.encoding, kStepFrames);
    Finish(shot, shot.encoding.get());
}

void ScreenShot::OnApplicationQuit() {
    std::list<PendingPicture> left;
    left.splice(left.end(), pending_);
    StopAllCoroutines();
    for (PendingPicture& shot : left) {
        if (shot.dropped)
            Drop(shot);
        else
            FinishNow(shot);
    }
}

// At the quit nothing is left to keep smooth: what a capture has not done yet is done at once,
// a picture not yet read is the last frame's.
void ScreenShot::FinishNow(PendingPicture& shot) {
    if (shot.encoding.valid()) {
        Finish(shot, shot.encoding.get());
        return;
    }
    if (!shot.picture) {
        if (!shot.prepared && !PrepareFolder()) {
            Drop(shot);
            return;
        }
        RenderSystem* renderer = RenderSystem::Current();
        shot.picture = renderer ? renderer->CaptureScreen() : Image();
    }
    if (shot.picture->empty()) {
        Log::Warning("No screen to capture for " + shot.fileName);
        Drop(shot);
        return;
    }
    Finish(shot, shot.picture->EncodePng());
}

void ScreenShot::Finish(PendingPicture& shot, const std::vector<std::uint8_t>& png) {
    if (!WritePicture(path + shot.fileName, png)) Drop(shot);
}

void ScreenShot::Drop(PendingPicture& shot) {
    shot.dropped = true;
    auto& records = PlayerStatus::screenShotDatas;
    // The newest of that name: an earlier death in the same second keeps its picture.
    auto record = std::find_if(records.rbegin(), records.rend(),
                               [&](const ScreenShotData& r) { return r.photoName == shot.fileName; });
    if (record == records.rend()) return;
    records.erase(std::next(record).base());
    Log::Warning("The record of " + shot.fileName + " goes without its picture");
    // Saved at once: the next scene's status store reads the save back, which would restore it.
    PlayerStatus::Save();
}

void ScreenShot::KeepRecords(std::size_t count) {
    auto& records = PlayerStatus::screenShotDatas;
    if (records.size() > count)
        records.erase(records.begin(), records.end() - static_cast<std::ptrdiff_t>(count));
}

bool ScreenShot::PrepareFolder() {
    if (!CreateFolder(path)) return false;
    std::vector<std::string> pictures;
    std::vector<std::string> ownExtras;
    for (const auto& file : ListFiles(path)) {
        std::string name = file.filename().string();
        if (IsPictureName(name))
            pictures.push_back(file.string());
        else if (IsOwnExtra(name))
            ownExtras.push_back(file.string());
    }
    if (!pictures.empty() && static_cast<std::int64_t>(pictures.size()) >= maxScreenShotNumber) {
        DeleteOldest(pictures, ownExtras);
    }
    return true;
}

void ScreenShot::DeleteOldest(const std::vector<std::string>& pictures,
                              const std::vector<std::string>& ownExtras) {
    // The names are times of death, so the first in text order is the oldest.
    const std::string& oldest = *std::min_element(pictures.begin(), pictures.end());
    bool deleted = RemoveFile(oldest);
    for (const auto& extra : ownExtras) RemoveFile(extra);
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
        if (IsPictureName(file.filename().string())) files.push_back(file.string());
    }
    return files;
}

void ScreenShot::DeleteAll() {
    std::string folder = GetFolderPath();
    if (!folder.empty() && CreateFolder(folder)) {
        for (const auto& file : ListFiles(folder)) {
            std::string name = file.filename().string();
            if (IsPictureName(name) || IsOwnExtra(name)) RemoveFile(file.string());
        }
    }
    PlayerStatus::screenShotDatas.clear();
}

}  // namespace grue
