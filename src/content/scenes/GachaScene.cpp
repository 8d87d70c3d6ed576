/*
 * Builds the gacha stage from code and registers the steps that do so under kGachaScene. The
 * pieces are made in order of need: the cameras look at markers, the gacha holds two of the
 * cameras, Reda holds the gacha, and the timeline player gets its panel once the canvas exists.
 * The timeline itself knows tracks, signals and shots only by name, and the bindings made here tie
 * those names to this scene's objects.
 */
#include "content/scenes/GachaScene.h"

#include "content/audio/GameSounds.h"
#include "content/audio/SoundManagerObject.h"
#include "content/scenes/GachaModels.h"
#include "content/scenes/GachaTimeline.h"
#include "content/scenes/GameSystems.h"
#include "content/scenes/LoaderCanvas.h"
#include "content/ui/GachaCanvas.h"
#include "content/visuals/Shapes.h"
#include "gacha/Gacha.h"
#include "gacha/GachaReda.h"
#include "gacha/GachaSceneUIManager.h"
#include "gacha/TimelinePlayer.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Texture.h"
#include "platform/timeline/SignalReceiver.h"
#include "platform/timeline/TimelineDirector.h"
#include "platform/ui/TapTarget.h"
#include "bot/AutoPlayer.h"
#include "scenes/SceneNames.h"

