#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "player/HopIntent.h"
#include "player/Player.h"

namespace grue {

class AudioClip;

// Turns the first finger on the screen into hop commands: a tap hops forward, a swipe hops in
// its direction, and holding before the release charges the hop (two cells, then four). The
// result waits as a pending direction and charge level until the character next stands still.
class ChargeManager : public Cloneable<ChargeManager> {
public:
    static inline ChargeManager* Instance = nullptr;

    glm::vec2 touchStartPos{0.0f};
    glm::vec2 touchEndPos{0.0f};
    float touchMoveDis = 0.0f;       // pixels; a shorter stroke is a tap
    int touchMoveDisDominator = 20;  // screen width / this = touchMoveDis
    int touchDirHorizontal = 0;      // pending: +1 swipe right, -1 swipe left
    int touchDirVertical = 0;        // pending: +1 tap or swipe up, -1 swipe down
    float chargePrepareTime = 0.0f;
    float normalChargeRequiredTime = 0.0f;
    float superChargeRequiredTime = 0.0f;
    float chargeTime = 0.0f;  // seconds held, as measured in the previous frame
    DateTime chargeStartTime;
    int chargeLevel = 0;
    Ref<ParticleSystem> normalChargeEffect;
    Ref<ParticleSystem> superChargeEffect;
    std::shared_ptr<AudioClip> chargeAudio;  // the charging hum
    Ref<SoundSource> audioSource;            // plays chargeAudio
    Ref<Player> player;
    bool charging = false;

    // The pending hop, taken once by the character when it stands: a forward or back direction
    // before a sideways one, with the charge level. Both are cleared; the other direction stays
    // pending for the next hop.
    std::optional<HopIntent> TakeHopIntent();
    // A key's hop takes the charge level alone: the touch's direction stays pending.
    int TakeChargeLevel();

    void UpdateTouchMoveDis();
    void GetTouchDirection();
    void StopChargeEffect();
    void StopSuperChargeEffect();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    // Touches are read before the character moves, so a tap hops in the frame its touch ends.
    int updateOrder() const override { return UpdateOrder::kInput; }

private:
    void HoldTouch();
    void ReleaseTouch(const glm::vec2& position);
    void PlayChargeAudio();
    void SetPlayerCharge(bool value);
};

}  // namespace grue
