#include "content/scenes/GachaPlaceholderScene.h"

#include "content/scenes/GameSystems.h"
#include "content/scenes/LoaderCanvas.h"
#include "content/ui/UIPalette.h"
#include "content/ui/UIWidgets.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/routine/Routine.h"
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

// Gives the first Grue, the one the player already wears, and goes home.
class FirstGrueGift : public Cloneable<FirstGrueGift> {
public:
    void Start() override {
        if (PlayerStatus::playerSkins.empty()) {
            PlayerStatus::playerSkins.push_back(SkinData{PlayerStatus::currentSkin, {}, 0});
            PlayerStatus::Save();
        }
        StartCoroutine(ReturnHome());
    }

private:
    Routine ReturnHome() {
        co_await Wait::Seconds(kShowSec);
        SceneLoadUtil::LoadScene(kPlayScene, SceneLoad::LoadType::Normal, PlayStatus::Home);
    }
};

// Stands in for the title sequence's first-launch branch until the play screen has it.
class FirstLaunchGachaRoute : public Cloneable<FirstLaunchGachaRoute> {
public:
    void Start() override {
        if (!PlayerStatus::playerSkins.empty()) return;
        SceneManager& scenes = Engine::Current().scenes();
        if (scenes.activeSceneName() == kGachaScene) return;
        PlayerStatus::playStatus = PlayStatus::Gacha;
        scenes.LoadScene(kGachaScene);
    }
};

void AddGachaScreen(Scene& scene) {
    auto screen = UIWidgets::MakeCanvas("GachaScreen", kScreenSortOrder);
    screen->AddComponent<FirstGrueGift>();
    UIWidgets::AddPicture(*UIWidgets::AddFill(*screen, "Background"), Sprite{}, UIPalette::kNight);
    SceneObject* title = UIWidgets::AddWidget(*screen, "Title", {0.5f, 0.8f}, {0.0f, 0.0f}, {900.0f, 120.0f});
    UIWidgets::AddLocalizedText(*title, "gacha_title", 72.0f, UIPalette::kSun);
    SceneObject* gift =
        UIWidgets::AddWidget(*screen, "NewGrue", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 120.0f});
    UIWidgets::AddLocalizedText(*gift, "gacha_new", 64.0f, UIPalette::kCream);
    scene.AddRoot(screen);
}

}  // namespace

void RegisterGachaPlaceholderScene(SceneManager& scenes) {
    scenes.Register(kGachaScene, ScreenSceneRecipe(AddGachaScreen));
}

void AddFirstLaunchGachaRoute(Scene& scene) {
    auto route = SceneObject::Create("FirstLaunchGachaRoute");
    route->AddComponent<FirstLaunchGachaRoute>();
    scene.AddRoot(route);
}

}  // namespace grue
