#include "content/scenes/GameSystems.h"

#include "content/scenes/ScreenShotObject.h"
#include "content/visuals/RenderPipelines.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "services/AchievementManager.h"
#include "services/AdsManager.h"
#include "services/GameServices.h"
#include "services/ScoreManager.h"
#include "state/PlayerProfile.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"

namespace grue {

namespace {

// One object per surviving manager: a duplicate destroys its own object, never a neighbour.
void AddManagers(Scene& scene, bool withSkins) {
    if (withSkins) {
        auto catalogue = SceneObject::Create("PlayerSkinTemplates");
        catalogue->AddComponent<PlayerSkinTemplates>();
        scene.AddRoot(catalogue);
    }
    auto profile = SceneObject::Create("PlayerProfile");
    profile->AddComponent<PlayerProfile>();
    scene.AddRoot(profile);
    auto achievements = SceneObject::Create("AchievementManager");
    achievements->AddComponent<AchievementManager>();
    scene.AddRoot(achievements);
    auto ads = SceneObject::Create("AdsManager");
    ads->AddComponent<AdsManager>();
    scene.AddRoot(ads);
    scene.AddRoot(MakeScreenShot());
    auto scores = SceneObject::Create("ScoreManager");
    scores->AddComponent<ScoreManager>();
    scene.AddRoot(scores);
    auto services = SceneObject::Create("GameServices");
    services->AddComponent<GameServices>();
    scene.AddRoot(services);
    auto status = SceneObject::Create("PlayerStatus");
    status->AddComponent<PlayerStatus>();
    scene.AddRoot(status);
    scene.AddRoot(MakePipelineSwitcher());
}

}  // namespace

void AddGameSystems(Scene& scene) {
    AddManagers(scene, true);
}

void AddStartSystems(Scene& scene) {
    AddManagers(scene, false);
}

}  // namespace grue
