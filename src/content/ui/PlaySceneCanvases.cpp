#include "content/ui/PlaySceneCanvases.h"

#include "content/ui/DebugCanvas.h"
#include "content/ui/HomeCanvas.h"
#include "content/ui/LocalizedPictures.h"
#include "content/ui/OptionsCanvas.h"
#include "content/ui/PlayHud.h"
#include "content/ui/SaveProblemNotice.h"
#include "content/ui/TitleCanvas.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "player/PlaySceneUIManager.h"
#include "player/Player.h"

namespace grue {
namespace {

// The title: the emblem holds a moment and fades, the logo comes up, holds, and the title
// fades over the home screen.
void ConfigureTitle(PlaySceneUIManager& manager) {
    manager.companyLogoFadeOutTime = 1.0f;
    manager.companyLogoFadeOutSpeed = 2.0f;
    manager.gameLogoFadeInTime = 0.2f;
    manager.gameLogoFadeInSpeed = 2.0f;
    manager.gameLogoFadeOutTime = 1.0f;
    manager.gameLogoFadeOutSpeed = 2.0f;
}

// After a death the body's animation plays out before the menu comes; the menu comes quickly,
// as a player wants the next run.
void ConfigureDeathMenu(PlaySceneUIManager& manager) {
    manager.deathCanvasFadeInTime = 0.8f;
    manager.deathMenuFadeDuration = 0.4f;
    manager.crossFadeSec = 1.0f;
}

void ConfigureGrueMessage(PlaySceneUIManager& manager) {
    manager.minOffsetX = -60.0f;
    manager.maxOffsetX = 60.0f;
    manager.minOffsetY = -30.0f;
    manager.maxOffsetY = 30.0f;
}

Player* FindPlayer(Scene& scene) {
    for (const auto& root : scene.roots()) {
        if (auto* player = root->GetComponent<Player>()) return player;
    }
    return nullptr;
}

}  // namespace

void AddPlaySceneCanvases(Scene& scene) {
    RegisterLocalizedPictures();
    auto managerObject = SceneObject::Create("PlaySceneUIManager");
    auto* manager = managerObject->AddComponent<PlaySceneUIManager>();
    ConfigureTitle(*manager);
    ConfigureDeathMenu(*manager);
    ConfigureGrueMessage(*manager);
    manager->player = FindPlayer(scene);
    scene.AddRoot(BuildHomeCanvas(*manager));
    scene.AddRoot(BuildPlayHud(*manager));
    scene.AddRoot(BuildOptionsCanvas(*manager));
    scene.AddRoot(BuildTitleCanvas(*manager));
    scene.AddRoot(BuildSaveProblemNotice());
    scene.AddRoot(BuildDebugCanvas(*manager));
    scene.AddRoot(managerObject);
}

}  // namespace grue