namespace grue {
namespace {

// --- the draw's settings ---
// The death menu offers the gacha at the same price (PlaySceneUIManager.gachaCost).
constexpr int kGachaCost = 30;
constexpr float kFirstSeasonGrueProb = 0.3f;
constexpr float kAdProb = 0.5f;
constexpr int kAdBonusCoin = 1;
constexpr float kRerivazoProb = 0.1f;
// --- Reda ---
constexpr float kRedaMovingTime = 4.5f;
constexpr float kRedaNearProb = 0.15f;
// His robes turn gold for a special draw.
const glm::u8vec4 kSpecialRobe{255, 214, 90, 255};
// --- the stage ---
// The screen is tall and narrow: the stage runs away from the camera, and Reda winds down it.
const glm::vec3 kSpawnPos{-0.9f, 0.5f, 0.6f};
const glm::vec3 kStageCentre{0.0f, 0.8f, 3.5f};
// Reda is placed on the first point and walks with the whole list. The last point is the same spot
// as kRedaWaitsAt, so move the two together.
const glm::vec3 kRedaPath[] = {{2.0f, 0.0f, 12.0f}, {1.4f, 0.0f, 9.5f}, {-1.3f, 0.0f, 7.8f},
                               {-1.2f, 0.0f, 5.2f}, {0.7f, 0.0f, 3.6f}, {1.0f, 0.0f, 2.0f},
                               {0.9f, 0.0f, 1.4f}};
const glm::vec3 kRedaWaitsAt{0.9f, 0.0f, 1.4f};
const glm::vec3 kRerivazoAt{-2.6f, 0.0f, 12.5f};
// The timeline's briefest shot is the reveal, at 1.3 s, so a blend of this length still fits
// inside it.
constexpr float kShotBlendSec = 1.0f;
const glm::vec4 kBackdrop{0.16f, 0.11f, 0.26f, 1.0f};

// One row makes one virtual camera. The name becomes the object's name and is also what the
// timeline's camera clips use, so take it from the constants in GachaTimeline.h.
struct ShotSetting {
    const char* name;
    int priority;
    glm::vec3 position;
    float fieldOfView;
};
// The wide shot watches Reda's walk; the timeline cuts to the others while it shows the Grue.
constexpr ShotSetting kShots[] = {
    {kWideShot, 10, {0.0f, 5.0f, -8.0f}, 60.0f},
    {kRevealShot, 0, {-0.9f, 5.5f, -2.8f}, 50.0f},
    {kCloseShot3, 0, {-2.0f, 1.7f, -2.6f}, 40.0f},
    {kCloseShot4, 0, {0.5f, 1.1f, -2.3f}, 42.0f},
};

// Makes an empty object that only marks a place. The returned pointer is for wiring up references
// and doesn't own the marker.
SceneObject* AddMarker(Scene& scene, const char* name, glm::vec3 at) {
    auto marker = SceneObject::Create(name);
    marker->localPosition = at;
    return scene.AddRoot(marker);
}

// The collider, when there is one, takes the same size as the visible box, so the two can't drift
// apart.
void AddBox(Scene& scene, const char* name, glm::vec3 at, glm::vec3 size, glm::vec4 colour, bool solid) {
    auto box = MakeBox(name, size, colour);
    box->localPosition = at;
    if (solid) box->AddComponent<BoxCollider>()->size = size;
    scene.AddRoot(box);
}

void AddStageSet(Scene& scene) {
    // The floor's centre lies half its thickness below zero, which puts its top at y = 0, the
    // height of Reda's waypoints. The carpet, 0.02 thick and centred at 0.01, rests on it, and the
    // dais rises to 0.05.
    AddBox(scene, "Stage", {0.0f, -0.25f, 6.0f}, {16.0f, 0.5f, 30.0f}, {0.42f, 0.33f, 0.58f, 1.0f}, true);
    // A carpet marks Reda's way down the stage.
    AddBox(scene, "Carpet", {0.0f, 0.01f, 7.0f}, {1.4f, 0.02f, 14.0f}, {0.7f, 0.2f, 0.35f, 1.0f}, false);
    AddBox(scene, "Dais", {kSpawnPos.x, -0.05f, kSpawnPos.z}, {1.6f, 0.2f, 1.6f}, {1.0f, 0.79f, 0.24f, 1.0f},
           true);
    AddBox(scene, "Curtain", {0.0f, 5.0f, 15.0f}, {20.0f, 12.0f, 0.4f}, {0.55f, 0.14f, 0.3f, 1.0f}, false);
    // Three pillars on each side, at x = -3.2 and 3.2. They are 3 units tall, so a centre at 1.5
    // stands them on the floor.
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {2.0f, 6.0f, 10.0f}) {
            AddBox(scene, "Pillar", {side * 3.2f, 1.5f, z}, {0.6f, 3.0f, 0.6f}, {0.93f, 0.87f, 0.96f, 1.0f},
                   false);
        }
    }
    auto sun = SceneObject::Create("Sun");
    sun->SetEulerAngles({45.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>()->shadows = true;
    scene.AddRoot(sun);
}

// What AddGacha needs from AddCameras. The pointers don't own anything: the components belong to
// their scene objects.
struct Cameras {
    CameraBrain* brain;
    VirtualCamera* close3;
    VirtualCamera* close4;
};

Cameras AddCameras(Scene& scene, SceneObject& stageCentre, SceneObject& spawn) {
    auto main = SceneObject::Create("Main Camera");
    main->tag = Camera::kMainCameraTag;
    main->AddComponent<Camera>()->backgroundColor = kBackdrop;
    auto* brain = main->AddComponent<CameraBrain>();
    brain->blendSec = kShotBlendSec;
    scene.AddRoot(main);
    Cameras cameras{brain, nullptr, nullptr};
    for (const ShotSetting& s : kShots) {
        auto shot = SceneObject::Create(s.name);
        shot->localPosition = s.position;
        auto* camera = shot->AddComponent<VirtualCamera>();
        camera->priority = s.priority;
        camera->fieldOfView = s.fieldOfView;
        // This compares pointers, not characters. It works because kShots takes its names from the
        // same constants; a row with a string literal of its own could fail to match. The
        // close-shot checks below depend on this too, and a missing row would leave their pointers
        // null.
        camera->lookAt = Ref<SceneObject>(s.name == kWideShot ? &stageCentre : &spawn);
        scene.AddRoot(shot);
        if (s.name == kCloseShot3) cameras.close3 = camera;
        if (s.name == kCloseShot4) cameras.close4 = camera;
    }
    return cameras;
}

// Puts the draw, the director, the signal receiver and the timeline player on one object, which is
// why AddGachaStage can reach the player through the gacha.
Gacha* AddGacha(Scene& scene, SceneObject& spawn, const Cameras& cameras) {
    auto root = SceneObject::Create("Gacha");
    auto* gacha = root->AddComponent<Gacha>();
    gacha->gachaCost = kGachaCost;
    gacha->firstSeasonnGrueProb = kFirstSeasonGrueProb;
    gacha->adProb = kAdProb;
    gacha->adBonusCoin = kAdBonusCoin;
    gacha->rerivazoProb = kRerivazoProb;
    gacha->spawnPos = Ref<SceneObject>(&spawn);
    // Handed to the gacha without being added to the scene, unlike the hidden Rerivazo below.
    gacha->grueRidadazuv = MakeGrueRidadazuvModel();
    gacha->virtualCamera3 = Ref<VirtualCamera>(cameras.close3);
    gacha->virtualCamera4 = Ref<VirtualCamera>(cameras.close4);

    auto* director = root->AddComponent<TimelineDirector>();
    // The asset is shared between visits, while the director, receiver and camera brain are new
    // each time, so every visit has to bind them again. The bound names must match those that
    // GachaTimeline.cpp puts on its tracks and signal clips.
    director->playableAsset = GachaTimelineAsset();
    auto* signals = root->AddComponent<SignalReceiver>();
    signals->Bind(kChangePipelineSignal, gacha, &Gacha::ChangePipeline);
    signals->Bind(kPlayGrueSESignal, gacha, &Gacha::PlayGrueSE);
    signals->Bind(kStopTimeLineSignal, gacha, &Gacha::StopTimeLine);
    director->SetBinding(kSignalTrack, signals);
    director->SetBinding(kCameraTrack, cameras.brain);
    gacha->director = Ref<TimelineDirector>(director);
    root->AddComponent<TimelinePlayer>();
    scene.AddRoot(root);

    auto rerivazo = MakeHiddenRerivazoModel();
    rerivazo->localPosition = kRerivazoAt;
    rerivazo->SetEulerAngles({0.0f, 200.0f, 0.0f});
    gacha->hiddenRerivazo = Ref<SceneObject>(scene.AddRoot(rerivazo));
    return gacha;
}

// Turns the bare model into the walking figure. It relies on MakeRedaModel having added the
// Animator and the TapTarget, both of which are used here without a check.
void AddReda(Scene& scene, Gacha& gacha) {
    auto reda = MakeRedaModel();
    reda->localPosition = kRedaPath[0];
    auto* walker = reda->AddComponent<GachaReda>();
    walker->movingTime = kRedaMovingTime;
    walker->nearProb = kRedaNearProb;
    walker->gacha = Ref<Gacha>(&gacha);
    walker->animator = Ref<Animator>(reda->GetComponent<Animator>());
    // These names are the events on the Reda_Stop clip: the end of the bow calls
    // ChangeStatusToIdel, its start calls StopMovingSE.
    walker->animator->BindEvent("ChangeStatusToIdel", walker, &GachaReda::ChangeStatusToIdel);
    walker->animator->BindEvent("StopMovingSE", walker, &GachaReda::StopMovingSE);
    auto* steps = reda->AddComponent<SoundSource>();
    steps->SetClip(GameSounds().hop);
    // The hop sound is short of a walk's length, so it loops as footsteps until something stops
    // it.
    steps->SetLoop(true);
    walker->audioSource = Ref<SoundSource>(steps);
    walker->gachaSE = GameSounds().coin;
    // One gold pixel is enough, as it gives the same colour wherever the texture is sampled.
    walker->specialRedaTex = std::make_shared<Texture>(std::make_shared<Image>(1, 1, kSpecialRobe), false);
    reda->GetComponent<TapTarget>()->onClick.AddListener(walker, &GachaReda::OnClick);
    // Each waypoint becomes a marker object of its own, added in path order, so the order of
    // kRedaPath is the order of the list.
    for (const glm::vec3& at : kRedaPath) walker->positions.emplace_back(AddMarker(scene, "Waypoint", at));
    walker->finalWayPoint = Ref<SceneObject>(AddMarker(scene, "FinalWayPoint", kRedaWaitsAt));
    scene.AddRoot(reda);
}

void AddGachaStage(Scene& scene) {
    AddStageSet(scene);
    SceneObject* spawn = AddMarker(scene, "SpawnPos", kSpawnPos);
    SceneObject* centre = AddMarker(scene, "StageCentre", kStageCentre);
    Cameras cameras = AddCameras(scene, *centre, *spawn);
    Gacha* gacha = AddGacha(scene, *spawn, cameras);
    AddReda(scene, *gacha);
    auto canvas = MakeGachaCanvas();
    // The hint is looked up by name in the canvas, so renaming it in MakeGachaCanvas would break
    // this link.
    SceneObject* hint = canvas->Find("Hint");
    scene.AddRoot(canvas);
    // The hint and the odds stay out of the timeline's way.
    gacha->GetComponent<TimelinePlayer>()->controlPanel = Ref<SceneObject>(hint);
}

}  // namespace

// Nothing is built here, as the recipe only collects steps. The autoplay choice is made now, at
// registration, so it holds for every load of this recipe.
void RegisterGachaScene(SceneManager& scenes, bool autoplay) {
    SceneRecipe recipe;
    recipe.steps.push_back(AddGameSystems);
    recipe.steps.push_back(AddSceneLoader);
    recipe.steps.push_back([](Scene& scene) { scene.AddRoot(BuildSoundManager()); });
    recipe.steps.push_back(AddGachaStage);
    // A run started in the gacha brings its own bot; one that came from the play scene stays.
    if (autoplay) {
        recipe.steps.push_back([](Scene& scene) {
            auto bot = SceneObject::Create("AutoPlayer");
            bot->AddComponent<AutoPlayer>();
            scene.AddRoot(bot);
        });
    }
    scenes.Register(kGachaScene, std::move(recipe));
}

}  // namespace grue
