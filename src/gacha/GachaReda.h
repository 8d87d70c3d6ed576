#pragma once

#include <memory>
#include <vector>

#include "gacha/Gacha.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace grue {

class AudioClip;
class SceneObject;
class Texture;

// Reda, who brings the draw: after the player's first tap he walks his curved path up to the
// stage, stops, and waits; tapping him then draws.
class GachaReda : public Cloneable<GachaReda> {
public:
    enum class RedaStatus : int { Init = 0, Moving = 1, Idle = 2, End = 3 };

    // The walk stops within this horizontal distance of the stop point.
    static constexpr float kStopDistance = 1.5f;
    static constexpr int kStopWaypoint = 5;
    static constexpr const char* kMovingParameter = "moving";

    std::vector<Ref<SceneObject>> positions;
    Ref<Animator> animator;
    float movingTime = 0.0f;
    RedaStatus status = RedaStatus::Init;
    Ref<Gacha> gacha;
    Ref<SoundSource> audioSource;
    std::shared_ptr<AudioClip> gachaSE;
    std::shared_ptr<Texture> normalRedaTex;
    std::shared_ptr<Texture> specialRedaTex;
    float nearProb = 0.0f;
    Ref<SceneObject> finalWayPoint;

    void Start() override;
    void Update() override;

    void OnClick();
    void SpawningGrue();
    void ChangeStatusToIdel();
    void StopMovingSE();

private:
    void StartMoving();
    Routine FadeOutMovingSE();
};

}  // namespace grue
