#include "player/ChargeManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/input/Input.h"
#include "options/OptionUtil.h"
#include "platform/particles/ParticleSystem.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

const GlobalReset resetInstance([] { ChargeManager::Instance = nullptr; });

// A touch that has not begun yet still sits at the origin.
constexpr float kUnsetTolerance = 1e-10f;

}  // namespace

void ChargeManager::Awake() {
    Instance = this;
    // The swipe threshold is a share of the screen width, so it follows every resolution change.
    OptionUtil::resolutionChanged = [] {
        if (Instance) Instance->UpdateTouchMoveDis();
    };
}

void ChargeManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void ChargeManager::Start() {
    charging = true;
    UpdateTouchMoveDis();
}

std::optional<HopIntent> ChargeManager::TakeHopIntent() {
    if (touchDirVertical != 0) {
        return HopIntent{true, static_cast<float>(std::exchange(touchDirVertical, 0)), TakeChargeLevel()};
    }
    if (touchDirHorizontal != 0) {
        return HopIntent{false, static_cast<float>(std::exchange(touchDirHorizontal, 0)), TakeChargeLevel()};
    }
    return std::nullopt;
}

int ChargeManager::TakeChargeLevel() {
    return std::exchange(chargeLevel, 0);
}

void ChargeManager::UpdateTouchMoveDis() {
    Engine& engine = Engine::Current();
    // Tablets are held farther from the thumb, so half the stroke counts as a swipe there.
    int divisor = touchMoveDisDominator;
    if (engine.deviceModel().find("iPad") != std::string::npos) divisor *= 2;
    // A divisor below one is a content slip; dividing by one keeps the threshold finite.
    touchMoveDis = static_cast<float>(engine.screenWidth() / std::max(divisor, 1));
}

void ChargeManager::Update() {
    if (PlayerStatus::playStatus != PlayStatus::Playing) return;
    if (!PlayerStatus::playable) {
        StopChargeEffect();
        return;
    }
    const Input& input = Engine::Current().input();
    if (input.touchCount() == 0) return;
    const Touch& touch = input.GetTouch(0);
    const DateTime now = Engine::Current().clock().Now();

    if (glm::dot(touchStartPos, touchStartPos) < kUnsetTolerance) {
        touchStartPos = touch.position;
        chargeStartTime = now;
    }
    switch (touch.phase) {
        case TouchPhase::Began:
            touchStartPos = touch.position;
            chargeStartTime = now;
            charging = true;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (charging) HoldTouch();
            break;
        case TouchPhase::Ended:
            ReleaseTouch(touch.position);
            break;
        case TouchPhase::Canceled:
            break;
    }
}

// Levels follow the hold time measured in the previous frame, so each is reached a frame late.
void ChargeManager::HoldTouch() {
    if (chargeTime >= superChargeRequiredTime) {
        chargeLevel = 2;
        if (normalChargeEffect && normalChargeEffect->isPlaying()) normalChargeEffect->Stop();
        if (superChargeEffect && superChargeEffect->isStopped()) superChargeEffect->Play();
    } else if (chargeTime >= normalChargeRequiredTime) {
        chargeLevel = 1;
        PlayChargeAudio();
        if (normalChargeEffect && normalChargeEffect->isStopped()) normalChargeEffect->Play();
    } else if (chargeTime >= chargePrepareTime) {
        SetPlayerCharge(true);
    }
    chargeTime = static_cast<float>(Engine::Current().clock().Now().SecondsSince(chargeStartTime));
}

void ChargeManager::ReleaseTouch(const glm::vec2& position) {
    // A quick tap in mid-air is dropped; a deliberate press counts and waits for the landing.
    bool grounded = player && player->onGroud;
    if (grounded || chargeTime >= chargePrepareTime) {
        touchEndPos = position;
        GetTouchDirection();
    }
    StopChargeEffect();
    chargeTime = 0.0f;
    SetPlayerCharge(false);
    charging = false;
}

void ChargeManager::GetTouchDirection() {
    glm::vec2 d = touchEndPos - touchStartPos;
    if (glm::length(d) < touchMoveDis) {
        touchDirVertical = 1;
    } else if (std::abs(d.x) > std::abs(d.y)) {
        touchDirHorizontal = d.x > 0.0f ? 1 : -1;
    } else {
        touchDirVertical = d.y >= 0.0f ? 1 : -1;
    }
}

void ChargeManager::StopChargeEffect() {
    if (normalChargeEffect) normalChargeEffect->Stop();
    StopSuperChargeEffect();
    if (audioSource) audioSource->Stop();
}

// The hum starts with level 1 and carries on through level 2 until the release.
void ChargeManager::PlayChargeAudio() {
    if (!audioSource || (audioSource->clip() == chargeAudio && audioSource->isPlaying())) return;
    audioSource->SetClip(chargeAudio);
    audioSource->Play();
}

void ChargeManager::StopSuperChargeEffect() {
    if (!superChargeEffect) return;
    for (auto* effect : superChargeEffect->gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        effect->Stop();
    }
}

// Pausing mid-charge forfeits the charge: the next release hops at level 0.
void ChargeManager::OnApplicationPause(bool paused) {
    if (!paused) return;
    StopChargeEffect();
    chargeTime = 0.0f;
    chargeLevel = 0;
    SetPlayerCharge(false);
    charging = false;
}

void ChargeManager::SetPlayerCharge(bool value) {
    if (player) player->SetAnimatorCharge(value);
}

}  // namespace grue
