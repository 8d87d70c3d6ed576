#pragma once

#include <cstdint>
#include <future>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Image.h"
#include "platform/routine/Routine.h"
#include "state/GameRecords.h"

namespace grue {

// The death pictures: a random few frames after each death the screen goes into a PNG file of
// the "Screenshots" folder, which keeps a bounded number of them for the photo album. One
// instance for the whole game; its capture runs on across scene changes, and the game's quit
// finishes it. A death whose picture cannot be had loses its record too, with a warning, so the
// save never collects records without pictures.
class ScreenShot : public Cloneable<ScreenShot> {
public:
    static constexpr const char* kDefaultFolderName = "Screenshots";
    // Frames between reading the screen, finishing the picture, encoding it and writing it, so
    // that a death's effects play without a hitch.
    static constexpr int kStepFrames = 15;

    static ScreenShot* Instance;

    // --- fields, in declaration order ---
    std::string folderName = kDefaultFolderName;
    // At least 1. Also bounds the store's screenshot records.
    std::int32_t maxScreenShotNumber = 1;
    bool isCreatingScreenShot = false;
    std::string path;
    std::int32_t minPrintDelayFrame = 0;
    std::int32_t maxPrintDelayFrame = 0;

    // Once per death, before the death handler appends the death's record: makes room for that
    // record within the bound and, with the screenshot option on, captures the screen into
    // `fileName` in the folder after a random delay (none without printDelay). Returns at once.
    void PrintScreen(const std::string& fileName, bool printDelay);
    // True while a death's picture still waits for its frame: the death menu holds back until
    // then, so the picture shows the death and not the menu coming up.
    bool IsWaitingForScreen() const;

    // The data folder, "/", the folder name, "/"; empty when the game keeps nothing on disk.
    static std::string GetFolderPath();
    // Full paths of the game's pictures in the folder, in the order the file system lists them.
    static std::vector<std::string> GetScreenShotFiles();
    // Creates the folder if it is missing, deletes the game's files in it and empties the store's
    // screenshot records (without saving the store).
    static void DeleteAll();
    // The first of the store's records whose photo name the picture's path contains; null when
    // the picture has none (its record was lost with an old save).
    static const ScreenShotData* FindRecord(const std::string& picturePath);
    // The names the game gives its pictures, "yyyy-MM-dd_HH-mm-ss.png"; nothing else in the
    // folder is the game's to list or delete.
    static bool IsPictureName(std::string_view name);

    void Awake() override;
    void OnDestroy() override;
    // The quit waits for the pictures still to be taken: each is taken, encoded and written now.
    void OnApplicationQuit() override;

private:
    // One death's picture on its way to the folder.
    struct PendingPicture {
        std::string fileName;
        bool dropped = false;
        bool prepared = false;    // the folder is made and pruned
        bool screenRead = false;  // the frame of the picture is chosen
        std::optional<Image> picture;
        std::future<std::vector<std::uint8_t>> encoding;
    };

    Routine Capture(PendingPicture& shot, int delayFrame);
    // Makes the folder and, at the bound, removes the oldest picture with its record; false when
    // the folder cannot be made.
    bool PrepareFolder();
    void DeleteOldest(const std::vector<std::string>& pictures, const std::vector<std::string>& ownExtras);
    // Writes the encoded picture; on failure the death's record goes.
    void Finish(PendingPicture& shot, const std::vector<std::uint8_t>& png);
    void FinishNow(PendingPicture& shot);
    void Drop(PendingPicture& shot);
    // The oldest records go until at most `count` are left.
    static void KeepRecords(std::size_t count);

    // A copy of the taker (the template a scene is built from) starts with nothing on its way.
    struct PendingList : std::list<PendingPicture> {
        PendingList() = default;
        PendingList(const PendingList&) {}
        PendingList& operator=(const PendingList&) { return *this; }
    };
    PendingList pending_;
};

}  // namespace grue
