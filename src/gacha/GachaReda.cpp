/*
 * Takes the figure from the first tap to the draw as a state machine over status. A lifted touch
 * moves Init to Moving, ChangeStatusToIdel moves it to Idle, and a click in Idle runs the draw and
 * leaves End. Start can skip the walk by placing him at the end point in Idle. Both the first tap
 * and the click count only while PlayerStatus::playable is set.
 */
#include "gacha/GachaReda.h"

#include <algorithm>

#include "effects/SoundManager.h"
#include "gacha/Gacha.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tween.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// He turns to the point of his path this part of its length ahead.
constexpr float kLookAhead = 0.01f;
constexpr int kPathResolution = 10;
constexpr float kWalkSoundFadeSec = 0.5f;

}  // namespace

void GachaReda::Start() {
    std::shared_ptr<Texture> look = PlayerStatus::specialGacha ? specialRedaTex : normalRedaTex;
    if (look) {
        for (Renderer* renderer : gameObject()->GetComponentsInChildren<Renderer>(true)) {
            for (Material& material : renderer->materials) material.SetMainTexture(look);
        }
    }
    float r = Engine::Current().random().Value();
    // With nearProb 0.3 a roll of 0.25 skips the walk; a player with no skins skips it whatever
    // the roll.
    if (r < nearProb || PlayerStatus::playerSkins.empty()) {
        if (finalWayPoint) gameObject()->SetPosition(finalWayPoint->position());
        status = RedaStatus::Idle;
    }
}

void GachaReda::Update() {
    const Input& input = Engine::Current().input();
    if (PlayerStatus::playable && status == RedaStatus::Init && input.touchCount() > 0 &&
        input.GetTouch(0).phase == TouchPhase::Ended) {
        StartMoving();
    }
    // The stop point is positions[5], so the list needs at least six entries for the check below
    // to run.
    if (status != RedaStatus::Moving || positions.size() <= kStopWaypoint || !positions[kStopWaypoint])
        return;
    glm::vec3 offset = positions[kStopWaypoint]->position() - gameObject()->position();
    // Height is left out of the distance. Only the animation flag changes here: status stays
    // Moving until ChangeStatusToIdel is called.
    if (glm::length(glm::vec2(offset.x, offset.z)) <= kStopDistance && animator) {
        animator->SetBool(kMovingParameter, false);
    }
}

void GachaReda::StartMoving() {
    if (SoundSource* source = audioSource.get()) source->Play();
    if (animator) animator->SetBool(kMovingParameter, true);
    status = RedaStatus::Moving;
    std::vector<glm::vec3> points;
    // Empty waypoints are left out of the path, while Update indexes the unfiltered list.
    for (const Ref<SceneObject>& waypoint : positions) {
        if (waypoint) points.push_back(waypoint->position());
    }
    PathOptions options;
    options.resolution = kPathResolution;
    options.lookAhead = kLookAhead;
    options.lockPosition = {false, true, false};
    Tween::Path(gameObject(), std::move(points), movingTime, options);
}

void GachaReda::OnClick() {
    // The introduction's Grue is still on the stage until it ends: a draw now would leave it there.
    bool introductionOver = gacha && gacha->timelineInitialized;
    if (PlayerStatus::playable && status == RedaStatus::Idle && introductionOver) SpawningGrue();
}

void GachaReda::SpawningGrue() {
    if (gacha) gacha->ClickGacha();
    // Leaving Idle makes OnClick ignore further taps, so a double tap starts one draw.
    status = RedaStatus::End;
    if (SoundManager* sounds = SoundManager::Instance) sounds->PlaySE(gachaSE, 0.0f);
}

void GachaReda::ChangeStatusToIdel() {
    status = RedaStatus::Idle;
}

void GachaReda::StopMovingSE() {
    StartCoroutine(FadeOutMovingSE());
}

Routine GachaReda::FadeOutMovingSE() {
    Ref<SoundSource> source = audioSource;
    double start = Engine::Current().clock().time();
    while (source) {
        float t = static_cast<float>(Engine::Current().clock().time() - start);
        if (t >= kWalkSoundFadeSec) {
            source->SetVolume(0.0f);
            source->Stop();
            co_return;
        }
        source->SetVolume(1.0f - std::clamp(t / kWalkSoundFadeSec, 0.0f, 1.0f));
        co_await Wait::Frame();
    }
}

}  // namespace grue
