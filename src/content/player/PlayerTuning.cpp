#include "content/player/PlayerTuning.h"

#include <cmath>

#include "content/audio/GameSounds.h"
#include "content/player/GrueClips.h"
#include "content/player/GrueEffects.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/ChargeManager.h"
#include "player/Player.h"
#include "world/FollowPlayer.h"
#include "world/PerlinNoiseLight.h"
#include "world/StripGeometry.h"
#include "world/ViewFraming.h"

namespace grue {

void AddHopBody(SceneObject& model) {
    auto* body = model.AddComponent<Rigidbody>();
    // The jump force below is tuned for this mass.
    body->mass = 1.0f;
    // Physics only lifts and drops the character: the glide owns x and z (a log's drag or a bump
    // would put it off its cell), and the hop logic owns the facing.
    body->constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX |
                        RigidbodyConstraints::FreezePositionZ;
    auto* shape = model.AddComponent<CapsuleCollider>();
    // Upright and round, so turning mid-hop swings no corner into the next row; a little narrower
    // than a cell, so standing beside an obstacle or a car's lane isn't touching it.
    shape->radius = 0.4f;
    shape->height = 1.0f;
    AddGrueAnimator(model);
}

void ConfigurePlayer(Player& player) {
    // With the hop body's mass of 1 this lifts about 0.25 units and lands after 0.45 s.
    player.jumpforce = 110.0f;
    // Crosses a cell in an eighth of a second, so even a four-cell hop ends its glide in the air.
    player.speed = 8.0f;
    // Two full turns a second: a turn-around reads as a snap, not a spin.
    player.speedRotation = 720.0f;
    // The box models face +z, as the hop directions are computed.
    player.rotationOffset = 0.0f;
    player.normalChargeEffectTemplate = MakeNormalChargeEffect();
    player.superChargeEffectTemplate = MakeSuperChargeEffect();
    player.waterDrownEffectTemplate = MakeWaterDrownEffect();
    player.magmaDrownEffectTemplate = MakeMagmaDrownEffect();
    player.normalChargeJumpAudio = GameSounds().chargedHop;
    player.superChargeJumpAudio = GameSounds().chargedHop;
    // A Grue left alone on the home screen speaks after a few seconds, long enough to read.
    player.minTextShowSec = 2.0f;
    player.maxTextShowSec = 5.0f;
    player.textFadeInSec = 0.4f;
    player.textShowingSec = 3.0f;
    player.textFadeOutSec = 0.5f;
}

void ConfigureChargeManager(ChargeManager& manager) {
    // A stroke longer than a twentieth of the screen width is a swipe (54 pixels at 1080).
    manager.touchMoveDisDominator = 20;
    // Holding this long starts the crouch, and a release then counts even in mid-air.
    manager.chargePrepareTime = 0.15f;
    // Held this long, the hop covers two cells.
    manager.normalChargeRequiredTime = 0.45f;
    // Held this long, the hop covers four cells.
    manager.superChargeRequiredTime = 0.9f;
    // The hum while charging loops until the release.
    manager.chargeAudio = GameSounds().chargeLoop;
    auto* source = manager.gameObject()->AddComponent<SoundSource>();
    source->SetLoop(true);
    manager.audioSource = source;
}

void ConfigureFollowPlayer(FollowPlayer& follow) {
    // High behind the character, looking ahead along +x. With the camera's field of view this
    // frames about ten columns across a portrait screen: a vehicle at the fastest lane speed is
    // in sight a second before it reaches the Grue's column, and the Grue stands in the lower
    // third with some eighteen rows ahead in view.
    follow.offset = glm::vec3(-5.0f, 21.0f, 0.0f);
    // A tenth of the way each frame: the view trails a hop by a few frames.
    follow.smoothness = 0.1f;
    // Near the strip's edge the view still reaches six cells past it, where vehicles come in.
    follow.edgeDis = static_cast<float>(strip::kEdgeCell + 6);
}

void ConfigureFollowCamera(Camera& camera) {
    // On a 1080 x 2340 phone screen the field of view is 55 degrees; taller screens open it so
    // the view stays as wide across, and wide ones close it to 35 degrees, the Grue larger.
    constexpr float kPhoneFieldOfView = 55.0f;
    constexpr float kPhoneAspect = 1080.0f / 2340.0f;
    constexpr float kWideFieldOfView = 35.0f;
    auto* framing = camera.gameObject()->AddComponent<ViewFraming>();
    framing->widthPerDistance = 2.0f * std::tan(glm::radians(0.5f * kPhoneFieldOfView)) * kPhoneAspect;
    framing->minFieldOfView = kWideFieldOfView;
    camera.fieldOfView = kPhoneFieldOfView;
    // Steeply down onto the strip ahead, so near rows aren't hidden behind what stands on them.
    camera.gameObject()->SetLocalEulerAngles({65.0f, 90.0f, 0.0f});
}

void ConfigurePerlinNoiseLight(PerlinNoiseLight& light) {
    // A gentle flicker around full brightness.
    light.minIntensity = 0.85f;
    light.maxIntensity = 1.15f;
    // About one swell every two seconds.
    light.blinkSpeed = 0.5f;
}

}  // namespace grue
