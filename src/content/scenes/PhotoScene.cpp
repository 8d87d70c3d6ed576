#include "content/scenes/PhotoScene.h"

#include "content/audio/GameSounds.h"
#include "content/scenes/GameSystems.h"
#include "content/scenes/LoaderCanvas.h"
#include "content/ui/UIWidgets.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RawPicture.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "scenes/CommonButton.h"
#include "scenes/SceneNames.h"
#include "state/FullScreenImage.h"
#include "state/PhotoCell.h"
#include "state/PhotoSceneUIManager.h"
#include "state/PictureLoader.h"

namespace grue {
namespace {

using namespace UIWidgets;

// Below the scene loader's overlay.
constexpr int kAlbumSortOrder = 100;

const glm::vec4 kBackground(0.10f, 0.10f, 0.14f, 1.0f);
const glm::vec4 kCellPanel(0.95f, 0.93f, 0.88f, 1.0f);
const glm::vec4 kCellText(0.18f, 0.16f, 0.20f, 1.0f);
const glm::vec4 kButton(0.30f, 0.30f, 0.40f, 1.0f);

// A cell is a print: the picture in the screen's proportions with its death written below, in
// letters as large as the home screen's, so that they stay readable on a small window.
constexpr glm::vec2 kCellSize{720.0f, 1720.0f};
constexpr glm::vec2 kPictureSize{520.0f, 1127.0f};
constexpr float kPictureTop = 30.0f;
constexpr float kCaptionSize = 60.0f;
constexpr float kDetailSize = 54.0f;
constexpr float kDetailLine = 76.0f;
constexpr float kCellSpacing = 800.0f;

// The point `fromTop` canvas units below the cell's top edge, on its middle line.
glm::vec2 CellPoint(float fromTop) {
    return {0.5f, 1.0f - fromTop / kCellSize.y};
}

// A widget centred on the anchor point.
SceneObject* AddCentred(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 size) {
    return AddWidget(parent, std::move(name), anchor, glm::vec2(0.0f), size, glm::vec2(0.5f));
}

// A text that breaks into lines within its rectangle and follows the selected language.
Text* AddWrappedLocalizedText(SceneObject& parent, std::string name, glm::vec2 anchor, glm::vec2 size,
                              float fontSize, const std::string& code) {
    Text* text = AddLocalizedText(*AddCentred(parent, std::move(name), anchor, size), code, fontSize,
                                  UIPalette::kWhite);
    text->wrap = true;
    return text;
}

Ref<Text> AddCellText(SceneObject& cell, const char* name, float fromTop, float height, float fontSize) {
    Text* text = AddText(*AddCentred(cell, name, CellPoint(fromTop), {kCellSize.x - 60.0f, height}), fontSize,
                         kCellText);
    text->wrap = true;
    return text;
}

std::shared_ptr<SceneObject> MakePhotoCell() {
    auto cell = SceneObject::Create("PhotoCell");
    cell->AddComponent<UIRect>()->sizeDelta = kCellSize;  // centred in the album
    cell->AddComponent<Picture>()->color = kCellPanel;
    auto* item = cell->AddComponent<PhotoCell>();
    SceneObject* picture =
        AddCentred(*cell, "Picture", CellPoint(kPictureTop + kPictureSize.y * 0.5f), kPictureSize);
    item->picture = picture->AddComponent<RawPicture>();
    item->picture->color = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);  // until the picture has loaded
    // Two lines for the death's message, then one each for its date, count and cause.
    float below = kPictureTop + kPictureSize.y + 20.0f;
    float message = 2.4f * kCaptionSize;
    item->description = AddCellText(*cell, "Description", below + message * 0.5f, message, kCaptionSize);
    float details = below + message + 20.0f + kDetailLine * 0.5f;
    item->date = AddCellText(*cell, "Date", details, kDetailLine, kDetailSize);
    item->deathCount = AddCellText(*cell, "DeathCount", details + kDetailLine, kDetailLine, kDetailSize);
    item->causeOfDeath =
        AddCellText(*cell, "CauseOfDeath", details + 2.0f * kDetailLine, kDetailLine, kDetailSize);
    return cell;
}

void AddBackButton(SceneObject& screen) {
    SceneObject* back =
        AddWidget(screen, "BackButton", glm::vec2(0.0f), {240.0f, 130.0f}, {360.0f, 140.0f}, glm::vec2(0.5f));
    back->AddComponent<Picture>()->color = kButton;
    auto* button = back->AddComponent<Button>();
    auto* common = back->AddComponent<CommonButton>();
    common->sceneName = kPlayScene;
    common->playStatus = PlayStatus::Home;
    common->pushSE = GameSounds().uiPress;
    button->onClick.AddListener(common, &CommonButton::OnClick);
    AddWrappedLocalizedText(*back, "Label", glm::vec2(0.5f), {340.0f, 120.0f}, 48.0f, "btn_back");
}

// Over everything else of the album; a tap anywhere closes it.
Ref<RawPicture> AddFullScreenImage(SceneObject& screen) {
    SceneObject* object = AddFill(screen, "FullScreenImage");
    auto* picture = object->AddComponent<RawPicture>();
    auto* button = object->AddComponent<Button>();
    button->onClick.AddListener(object->AddComponent<FullScreenImage>(), &FullScreenImage::OnClick);
    object->SetActive(false);
    return picture;
}

void AddAlbum(Scene& scene) {
    auto screen = MakeCanvas("PhotoScreen", kAlbumSortOrder);
    AddFill(*screen, "Background")->AddComponent<Picture>()->color = kBackground;
    AddWrappedLocalizedText(*screen, "Title", {0.5f, 0.955f}, {900.0f, 120.0f}, 72.0f, "photo_title");

    SceneObject* list =
        AddSpan(*screen, "ScrollPhoto", {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 20.0f}, {0.0f, kCellSize.y});
    auto* carousel = list->AddComponent<Carousel>();
    carousel->cellTemplate = MakePhotoCell();
    carousel->cellSpacing = kCellSpacing;
    Text* empty = AddWrappedLocalizedText(*screen, "EmptyNotice", glm::vec2(0.5f), {900.0f, 300.0f}, 48.0f,
                                          "photo_empty");

    AddBackButton(*screen);

    auto* album = screen->AddComponent<PhotoSceneUIManager>();
    album->scrollPhoto = carousel;
    album->fullScreenImage = AddFullScreenImage(*screen);
    album->pictureLoader = screen->AddComponent<PictureLoader>();
    album->emptyNotice = empty->gameObject();
    album->localizedText = LocalizationUtil::GetLocalizationString;
    scene.AddRoot(screen);
}

}  // namespace

void RegisterPhotoScene(SceneManager& scenes) {
    scenes.Register(kPhotoScene, ScreenSceneRecipe(AddAlbum));
}

}  // namespace grue
