/*
 * Builds the skin gallery from two halves: a 3D pond with rows of Grues, a gliding camera and
 * lights, and over it a canvas with tabs, the chosen Grue's name and figures, a padlock and a
 * carousel. The functions here lay out and wire the objects; the running behaviour belongs to the
 * components they attach. SkinSceneUIManager is the hub of the canvas, as AddScreen hands it the
 * texts, the lock overlay and the carousel template, while SkinGenerator receives the spacing, the
 * float and the texture for locked Grues.
 */
#include "content/scenes/SkinScene.h"

#include "content/audio/GameSounds.h"
#include "content/scenes/GalleryFloat.h"
#include "content/scenes/LoaderCanvas.h"
#include "content/ui/ShapePainting.h"
#include "content/ui/UISprites.h"
#include "content/ui/UIWidgets.h"
#include "gacha/SkinCamera.h"
#include "gacha/SkinCell.h"
#include "gacha/SkinGenerator.h"
#include "gacha/SkinSceneUIManager.h"
#include "gacha/SkinTypeButton.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AmbientLight.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/ui/UIRect.h"
#include "scenes/CommonButton.h"
#include "scenes/SceneNames.h"

namespace grue {
namespace {

using namespace UIWidgets;

// Below the scene loader's overlay.
constexpr int kGallerySortOrder = 100;

// The rows: Grues two and a half units apart, rows far enough apart that the camera, looking
// down at its Grue, sees neither the row in front of it nor the ones behind.
constexpr float kGrueSpacing = 2.5f;
constexpr float kRowSpacing = 16.0f;
constexpr float kGrueHeight = 0.5f;
// A little turned towards the carousel's next Grue.
constexpr float kGrueTurn = -15.0f;
constexpr float kCameraSmoothness = 0.12f;
const glm::vec3 kCameraOffset{0.0f, 3.6f, 5.0f};
constexpr float kCameraPitch = 30.0f;
// Far enough for the pond to reach the top of the screen, near enough to leave the rows behind
// out of the picture and out of the sun's shadow map, which covers only what the camera sees.
constexpr float kCameraFar = 18.0f;
const glm::vec4 kSky{0.16f, 0.11f, 0.26f, 1.0f};
const glm::vec4 kPond{0.2f, 0.36f, 0.55f, 1.0f};
// A locked Grue's colours all go to this deep violet.
constexpr glm::u8vec4 kShadow{38, 30, 58, 255};

constexpr float kEdge = 50.0f;
constexpr float kTopEdge = 90.0f;
constexpr glm::vec2 kTabSize{300.0f, 130.0f};
constexpr float kTabGap = 30.0f;
constexpr float kTabText = 52.0f;
constexpr float kNameSize = 84.0f;
constexpr float kStatText = 52.0f;
constexpr glm::vec2 kCellSize{300.0f, 170.0f};
// Cards are 300 wide, so this leaves a gap of 40 between neighbours.
constexpr float kCellSpacing = 340.0f;
constexpr float kLockFadeInSec = 0.4f;
constexpr glm::vec2 kLockSize{200.0f, 240.0f};

// The carousel's cells: a card with the Grue's name, dimmed under a question mark while locked.
std::shared_ptr<SceneObject> MakeSkinCell() {
    auto cell = SceneObject::Create("SkinCell");
    cell->AddComponent<UIRect>()->sizeDelta = kCellSize;
    AddPicture(*cell, UISprites::PanelSprite(UIPalette::kLilac, kCellSize, 36.0f), UIPalette::kWhite, true);
    auto* face = cell->AddComponent<SkinCell>();
    SceneObject* label = AddFill(*cell, "Name", 16.0f);
    face->label = AddText(*label, 40.0f, UIPalette::kInk);
    face->label->wrap = true;
    // Added after the name so that it lies over it; the cell keeps it as lockMark, apart from the
    // label, so the two can be handled separately.
    SceneObject* lock = AddFill(*cell, "Lock");
    AddPicture(*lock, UISprites::PanelSprite(UIPalette::kDim, kCellSize, 36.0f));
    AddText(*lock, 90.0f, UIPalette::kCream)->SetText(SkinSceneUIManager::kUnknown);
    face->lockMark = lock;
    return cell;
}

// The carousel stays outside the scene: AddScreen gives it to the manager as a template, and it
// carries its own cell template along.
std::shared_ptr<SceneObject> MakeSkinCarousel() {
    auto root = SceneObject::Create("ScrollSkin");
    auto* rect = root->AddComponent<UIRect>();
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 0.0f};
    rect->pivot = {0.5f, 0.0f};
    rect->anchoredPosition = {0.0f, 250.0f};
    // The anchors span the parent's width, so the zero adds nothing to it. The height is 170 + 40
    // = 210, and with the pivot at the bottom edge the strip reaches from 250 to 460 units above
    // the screen's bottom.
    rect->sizeDelta = {0.0f, kCellSize.y + 40.0f};
    auto* carousel = root->AddComponent<Carousel>();
    carousel->cellTemplate = MakeSkinCell();
    carousel->cellSpacing = kCellSpacing;
    return root;
}

// A padlock: a gold body under a grey shackle.
Sprite LockSprite() {
    // Image rows count downwards here, so the shackle at 10 is above the body at 110.
    Image image(static_cast<int>(kLockSize.x), static_cast<int>(kLockSize.y), {0, 0, 0, 0});
    const glm::vec4 shackle{0.78f, 0.78f, 0.84f, 1.0f};
    FillRoundedRect(image, {40.0f, 10.0f}, {160.0f, 40.0f}, 15.0f, shackle);
    FillRoundedRect(image, {40.0f, 10.0f}, {70.0f, 130.0f}, 15.0f, shackle);
    FillRoundedRect(image, {130.0f, 10.0f}, {160.0f, 130.0f}, 15.0f, shackle);
    // Painted after the shackle, whose legs run down to 130, so the body covers their last 20 rows
    // and the two join without a gap. The keyhole follows for the same reason.
    FillRoundedRect(image, {10.0f, 110.0f}, {190.0f, 235.0f}, 28.0f, UIPalette::kSun);
    FillCircle(image, {100.0f, 160.0f}, 18.0f, UIPalette::kInk);
    FillRoundedRect(image, {92.0f, 160.0f}, {108.0f, 205.0f}, 6.0f, UIPalette::kInk);
    return UISprites::MakeSprite("ui/gallery/lock", std::move(image));
}

// Makes the same text twice, the dark copy first and six units right and down, so that the light
// one lies on top. The two are independent, so whoever changes the text must set both; the shadow
// is handed back through the last parameter for that.
Text* AddShadowedText(SceneObject& parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size, float fontSize, Ref<Text>& shadow) {
    SceneObject* under =
        AddWidget(parent, std::string(name) + "Shadow", anchor, position + glm::vec2(6.0f, -6.0f), size);
    shadow = AddText(*under, fontSize, UIPalette::kInk);
    return AddText(*AddWidget(parent, name, anchor, position, size), fontSize, UIPalette::kCream);
}

void AddTabs(SceneObject& screen) {
    struct Tab {
        GrueType type;
        const char* name;
        const char* code;
    };
    const Tab tabs[] = {{GrueType::Normal, "NormalTab", "skin_tab_normal"},
                        {GrueType::Season, "SeasonTab", "skin_tab_season"},
                        {GrueType::Special, "SpecialTab", "skin_tab_special"}};
    for (int i = 0; i < 3; ++i) {
        // Counting from the middle tab centres the row: with a step of 300 + 30 the tabs sit at
        // -330, 0 and 330.
        glm::vec2 position{(static_cast<float>(i) - 1.0f) * (kTabSize.x + kTabGap), -kTopEdge};
        Button* button = AddLabelledButton(screen, tabs[i].name, {0.5f, 1.0f}, position, kTabSize,
                                           UIPalette::kChoiceButton, tabs[i].code, kTabText);
        auto* tab = button->gameObject()->AddComponent<SkinTypeButton>();
        tab->type = tabs[i].type;
        // Both looks are made at the tab's own size, so swapping them on selection does not change
        // its outline.
        tab->normalImage = UISprites::ButtonSprite(UIPalette::kChoiceButton, kTabSize);
        tab->selectedImage = UISprites::ButtonSprite(UIPalette::kChosenButton, kTabSize);
        button->onClick.AddListener(tab, &SkinTypeButton::OnClick);
    }
}

// A label and its value on one line, the label from the string table.
Ref<Text> AddStat(SceneObject& screen, const char* name, const char* code, float fromBottom) {
    // The row is 900 wide and split at 0.6, which gives the label 540 units and the value 360. The
    // value starts out empty and is returned for the manager to fill.
    SceneObject* row = AddWidget(screen, name, {0.5f, 0.0f}, {0.0f, fromBottom}, {900.0f, 80.0f});
    AddLocalizedText(*AddSpan(*row, "Label", {0.0f, 0.0f}, {0.6f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}), code,
                     kStatText, UIPalette::kLilac, TextAnchor::MiddleLeft);
    SceneObject* value = AddSpan(*row, "Value", {0.6f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    return AddText(*value, kStatText, UIPalette::kCream, TextAnchor::MiddleRight);
}

void AddBackButton(SceneObject& screen) {
    Button* back = AddLabelledButton(screen, "BackButton", {0.5f, 0.0f}, {0.0f, 70.0f}, {420.0f, 140.0f},
                                     UIPalette::kGrapeButton, "btn_back", 56.0f);
    auto* common = back->gameObject()->AddComponent<CommonButton>();
    // The button leads to the play scene, and the Home status asks for its home screen rather than
    // a run.
    common->sceneName = kPlayScene;
    common->playStatus = PlayStatus::Home;
    common->pushSE = GameSounds().uiPress;
    back->onClick.AddListener(common, &CommonButton::OnClick);
}

void AddScreen(Scene& scene) {
    auto screen = MakeCanvas("SkinScreen", kGallerySortOrder);
    auto* manager = screen->AddComponent<SkinSceneUIManager>();
    AddTabs(*screen);
    // The manager's shadow field is filled by reference in the same call that returns the name
    // text.
    manager->nameText = AddShadowedText(*screen, "Name", {0.5f, 1.0f}, {0.0f, -290.0f}, {1000.0f, 120.0f},
                                        kNameSize, manager->nameTextShadow);
    SceneObject* count = AddWidget(*screen, "Number", {1.0f, 1.0f}, {-kEdge, -400.0f}, {300.0f, 70.0f});
    manager->numberText = AddText(*count, kStatText, UIPalette::kLilac, TextAnchor::MiddleRight);

    SceneObject* lock = AddWidget(*screen, "Locked", {0.5f, 0.68f}, {0.0f, 0.0f}, {600.0f, 400.0f});
    // Zero alpha matters besides the inactive state set below: once the object is switched on, it
    // must not show at full strength before its fade begins.
    lock->AddComponent<TransparencyGroup>()->alpha = 0.0f;
    AddPicture(*AddWidget(*lock, "Padlock", {0.5f, 1.0f}, {0.0f, 0.0f}, kLockSize), LockSprite());
    SceneObject* progress = AddWidget(*lock, "Progress", {0.5f, 0.0f}, {0.0f, 20.0f}, {600.0f, 100.0f});
    manager->lockedProgressText = AddText(*progress, 84.0f, UIPalette::kSun);
    manager->lockedProgressText->outlineWidth = 6.0f;
    manager->lockedProgressText->outlineColor = UIPalette::kInk;
    lock->SetActive(false);
    manager->lockedImage = lock;
    manager->lockedImageFadeInTime = kLockFadeInSec;

    manager->deathCountText = AddStat(*screen, "DeathCount", "skin_death_count", 560.0f);
    manager->maxDistanceText = AddStat(*screen, "MaxDistance", "skin_max_distance", 480.0f);
    manager->scrollViewTemplate = MakeSkinCarousel();
    AddBackButton(*screen);
    scene.AddRoot(screen);
}

void AddPond(Scene& scene) {
    auto rows = SceneObject::Create("SkinGenerator");
    auto* generator = rows->AddComponent<SkinGenerator>();
    generator->generateDistance = kGrueSpacing;
    generator->generateHeight = kGrueHeight;
    generator->generateRotateY = kGrueTurn;
    generator->generateGrueTypeDistance = kRowSpacing;
    // A single pixel is enough, because any texture coordinate then reads the same colour,
    // whatever the Grue's mesh looks like.
    generator->shadowTexture = std::make_shared<Texture>(std::make_shared<const Image>(Image(1, 1, kShadow)));
    generator->floatObj = MakeGalleryFloat();
    auto holder = SceneObject::Create("Floats");
    // The floats get a root of their own, added to the scene below, which keeps it alive after
    // this function's pointer is gone.
    generator->floatHolder = holder.get();
    scene.AddRoot(rows);
    scene.AddRoot(holder);

    auto water = SceneObject::Create("Pond");
    // The plane is wide because the rows are long: even all 56 Grues in one row would take 55 *
    // 2.5 = 137.5 units, less than its 400.
    water->AddComponent<MeshRenderer>(MeshShapes::Plane({400.0f, 160.0f}, kPond), Material());
    water->localPosition = glm::vec3(150.0f, -0.1f, -40.0f);
    scene.AddRoot(water);

    auto camera = SceneObject::Create("Main Camera");
    camera->tag = Camera::kMainCameraTag;
    auto* view = camera->AddComponent<Camera>();
    view->backgroundColor = kSky;
    // The row behind is 5 + 16 = 21 units from the camera along the ground and 3.6 below it. At a
    // pitch of 30 degrees its depth is about 21 * 0.87 + 3.6 * 0.5 = 20, beyond the 18 of the far
    // plane, while the Grue in view is at about 6. Changing the offset, pitch or row spacing means
    // checking this again.
    view->farClipPlane = kCameraFar;
    // The offset puts the camera on the positive z side of its Grue, so it is turned by 180
    // degrees to look back at it.
    camera->SetEulerAngles({kCameraPitch, 180.0f, 0.0f});
    auto* glide = camera->AddComponent<SkinCamera>();
    glide->smoothness = kCameraSmoothness;
    glide->positionOffset = kCameraOffset;
    scene.AddRoot(camera);

    auto sun = SceneObject::Create("Sun");
    sun->SetEulerAngles({45.0f, 150.0f, 0.0f});
    sun->AddComponent<Light>()->shadows = true;
    scene.AddRoot(sun);
    auto* ambient = sun->AddComponent<AmbientLight>();
    ambient->skyColor = {0.6f, 0.58f, 0.75f};
}

// ScreenSceneRecipe takes one function for the whole screen, so the pond and the canvas are joined
// here.
void AddGallery(Scene& scene) {
    AddPond(scene);
    AddScreen(scene);
}

}  // namespace

void RegisterSkinScene(SceneManager& scenes) {
    // This stores the recipe; AddGallery runs as its last step, after the game systems and the
    // loader.
    scenes.Register(kSkinScene, ScreenSceneRecipe(AddGallery));
}

}  // namespace grue
