// The staging half of the gacha: the drawn Grue on its stage, the timeline that shows it and
// the cameras that watch it.
#include <glm/gtc/quaternion.hpp>

#include "effects/PipelineSwitcher.h"
#include "effects/SoundManager.h"
#include "gacha/Gacha.h"
#include "platform/anim/Animator.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/timeline/TimelineDirector.h"
#include "player/PlayerModel.h"
#include "state/PlayerSkinTemplates.h"

namespace grue {
namespace {

// The Grues whose stage moves are on the second animation track.
constexpr const char* kBullGullSkins[] = {"gu020", "gu057", "gu058", "gu059"};
// A second-track clip finds its animation by the last letters of its name.
constexpr std::size_t kClipSuffixLength = 7;
// The drawn Grue stays out of the main view while the timeline's opening hides it.
constexpr float kHiddenSec = 1.3f;

bool IsBullGull(const std::string& name) {
    for (const char* skin : kBullGullSkins) {
        if (name == skin) return true;
    }
    return false;
}

const glm::quat kHalfTurn = glm::angleAxis(glm::pi<float>(), glm::vec3(0.0f, 1.0f, 0.0f));

// Each second-track clip takes the model's own animation that carries its name's ending; a clip
// that finds none keeps the animation it has.
void MatchClipsToModel(TimelineTrack& track, const Animator* animator) {
    const AnimatorController* controller = animator ? animator->controller.get() : nullptr;
    for (TimelineClip& clip : track.clips) {
        if (!clip.animation) continue;
        const std::string& name = clip.animation->name;
        if (name.size() < kClipSuffixLength)
            throw std::runtime_error("Timeline clip name too short: " + name);
        std::string suffix = name.substr(name.size() - kClipSuffixLength);
        const AnimatorState* match = nullptr;
        if (controller) {
            for (const AnimatorState& state : controller->states) {
                if (state.clip && state.clip->name.find(suffix) != std::string::npos) {
                    match = &state;
                    break;
                }
            }
        }
        if (match) {
            clip.animation = match->clip;
        } else {
            Log::Message("No animation matches " + name + "; the clip keeps its own");
        }
    }
}

}  // namespace

void Gacha::SetLayerRecursively(SceneObject* obj, int layer) {
    if (!obj) return;
    obj->layer = layer;
    for (const auto& child : obj->children()) SetLayerRecursively(child.get(), layer);
}

SceneObject* Gacha::PlaceResult(SceneObject& result, bool turn) {
    Engine& engine = Engine::Current();
    glm::vec3 at = spawnPos ? spawnPos->position() : glm::vec3(0.0f);
    glm::quat facing = turn ? kHalfTurn : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    SceneObject* model = engine.Instantiate(result, at, facing);
    gachaResult = Ref<SceneObject>(model);
    return model;
}

void Gacha::AimCameras(SceneObject* model) {
    for (Ref<VirtualCamera>* camera : {&virtualCamera3, &virtualCamera4}) {
        if (VirtualCamera* c = camera->get()) c->lookAt = Ref<SceneObject>(model);
    }
}

void Gacha::StartIntroduction() {
    const auto& normals = PlayerSkinTemplates::Instance->playerNormalSkinTemplates;
    SceneObject* model = PlaceResult(*normals.front(), false);
    TimelineDirector* timeline = director.get();
    if (timeline) timeline->SetBinding(kGrueTrack, model->GetComponent<Animator>());
    AimCameras(model);
    if (timeline) timeline->Play();
}

Routine Gacha::PlayTimeLine(SceneObject* result) {
    // The introduction (if it still ran) has gone before any draw: taps wait for it.
    bool secondTrack = IsBullGull(result->name());
    // A Grue of the second track faces the stage as it was made; any other is turned to face it.
    SceneObject* model = PlaceResult(*result, !secondTrack);
    TimelineDirector* timeline = director.get();
    std::string track = kGrueTrack;
    if (timeline && timeline->playableAsset && secondTrack) {
        TimelineAsset& asset = *timeline->playableAsset;
        if (TimelineTrack* grue = asset.FindTrack(kGrueTrack)) grue->muted = true;
        track = kBullGullTrack;
        TimelineTrack* bullGull = asset.FindTrack(kBullGullTrack);
        MatchClipsToModel(*bullGull, model->GetComponent<Animator>());
        bullGull->muted = false;
    }
    if (timeline) {
        timeline->SetBinding(track, model->GetComponent<Animator>());
        if (SoundManager* sounds = SoundManager::Instance)
            timeline->SetBinding(kAudioTrack, sounds->sePlayer.get());
    }
    SetLayerRecursively(model, LayerMask::NameToLayer("Hidden"));
    AimCameras(model);
    if (timeline) timeline->Play();
    Ref<SceneObject> shown(model);
    co_await Wait::Seconds(kHiddenSec);
    SetLayerRecursively(shown.get(), LayerMask::NameToLayer("Default"));
}

void Gacha::StopTimeLine() {
    if (timelineInitialized) return;
    if (TimelineDirector* timeline = director.get()) timeline->Stop();
    if (SceneObject* intro = gachaResult.get()) Engine::Current().Destroy(intro);
    gachaResult = Ref<SceneObject>();
    timelineInitialized = true;
}

void Gacha::ResetTrackMutes() {
    TimelineDirector* timeline = director.get();
    if (!timeline || !timeline->playableAsset) return;
    if (TimelineTrack* grue = timeline->playableAsset->FindTrack(kGrueTrack)) grue->muted = false;
    if (TimelineTrack* bullGull = timeline->playableAsset->FindTrack(kBullGullTrack)) bullGull->muted = true;
}

void Gacha::ChangePipeline() {
    if (!timelineInitialized) return;
    if (PipelineSwitcher::Instance) PipelineSwitcher::Instance->ChangeToGachaGruePipeline();
}

void Gacha::PlayGrueSE() {
    SceneObject* model = gachaResult.get();
    PlayerModel* grue = model ? model->GetComponent<PlayerModel>() : nullptr;
    if (grue && SoundManager::Instance) SoundManager::Instance->PlaySE(grue->callAudio, 0.0f);
}

}  // namespace grue
