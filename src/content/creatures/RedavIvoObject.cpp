#include "content/creatures/RedavIvoObject.h"

#include "content/audio/RedavIvoSounds.h"
#include "content/ui/UIWidgets.h"
#include "content/visuals/GlitchOverlay.h"
#include "content/visuals/RedavIvoModel.h"
#include "creatures/RedavIvoManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/ui/TransparencyGroup.h"
#include "player/Player.h"

namespace grue {
namespace {

using namespace UIWidgets;

// Twelve seconds without a new best: six quiet, the warning in and out, then four more.
constexpr float kTextShowSec = 6.0f;
constexpr float kTextFadeInSec = 0.5f;
constexpr float kTextFadeOutSec = 1.5f;
constexpr float kOutOfControlSec = 4.0f;
constexpr float kSpawnSec = 0.5f;

// Over the play screen, under the options and the title.
constexpr int kWarningSortOrder = 11;
constexpr float kWarningSize = 72.0f;
const glm::vec4 kWarningColour{0.95f, 0.2f, 0.25f, 1.0f};

// The RedavIvo camera looks down at the spot where the RedavIvo ends, 0.36 ahead and 0.211
// below it, and sees wide, so the face fills the screen.
const glm::vec3 kRedavIvoCameraAngles{30.0f, 90.0f, 0.0f};
constexpr float kRedavIvoCameraFieldOfView = 90.0f;
constexpr float kRedavIvoCameraNear = 0.05f;

Camera* AddRedavIvoCamera(SceneObject& rig) {
    int layer = LayerMask::GetMask({"RedavIvo"});
    if (SceneObject* main = rig.Find("Main Camera")) {
        if (auto* camera = main->GetComponent<Camera>()) camera->cullingMask &= ~layer;
    }
    auto object = SceneObject::Create("RedavIvoCamera");
    auto* camera = object->AddComponent<Camera>();
    camera->cullingMask = layer;
    camera->clearFlags = Camera::ClearFlags::Depth;
    camera->depth = 1.0f;
    camera->fieldOfView = kRedavIvoCameraFieldOfView;
    camera->nearClipPlane = kRedavIvoCameraNear;
    object->SetParent(&rig, false);
    object->SetLocalEulerAngles(kRedavIvoCameraAngles);
    return camera;
}

std::shared_ptr<SceneObject> MakeWarningCanvas(RedavIvoManager& manager) {
    auto root = MakeCanvas("RedavIvoWarningCanvas", kWarningSortOrder);
    SceneObject* panel = AddWidget(*root, "Warning", {0.5f, 0.62f}, {0.0f, 0.0f}, {960.0f, 300.0f});
    auto* group = panel->AddComponent<TransparencyGroup>();
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    Text* text = AddLocalizedText(*panel, "play_redavivo_warning", kWarningSize, kWarningColour);
    text->wrap = true;
    manager.textCanvas = group;
    return root;
}

}  // namespace

void AddRedavIvo(Scene& scene) {
    auto object = SceneObject::Create("RedavIvoManager");
    auto* manager = object->AddComponent<RedavIvoManager>();
    manager->RedavIvo = MakeRedavIvoModel();
    manager->textShowSec = kTextShowSec;
    manager->textFadeInSec = kTextFadeInSec;
    manager->textFadeOutSec = kTextFadeOutSec;
    manager->outOfControlSec = kOutOfControlSec;
    manager->spawnSec = kSpawnSec;
    manager->messageSE = redavivo_sounds::Message();
    manager->glitchSE = redavivo_sounds::Glitch();
    manager->crushSE = redavivo_sounds::Crush();
    if (SceneObject* player = scene.FindRoot("Player")) manager->player = Ref<Player>(player->GetComponent<Player>());
    if (SceneObject* rig = scene.FindRoot("CameraRig")) manager->redavivoCamera = AddRedavIvoCamera(*rig);
    scene.AddRoot(MakeWarningCanvas(*manager));
    scene.AddRoot(object);
    // The glitch picture survives scene loads; a reloaded scene's copy goes away by itself.
    scene.AddRoot(MakeGlitchOverlay());
}

}  // namespace grue
