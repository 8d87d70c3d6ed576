#include "content/scenes/StartScene.h"

#include "content/Settings.h"
#include "content/scenes/GameSystems.h"
#include "content/ui/UIPalette.h"
#include "content/ui/UIWidgets.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"
#include "scenes/LoginBonus.h"
#include "scenes/StartScript.h"

namespace grue {
namespace {

constexpr float kFakeCountUpIntervalSec = 0.3f;
constexpr int kLoginBonusIntervalHours = 24;
constexpr const char* kLoadingTip = "loading_tip_2";
void AddLoadingScreen(Scene& scene) {
    auto screen = UIWidgets::MakeCanvas("StartScript", kStartScreenSortOrder);
    // Nothing beneath can be touched while the game is starting.
    UIWidgets::AddPicture(*UIWidgets::AddFill(*screen, "Background"), Sprite{}, UIPalette::kNight, true);
    auto* start = screen->AddComponent<StartScript>();
    start->fakeCountUpIntervalTime = kFakeCountUpIntervalSec;

    SceneObject* percent =
        UIWidgets::AddWidget(*screen, "LoadingText", {0.5f, 0.45f}, {0.0f, 0.0f}, {800.0f, 80.0f});
    auto* text = percent->AddComponent<Text>();
    text->fontSize = 56.0f;
    text->color = UIPalette::kCream;
    start->text = text;

    SceneObject* tip = UIWidgets::AddWidget(*screen, "Tip", {0.5f, 0.15f}, {0.0f, 0.0f}, {960.0f, 120.0f});
    UIWidgets::AddLocalizedText(*tip, kLoadingTip, 40.0f, UIPalette::kLilac);
    scene.AddRoot(screen);
}

}  // namespace

void RegisterStartScene(SceneManager& scenes) {
    SceneRecipe recipe;
    // The status store comes first: it applies the saved language before the tip is shown.
    recipe.steps.push_back(AddStartSystems);
    recipe.steps.push_back(AddLoadingScreen);
    scenes.Register(kStartScene, std::move(recipe));
}

void AddLoginBonusCheck(Scene& scene) {
    auto object = SceneObject::Create("LoginBonus");
    auto* check = object->AddComponent<LoginBonus>();
    check->intervalHours = kLoginBonusIntervalHours;
    // Read when the scene is built, after the command line has had its say.
    check->timeServerUrl = Settings().timeServerUrl;
    check->holdsFrames = Settings().loginCheckHoldsFrames;
    check->earliestNetworkTime = Settings().earliestNetworkTime;
    scene.AddRoot(object);
}

}  // namespace grue
