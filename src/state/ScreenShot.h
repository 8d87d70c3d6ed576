#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/routine/Routine.h"
#include "state/GameRecords.h"

namespace grue {

// The death pictures: a random few frames after each death the screen goes into a PNG file of
// the "Screenshots" folder, which keeps a bounded number of them for the photo album. One
// instance for the whole game; its capture runs on across scene changes.
class ScreenShot : public Cloneable<ScreenShot> {
public:
    static constexpr const char* kDefaultFolderName = "Screenshots";
    // Frames between reading the screen, finishing the picture, encoding it and writing it, so
    // that a death's effects play without a hitch.
    static constexpr int kStepFrames = 15;

    static ScreenShot* Instance;

    // --- fields, in declaration order ---
    std::string folderName = kDefaultFolderName;
    // At least 1.
    std::int32_t maxScreenShotNumber = 1;
    bool isCreatingScreenShot = false;
    std::string path;
    std::int32_t minPrintDelayFrame = 0;
    std::int32_t maxPrintDelayFrame = 0;

    // Once per death: with the screenshot option on, captures the screen into `fileName` in the
    // folder after a random delay (none without printDelay). Returns at once.
    void PrintScreen(const std::string& fileName, bool printDelay);

    // The data folder, "/", the folder name, "/"; empty when the game keeps nothing on disk.
    static std::string GetFolderPath();
    // Full paths of the pictures, without "meta" files, in the order the file system lists them.
    static std::vector<std::string> GetScreenShotFiles();
    // Creates the folder if it is missing, deletes every file in it and empties the store's
    // screenshot records (without saving the store).
    static void DeleteAll();
    // The first of the store's records whose photo name the picture's path contains; null when
    // the picture has none (its record was lost with an old save).
    static const ScreenShotData* FindRecord(const std::string& picturePath);

    void Awake() override;
    void OnDestroy() override;

private:
    Routine Capture(std::string fileName, int delayFrame);
    // Makes the folder and, at the bound, removes the oldest picture with its record; false when
    // the folder cannot be made.
    bool PrepareFolder();
    void DeleteOldest(const std::vector<std::string>& pictures, const std::vector<std::string>& metaFiles);
};

}  // namespace grue
