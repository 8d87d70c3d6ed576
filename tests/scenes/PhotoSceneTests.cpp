/*
 * Drives the real album scene over picture files and save records that each test writes first.
 * Opening the album saves the records, loads the scene and finds its manager; the pictures arrive
 * over later frames, so tests step until the textures are there before reading them. Taps go
 * through the engine's input and the UI layout, and plain-coloured pictures tell which file a cell
 * or the full-screen image shows.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/PhotoScene.h"
#include "content/text/TextTables.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITree.h"
#include "scenes/SceneNames.h"
#include "state/PhotoCell.h"
#include "state/PhotoSceneUIManager.h"
#include "state/PlayerStatus.h"
#include "state/ScreenShotFolder.h"

namespace grue {
namespace {

using PS = PlayerStatus;

// The broken file carries the latest date, so it would head a newest-first list if it were not
// dropped.
const char* const kOlder = "2024-01-01_10-00-00.png";
const char* const kNewer = "2024-01-02_09-00-00.png";
const char* const kBroken = "2024-01-03_08-00-00.png";
constexpr glm::u8vec4 kOlderColour{200, 0, 0, 255};
constexpr glm::u8vec4 kNewerColour{0, 0, 200, 255};

// Sets the fields by name and leaves distance at its default, which no check here reads.
ScreenShotData Record(const char* photoName, const char* messageCode, const char* date, int deathCount,
                      const char* cause) {
    ScreenShotData record;
    record.messageCode = messageCode;
    record.date = date;
    record.photoName = photoName;
    record.deathCount = deathCount;
    record.causeOfDeath = cause;
    return record;
}

// The album scene over a save with two pictures, a file that is no picture and a "meta" file.
class PhotoAlbum : public ::testing::Test, protected testing::ScreenShotFolder {
protected:
    PhotoAlbum() : ui_(t.engine()) {
        // Both registrations must come before Open, which loads the scene by its name and expects
        // English texts in it.
        RegisterTextTables();
        RegisterPhotoScene(t->scenes());
    }

    void Open(const std::vector<ScreenShotData>& records) {
        PS::optionData.language = "ENG";
        PS::screenShotDatas = records;
        PS::Save();  // the scene's status store loads the save
        t->scenes().LoadScene(kPhotoScene);
        t.Step();
        album = t->FindObjectOfType<PhotoSceneUIManager>();
        ASSERT_NE(album, nullptr);
    }
    void OpenTheUsualAlbum() {
        WritePicture(kOlder, kOlderColour);
        WritePicture(kNewer, kNewerColour);
        WriteBytes(kBroken, "not a picture");
        WriteBytes("album.meta", "x");
        // The records are deliberately out of date order, so the newest-first list cannot simply
        // be the order of the save. The broken file has a record too: a record alone does not earn
        // a cell.
        Open({Record(kOlder, "death_cause_lava", "2024/01/01 10:00:00", 12, "Lava"),
              Record(kBroken, "death_blank", "2024/01/03 08:00:00", 14, "Bombed"),
              Record(kNewer, "death_cause_drowned", "2024/01/02 09:00:00", 13, "Drowned")});
    }
    PhotoCell* Cell(int index) { return album->scrollPhoto->GetCell(index)->GetComponent<PhotoCell>(); }
    bool PicturesLoaded() {
        Carousel& list = *album->scrollPhoto;
        for (int i = 0; i < list.cellCount(); ++i) {
            if (!Cell(i)->picture->texture) return false;
        }
        // An album without cells counts as not loaded; otherwise a wait could end before the list
        // is filled.
        return list.cellCount() > 0;
    }
    // One pixel is enough, as each test picture is written from a single colour.
    static glm::u8vec4 Colour(const RawPicture& picture) { return picture.texture->image().At(0, 0); }

    // The step between down and up gives the press a frame of its own, and the two after it let
    // the scene react before the caller checks.
    void Tap(glm::vec2 point) {
        t->input().FingerDown(0, point);
        t.Step();
        t->input().FingerUp(0, point);
        t.Step(2);
    }
    glm::vec2 CellCentre(int index) {
        // Layout is brought up to date first, so that the centre is where the cell stands now, for
        // instance after the carousel has moved.
        UITree::Layout();
        return album->scrollPhoto->GetCell(index)->GetComponent<UIRect>()->screenRect().center();
    }

    UISystem ui_;
    // Not owned: it points into the loaded scene and is null until Open has found it.
    PhotoSceneUIManager* album = nullptr;
};

TEST_F(PhotoAlbum, ListsThePicturesNewestFirstWithTheirDeathsAndDropsWhatIsNoPicture) {
    // The capture must exist before the album opens, or the load error of the broken file would go
    // unseen.
    LogCapture capture;
    OpenTheUsualAlbum();
    // Waits for both: the list down to the two real pictures, and a texture in every cell.
    ASSERT_TRUE(StepUntil([this] { return album->pngFiles.size() == 2 && PicturesLoaded(); }));
    EXPECT_TRUE(capture.Contains("Texture Load Error"));
    EXPECT_EQ(album->pngFiles, (std::vector<std::string>{File(kNewer).string(), File(kOlder).string()}));
    EXPECT_FALSE(album->emptyNotice->activeSelf());

    struct Shown {
        const char* description;
        const char* date;
        const char* deathCount;
        const char* cause;
        glm::u8vec4 colour;
    };
    // The expected texts are the looked-up ones, not the raw record: the code death_cause_lava
    // becomes a sentence, the cause "Lava" reads "Burned", and the count 12 gets its label.
    const Shown shown[] = {
        {"Grues can't swim. Who knew?", "2024/01/02 09:00:00", "Total deaths: 13", "Drowned", kNewerColour},
        {"Lava is not a warm bath.", "2024/01/01 10:00:00", "Total deaths: 12", "Burned", kOlderColour},
    };
    ASSERT_EQ(album->scrollPhoto->cellCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        PhotoCell& cell = *Cell(i);
        EXPECT_EQ(cell.gameObject()->name(), std::to_string(i) + " item data");
        EXPECT_EQ(cell.description->text(), shown[i].description);
        EXPECT_EQ(cell.date->text(), shown[i].date);
        EXPECT_EQ(cell.deathCount->text(), shown[i].deathCount);
        EXPECT_EQ(cell.causeOfDeath->text(), shown[i].cause);
        EXPECT_EQ(Colour(*cell.picture), shown[i].colour);
        EXPECT_EQ(cell.picture->color, glm::vec4(1.0f));  // shown as it is, untinted
    }
}

TEST_F(PhotoAlbum, ATapOpensThatPictureFullScreenAndAnotherTapPutsItAway) {
    OpenTheUsualAlbum();
    ASSERT_TRUE(StepUntil([this] { return album->pngFiles.size() == 2 && PicturesLoaded(); }));
    RawPicture& full = *album->fullScreenImage;
    EXPECT_FALSE(full.gameObject()->activeSelf());

    Tap(CellCentre(0));
    ASSERT_TRUE(full.gameObject()->activeSelf());
    ASSERT_TRUE(full.texture);
    EXPECT_EQ(Colour(full), kNewerColour);
    // The same point now lies under the full-screen picture, so this tap must close it and not
    // open the cell again.
    Tap(CellCentre(0));
    EXPECT_FALSE(full.gameObject()->activeSelf());

    album->scrollPhoto->SelectCell(1);
    // The carousel takes kSnapSeconds to settle on a cell; the small extra makes sure it is at
    // rest before the tap point is measured.
    t.StepSeconds(Carousel::kSnapSeconds + 0.05);
    Tap(CellCentre(1));
    ASSERT_TRUE(full.gameObject()->activeSelf());
    EXPECT_EQ(Colour(full), kOlderColour);
}

TEST_F(PhotoAlbum, PicturesAreKeptAtTheSizeTheyAreShown) {
    constexpr int kSide = 4 * kScreenWidth;  // a picture taken on a larger screen
    MakePictureFolder();
    // The picture is four screen widths wide and twice as high as wide, so it has to be scaled
    // down and its 1:2 shape is easy to check.
    ASSERT_TRUE(Image(kSide, kSide * 2, kNewerColour).WritePng(File(kNewer)));
    Open({Record(kNewer, "death_blank", "2024/01/02 09:00:00", 1, "Drowned")});
    ASSERT_TRUE(StepUntil([this] { return PicturesLoaded(); }));
    auto shownSize = [](const RawPicture& picture) {
        return picture.GetComponent<UIRect>()->screenRect().size();
    };

    const RawPicture& cell = *Cell(0)->picture;
    const Image& inCell = cell.texture->image();
    // The shown size can be fractional, so it is rounded up: a cell 100.4 wide may hold 101
    // pixels.
    EXPECT_LE(inCell.width(), std::ceil(shownSize(cell).x));
    EXPECT_LE(inCell.height(), std::ceil(shownSize(cell).y));
    EXPECT_EQ(inCell.width() * 2, inCell.height()) << "in its proportions";
    EXPECT_EQ(Colour(cell), kNewerColour);

    // Full screen it is loaded again, larger, but still no larger than the screen.
    Tap(CellCentre(0));
    RawPicture& full = *album->fullScreenImage;
    ASSERT_TRUE(StepUntil([&] { return full.texture != nullptr; }));
    // A wider image than the cell's shows that the small texture was not just stretched over the
    // screen.
    EXPECT_GT(full.texture->image().width(), inCell.width());
    EXPECT_LE(full.texture->image().width(), kScreenWidth);
    EXPECT_LE(full.texture->image().height(), kScreenHeight);
}

TEST_F(PhotoAlbum, WithoutPicturesTheAlbumSaysSo) {
    // No record and no picture file this time, so there is no texture to wait for and one more
    // step is enough.
    Open({});
    t.Step();
    EXPECT_EQ(album->scrollPhoto->cellCount(), 0);
    EXPECT_TRUE(album->emptyNotice->activeSelf());
}

}  // namespace
}  // namespace grue
