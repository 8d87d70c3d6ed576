/*
 * Builds the scene in which the run is played, as an ordered list of steps that fill the scene
 * they are given. The steps here share nothing but that scene: AddCharacter adds the root named
 * Player, and AddStrip and AddView look it up by that name to point the generator and the camera
 * rig at it. The order of the list is therefore part of the wiring, and a step moved ahead of the
 * one it depends on would not find its objects.
 */
#include "content/scenes/PlayScene.h"

#include "content/audio/SoundManagerObject.h"
#include "content/creatures/RedavIvoObject.h"
#include "content/creatures/WalkAreaObject.h"
#include "content/death/DeathTables.h"
#include "content/player/PlayerTuning.h"
#include "content/scenes/GameSystems.h"
#include "content/scenes/LoaderCanvas.h"
#include "content/scenes/StartScene.h"
#include "content/terrain/TerrainSettings.h"
#include "content/ui/AchievementScreen.h"
#include "content/ui/LeaderboardScreen.h"
#include "content/ui/PlaySceneCanvases.h"
#include "content/visuals/RenderPipelines.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "bot/AutoPlayer.h"
#include "player/ChargeManager.h"
#include "player/CoinCalculator.h"
#include "player/Player.h"
#include "world/FollowPlayer.h"
#include "world/PerlinNoiseLight.h"
#include "world/TerrainGenerator.h"

namespace grue {
namespace {

// The character's root comes before the strip: the generator's start reads the skin model that
// the character's start creates.
void AddCharacter(Scene& scene) {
    auto root = SceneObject::Create("Player");
    root->tag = "Player";
    auto* player = root->AddComponent<Player>();
    ConfigurePlayer(*player);
    ConfigurePlayerDeath(*player);
    scene.AddRoot(root);
    auto death = MakeDeathTables();
    // The calculator is a component of the death tables' object, so the player can be given it
    // only once those tables are made.
    player->coinCalculator = Ref<CoinCalculator>(death->GetComponent<CoinCalculator>());
    scene.AddRoot(death);

    auto input = SceneObject::Create("ChargeManager");
    auto* charge = input->AddComponent<ChargeManager>();
    ConfigureChargeManager(*charge);
    charge->player = Ref<Player>(root->GetComponent<Player>());
    scene.AddRoot(input);
}

void AddStrip(Scene& scene) {
    auto generator = MakeTerrainGenerator();
    // The lookup goes by root name, so the name given in AddCharacter and this one have to stay
    // the same.
    generator->GetComponent<TerrainGenerator>()->player = Ref<SceneObject>(scene.FindRoot("Player"));
    scene.AddRoot(generator);
}

void AddView(Scene& scene) {
    auto rig = SceneObject::Create("CameraRig");
    auto* follow = rig->AddComponent<FollowPlayer>();
    ConfigureFollowPlayer(*follow);
    // The found root is dereferenced at once, so the character must already be in the scene when
    // this step runs.
    follow->player = Ref<Player>(scene.FindRoot("Player")->GetComponent<Player>());
    auto camera = SceneObject::Create("Main Camera");
    camera->tag = Camera::kMainCameraTag;
    ConfigureFollowCamera(*camera->AddComponent<Camera>());
    // As a child of the rig the camera moves with it and enters the scene with it, which is why
    // the rig alone is added as a root.
    camera->SetParent(rig.get());
    scene.AddRoot(rig);

    auto sun = SceneObject::Create("Sun");
    sun->SetEulerAngles({50.0f, 60.0f, 0.0f});
    auto* light = sun->AddComponent<Light>();
    light->shadows = true;
    ConfigurePerlinNoiseLight(*sun->AddComponent<PerlinNoiseLight>());
    scene.AddRoot(sun);
}

}  // namespace

void RegisterPlayScene(SceneManager& scenes, bool autoplay, bool stall) {
    SceneRecipe recipe;
    recipe.steps.push_back(AddGameSystems);
    recipe.steps.push_back(AddSceneLoader);
    recipe.steps.push_back(AddLoginBonusCheck);
    recipe.steps.push_back(AddCharacter);
    recipe.steps.push_back(AddStrip);
    recipe.steps.push_back(AddView);
    // After the strip, so the manager's start finds the theme's ambience.
    recipe.steps.push_back([](Scene& scene) { scene.AddRoot(BuildSoundManager()); });
    recipe.steps.push_back(AddPlaySceneCanvases);
    // After the character and the camera rig, which it watches and joins.
    recipe.steps.push_back(AddRedavIvo);
    recipe.steps.push_back([](Scene& scene) {
        scene.AddRoot(BuildLeaderboardScreen());
        scene.AddRoot(BuildAchievementScreen());
        scene.AddRoot(BuildAchievementNotice());
        // It takes the theme's volume whenever the strip hands it over, before or after its start.
        scene.AddRoot(MakePostEffectManager());
    });
    // After the strip, so its first build finds the first rows.
    recipe.steps.push_back(AddWalkArea);
    // Without autoplay no step reads stall, so it has no effect by itself. The lambda captures it
    // by value because the step outlives this call.
    if (autoplay) {
        recipe.steps.push_back([stall](Scene& scene) {
            auto bot = SceneObject::Create("AutoPlayer");
            bot->AddComponent<AutoPlayer>()->stall = stall;
            scene.AddRoot(bot);
        });
    }
    scenes.Register(kPlaySceneName, std::move(recipe));
}

}  // namespace grue
