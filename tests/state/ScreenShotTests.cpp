/*
 * Runs the screenshot component in a headless game and checks what it leaves on disk and in the
 * list of death records. A test usually asks for a picture with PrintScreen, adds the matching
 * record afterwards as a death would, and steps frames until isCreatingScreenShot falls again.
 * Encoding runs beside the game, so finished captures are awaited by condition, while fixed frame
 * counts serve to reach a moment in the middle of one. The option and the records are static
 * members of PlayerStatus, so they outlive a single capture and tests set them explicitly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "content/scenes/ScreenShotObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "state/PlayerStatus.h"
#include "state/ScreenShot.h"
#include "state/ScreenShotFolder.h"

namespace grue {
namespace {

using PS = PlayerStatus;

// The base is built first, so the engine and the data folder exist when the constructor adopts the
// component's object. Protected inheritance lets the test bodies use the folder helpers directly.
class DeathPictures : public ::testing::Test, protected testing::ScreenShotFolder {
protected:
    DeathPictures() {
        // Some tests here switch this static option off, so each one begins by switching it on.
        PS::optionData.screenshot = true;
        shot = t->Adopt(MakeScreenShot())->GetComponent<ScreenShot>();
    }
    // A picture of the given day, named as a death at ten o'clock.
    static std::string Day(int day) {
        // The day is padded to two digits so that text order is day order: Day(2) gives
        // 2024-01-02_10-00-00.png, which sorts before Day(10). Days past 31, such as Day(40), are
        // no real dates but still sort last.
        char name[32];
        std::snprintf(name, sizeof name, "2024-01-%02d_10-00-00.png", day);
        return name;
    }
    static ScreenShotData Record(const std::string& photoName) {
        ScreenShotData record;
        record.photoName = photoName;
        return record;
    }
    std::vector<std::string> PictureNames() const {
        std::vector<std::string> names = Names();
        std::erase_if(names, [](const std::string& name) { return !ScreenShot::IsPictureName(name); });
        return names;
    }
    bool CaptureDone() {
        // Waits for the flag to rise before waiting for it to fall. The second wait alone would
        // succeed at once if the capture had not begun yet. Returns false if either wait runs out
        // of time.
        return StepUntil([this] { return shot->isCreatingScreenShot; }) &&
               StepUntil([this] { return !shot->isCreatingScreenShot; });
    }

    ScreenShot* shot = nullptr;
};

TEST_F(DeathPictures, TheScreenGoesIntoTheNamedFileOnlyAfterTheWholeCapture) {
    EXPECT_EQ(ScreenShot::Instance, shot);
    EXPECT_EQ(ScreenShot::GetFolderPath(), folder().string() + "/");
    shot->PrintScreen("2024-03-05_21-07-09.png", false);
    EXPECT_TRUE(shot->isCreatingScreenShot);
    // One frame before the folder is prepared and the screen read, then three pauses: up to the
    // last frame of the last pause nothing is written, however fast the encoding worker is.
    t.Step(3 * ScreenShot::kStepFrames);
    EXPECT_FALSE(std::filesystem::exists(File("2024-03-05_21-07-09.png")));
    ASSERT_TRUE(StepUntil([this] { return !shot->isCreatingScreenShot; }));

    // Names lists every file in the folder, so this also shows that no temporary file stays
    // behind.
    EXPECT_EQ(Names(), std::vector<std::string>{"2024-03-05_21-07-09.png"});
    auto picture = Image::ReadPng(File("2024-03-05_21-07-09.png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), kScreenWidth);
    EXPECT_EQ(picture->height(), kScreenHeight);
}

TEST_F(DeathPictures, TheDelayIsAWholeNumberOfFramesFromTheRangeAndNoneWithoutDelay) {
    struct Case {
        bool printDelay;
        std::set<int> delays;
    };
    shot->minPrintDelayFrame = 2;
    shot->maxPrintDelayFrame = 4;
    // Both ends of the range belong to it. If the three delays are drawn evenly, the chance that
    // 40 draws miss one of them is below one in a million.
    for (const Case& c : {Case{true, {2, 3, 4}}, Case{false, {0}}}) {
        std::set<int> seen;
        for (int i = 0; i < 40; ++i) {
            shot->PrintScreen(Day(1), c.printDelay);
            int frames = 0;
            // The flag rises once the delay is over, so with a delay of 3 it is seen after the
            // third step and frames is 3. The cap of 10 ends the loop if no capture begins, and 10
            // is in neither expected set.
            while (!shot->isCreatingScreenShot && frames < 10) {
                t.Step();
                ++frames;
            }
            seen.insert(frames);
            // Cut off before a picture is written. The flag must be down again after the next
            // PrintScreen with a delay, or that round would count 0 frames.
            shot->StopAllCoroutines();
        }
        EXPECT_EQ(seen, c.delays) << "printDelay " << c.printDelay;
    }
    EXPECT_TRUE(Names().empty());
}

TEST_F(DeathPictures, WithTheOptionOffNothingIsTakenOrPruned) {
    // With a bound of 1 and one picture present, a capture would have to delete Day(1), so its
    // survival shows that pruning did not run either.
    shot->maxScreenShotNumber = 1;
    WritePicture(Day(1));
    PS::optionData.screenshot = false;
    shot->PrintScreen(Day(2), false);
    EXPECT_FALSE(shot->isCreatingScreenShot);
    t.Step(120);
    EXPECT_EQ(Names(), std::vector<std::string>{Day(1)});
}

TEST_F(DeathPictures, ADeathDuringAnotherCaptureLeavesNoPicture) {
    shot->PrintScreen(Day(1), false);
    t.Step(2 * ScreenShot::kStepFrames + 5);  // the first is encoding
    shot->PrintScreen(Day(2), false);
    ASSERT_TRUE(StepUntil([this] { return !shot->isCreatingScreenShot; }));
    // Further frames give a second capture the chance to show itself, had it been queued instead
    // of dropped.
    t.Step(60);
    EXPECT_EQ(Names(), std::vector<std::string>{Day(1)});
}

TEST_F(DeathPictures, AtTheBoundTheOldestPictureGoesWithItsRecordAndTheGamesOwnLeftovers) {
    struct Case {
        int pictures;
        int bound;
        int left;  // after one more capture
    };
    // What the player or another program keeps in the folder is not the game's: it neither counts
    // towards the bound nor goes.
    const std::vector<std::string> foreign = {"album.meta", "metadata.json", "holiday.png",
                                              "2024-01-01_10-00-00.jpg"};
    // One capture deletes at most one picture. At 30 of 30 one goes and one comes, leaving 30; at
    // 32 of 30 the count stays 32 and is not brought down to the bound; at 29 of 30 nothing goes
    // and the new one makes 30.
    for (const Case& c : {Case{30, 30, 30}, Case{32, 30, 32}, Case{29, 30, 30}}) {
        SCOPED_TRACE(std::to_string(c.pictures) + " pictures, bound " + std::to_string(c.bound));
        std::filesystem::remove_all(folder());
        for (int day = 1; day <= c.pictures; ++day) WritePicture(Day(day));
        for (const std::string& name : foreign) WriteBytes(name, "x");
        WriteBytes(Day(3) + ".meta", "x");
        WriteBytes(Day(40) + ".part", "half a picture");  // a write cut short by a kill
        shot->maxScreenShotNumber = c.bound;
        // The record of the oldest picture stands last, so it has to be found by its name and not
        // by its position. With pruning, three of the four records remain: Day(2), the nameless
        // one and the new one.
        PS::screenShotDatas = {Record(Day(2)), Record(""), Record(Day(1))};

        shot->PrintScreen("2026-01-01_12-00-00.png", false);
        PS::screenShotDatas.push_back(Record("2026-01-01_12-00-00.png"));  // as the death handler does
        ASSERT_TRUE(CaptureDone());

        std::vector<std::string> names = PictureNames();
        EXPECT_EQ(static_cast<int>(names.size()), c.left);
        EXPECT_EQ(names.back(), "2026-01-01_12-00-00.png");
        bool pruned = c.pictures >= c.bound;
        EXPECT_EQ(names.front(), pruned ? Day(2) : Day(1));
        // Only the deleted picture's record goes; a record without a name belongs to none.
        EXPECT_EQ(PS::screenShotDatas.size(), pruned ? 3u : 4u);
        EXPECT_EQ(PS::screenShotDatas.front().photoName, Day(2));
        EXPECT_EQ(std::filesystem::exists(File(Day(3) + ".meta")), !pruned);
        EXPECT_EQ(std::filesystem::exists(File(Day(40) + ".part")), !pruned);
        for (const std::string& name : foreign) EXPECT_TRUE(std::filesystem::exists(File(name))) << name;
    }
}

TEST_F(DeathPictures, TheRecordsStayWithinTheBoundHoweverFastDeathsCome) {
    shot->maxScreenShotNumber = 5;
    for (bool option : {true, false}) {
        SCOPED_TRACE(option ? "pictures on" : "pictures off");
        PS::optionData.screenshot = option;
        for (int death = 1; death <= 20; ++death) {
            shot->PrintScreen(Day(death), false);
            PS::screenShotDatas.push_back(Record(Day(death)));
            t.Step(7);  // the next death comes while this one's picture is still being made
            EXPECT_LE(PS::screenShotDatas.size(), 5u);
        }
        ASSERT_TRUE(StepUntil([this] { return !shot->isCreatingScreenShot; }));
        t.Step(2);
        if (option) {
            // With pictures on, a record may remain only if its file exists. With pictures off
            // there are no files to follow, and the list is still cut to the bound.
            for (const ScreenShotData& record : PS::screenShotDatas) {
                EXPECT_TRUE(std::filesystem::exists(File(record.photoName))) << record.photoName;
            }
        } else {
            EXPECT_EQ(PS::screenShotDatas.back().photoName, Day(20)) << "the newest are kept";
        }
    }
}

TEST_F(DeathPictures, ADeathWithoutAPictureLosesItsRecordWithAWarningAndTheSaveKnows) {
    shot->PrintScreen(Day(1), false);
    PS::screenShotDatas.push_back(Record(Day(1)));
    t.Step(5);
    LogCapture capture;
    shot->PrintScreen(Day(2), false);  // while the first is still being taken
    PS::screenShotDatas.push_back(Record(Day(2)));
    // The record is added only after PrintScreen has returned, so it can be dropped no sooner than
    // in a later frame.
    t.Step(2);
    ASSERT_EQ(PS::screenShotDatas.size(), 1u);
    EXPECT_EQ(PS::screenShotDatas[0].photoName, Day(1));
    EXPECT_TRUE(capture.Contains("The record of " + Day(2) + " goes without its picture"));
    // A scene loaded next reads the save back: the record must not come back with it.
    PS::Load();
    EXPECT_EQ(PS::screenShotDatas.size(), 1u);
    ASSERT_TRUE(StepUntil([this] { return !shot->isCreatingScreenShot; }));
    EXPECT_EQ(Names(), std::vector<std::string>{Day(1)});
}

TEST_F(DeathPictures, ThePictureReplacesAnyFileOfItsNameWholeNeverWrittenIntoIt) {
    // Another name for the old file: writing into the file would show through it.
    WriteBytes(Day(1), "an older picture");
    std::filesystem::path other = folder().parent_path() / "other-name";
    // Both names share one file on disk. Replacing Day(1) leaves the old bytes under the other
    // name, whereas writing in place would change them there too.
    std::filesystem::create_hard_link(File(Day(1)), other);
    shot->PrintScreen(Day(1), false);
    ASSERT_TRUE(CaptureDone());
    EXPECT_TRUE(Image::ReadPng(File(Day(1))));
    std::ifstream in(other);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an older picture");
    EXPECT_EQ(Names(), std::vector<std::string>{Day(1)}) << "nothing left beside it";
}

TEST_F(DeathPictures, APictureThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::function<void()> obstruct;
        const char* log;
    };
    // Each obstacle hits another step: a plain file blocks creating the folder, a folder that is
    // not empty cannot be replaced by a file, and /dev/full refuses written data for lack of
    // space. The last one relies on the picture being written under its .part name first.
    const Case cases[] = {
        {"a file where the folder should be",
         [this] {
             std::filesystem::remove_all(folder());
             std::ofstream(folder()) << "x";
         },
         "Cannot create the screenshot folder "},
        {"a folder in the picture's place",
         [this] {
             std::filesystem::remove_all(folder());
             std::filesystem::create_directories(File(Day(1)) / "inside");
         },
         "Cannot write the screenshot "},
        {"a full disk",
         [this] {
             std::filesystem::remove_all(folder());
             MakePictureFolder();
             std::filesystem::create_symlink("/dev/full", File(Day(1) + ".part"));
         },
         "Cannot write the screenshot "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.obstruct();
        LogCapture capture;
        shot->PrintScreen(Day(1), false);
        // The flag must fall after a failure as well, since a capture that seems to be running
        // costs the next death its picture.
        ASSERT_TRUE(StepUntil([this] { return !shot->isCreatingScreenShot; }));
        auto texts = capture.texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const std::string& line) { return line.starts_with(c.log); }));
        // Asks for a regular file because the second case leaves a folder under this very name.
        EXPECT_FALSE(std::filesystem::is_regular_file(File(Day(1))));  // no half-written picture
    }
    // Once there is room again, the next death's picture is taken.
    std::filesystem::remove_all(folder());
    shot->PrintScreen(Day(2), false);
    ASSERT_TRUE(CaptureDone());
    EXPECT_EQ(Names(), std::vector<std::string>{Day(2)});
}

}  // namespace
}  // namespace grue
