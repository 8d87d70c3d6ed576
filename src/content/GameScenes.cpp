#include "content/GameScenes.h"

#include "content/skins/SkinCatalogue.h"
#include "content/text/TextTables.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "state/PlayerProfile.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// The managers every scene carries; the surviving ones remove the copies later scenes bring.
void AddGameSystems(Scene& scene) {
    auto systems = SceneObject::Create("GameSystems");
    systems->AddComponent<PlayerSkinTemplates>();
    systems->AddComponent<PlayerProfile>();
    scene.AddRoot(systems);
    auto status = SceneObject::Create("PlayerStatus");
    status->AddComponent<PlayerStatus>();
    scene.AddRoot(status);
}

}  // namespace

void RegisterGameScenes(SceneManager& scenes) {
    RegisterTextTables();
    RegisterSkinTemplates();
    scenes.Register(kStartSceneName, SceneRecipe{{AddGameSystems}});
}

}  // namespace grue
