#include "content/scenes/GachaPlaceholderScene.h"

#include "content/scenes/LoaderCanvas.h"
#include "content/ui/UIPalette.h"
#include "content/ui/UIWidgets.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "scenes/SceneLoadUtil.h"
#include "scenes/SceneNames.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// How long the new Grue is announced before the way home.
constexpr float kShowSec = 2.0f;
// Below the scene loader's overlay.
constexpr int kScreenSortOrder = 100;
constexpr glm::vec2 kButtonSize{640.0f, 170.0f};

// The draw: a player without a Grue gets the one already worn, and every draw goes home. The
// press counts only once the game takes touches (on a first launch, once the title has gone).
class FirstGrueGift : public Cloneable<FirstGrueGift> {
public:
    Ref<SceneObject> announcement;

    void Draw() {
        if (drawn_ || !PlayerStatus::playable) return;
        drawn_ = true;
        if (PlayerStatus::playerSkins.empty()) {
            PlayerStatus::playerSkins.push_back(SkinData{PlayerStatus::currentSkin, {}, 0});
            PlayerStatus::Save();
            if (SceneObject* shown = announcement.get()) shown->SetActive(true);
        }
        StartCoroutine(ReturnHome());
    }

private:
    Routine ReturnHome() {
        co_await Wait::Seconds(kShowSec);
        SceneLoadUtil::LoadScene(kPlayScene, SceneLoad::LoadType::Normal, PlayStatus::Home);
    }

    bool drawn_ = false;
};

void AddGachaScreen(Scene& scene) {
    using namespace UIWidgets;
    auto screen = MakeCanvas("GachaScreen", kScreenSortOrder);
    auto* gift = screen->AddComponent<FirstGrueGift>();
    AddPicture(*AddFill(*screen, "Background"), Sprite{}, UIPalette::kNight, true);
    SceneObject* title = AddWidget(*screen, "Title", {0.5f, 0.8f}, {0.0f, 0.0f}, {900.0f, 120.0f});
    AddLocalizedText(*title, "gacha_title", 72.0f, UIPalette::kSun);
    Button* draw = AddLabelledButton(*screen, "DrawButton", {0.5f, 0.35f}, {0.0f, 0.0f}, kButtonSize,
                                     UIPalette::kSunButton, "gacha_tap", 64.0f);
    draw->onClick.AddListener(gift, &FirstGrueGift::Draw);
    SceneObject* announcement = AddWidget(*screen, "NewGrue", {0.5f, 0.55f}, {0.0f, 0.0f}, {900.0f, 120.0f});
    AddLocalizedText(*announcement, "gacha_new", 64.0f, UIPalette::kCream);
    announcement->SetActive(false);
    gift->announcement = announcement;
    scene.AddRoot(screen);
}

}  // namespace

void RegisterGachaPlaceholderScene(SceneManager& scenes) {
    scenes.Register(kGachaScene, ScreenSceneRecipe(AddGachaScreen));
}

}  // namespace grue
