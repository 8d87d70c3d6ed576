/*
 * Builds the tank's three clips and the state machine that picks between them. Clip packs keys
 * into tracks, Build fills the clips and links them with transitions, and TankAnimatorController
 * hands out the shared result. The node paths and event names are plain strings that must match
 * those MakeTank uses.
 */
#include "content/creatures/VozadeDuriRazClips.h"

#include "platform/anim/AnimatorController.h"

namespace grue {
namespace {

constexpr const char* kLook = "Look";
constexpr const char* kBarrel = "Look/Turret/Barrel";
const glm::vec3 kBarrelRest{0.0f, 0.15f, 0.35f};
const glm::vec3 kBarrelRaised{-12.0f, 0.0f, 0.0f};
const glm::vec3 kRecoil{0.0f, 0.0f, -0.15f};
constexpr float kShotAt = 0.25f;
constexpr float kFireSec = 0.7f;

// Every clip keys the look's place and the barrel's turn and place, so no state leaves another's
// pose behind.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, std::vector<Keyframe> look,
                                    std::vector<Keyframe> barrelTurn, std::vector<Keyframe> barrelPlace) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->tracks = {{kLook, AnimatedProperty::Position, {}, std::move(look)},
                    {kBarrel, AnimatedProperty::Rotation, {}, std::move(barrelTurn)},
                    {kBarrel, AnimatedProperty::Position, {}, std::move(barrelPlace)}};
    return clip;
}

AnimatorController Build() {
    using C = AnimatorCondition;
    // Same offset MakeTank gives the look; the position keys set that place themselves, so change
    // both together.
    const glm::vec3 ground{0.0f, -1.2f, 0.0f};
    const glm::vec3 bump = ground + glm::vec3(0.0f, 0.012f, 0.0f);
    auto drive = Clip("Drive", 0.3f, true, {{0.0f, ground}, {0.15f, bump}, {0.3f, ground}},
                      {{0.0f, glm::vec3(0.0f)}}, {{0.0f, kBarrelRest}});
    auto aim = Clip("Aim", 0.3f, false, {{0.0f, ground}}, {{0.0f, glm::vec3(0.0f)}, {0.3f, kBarrelRaised}},
                    {{0.0f, kBarrelRest}});
    // The barrel's second rest key holds it still until the shot; without it the barrel would
    // creep back from time 0. The kick takes z from 0.35 to 0.2 by 0.3 s, then eases home by 0.7
    // s.
    auto fire = Clip("Fire", kFireSec, false,
                     {{0.0f, ground}, {kShotAt, ground + glm::vec3(0, 0, -0.04f)}, {0.4f, ground}},
                     {{0.0f, kBarrelRaised}},
                     {{0.0f, kBarrelRest},
                      {kShotAt, kBarrelRest},
                      {kShotAt + 0.05f, kBarrelRest + kRecoil},
                      {kFireSec, kBarrelRest}});
    fire->events = {{0.0f, "SetFiring"}, {kShotAt, "Fire"}, {kFireSec, "ResetFiring"}};

    AnimatorController c;
    c.states = {{"Drive", drive}, {"Aim", aim}, {"Fire", fire}};
    c.defaultState = "Drive";
    // "aiming" is either set or not, so one exit from Fire always applies once the clip has played
    // through.
    c.transitions = {
        {"", "Fire", {C::Trigger("fire")}, {}},        {"Fire", "Aim", {C::If("aiming")}, 1.0f},
        {"Fire", "Drive", {C::IfNot("aiming")}, 1.0f}, {"Drive", "Aim", {C::If("aiming")}, {}},
        {"Aim", "Drive", {C::IfNot("aiming")}, {}},
    };
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> TankAnimatorController() {
    // Built on the first call, then shared and const.
    static const auto controller = std::make_shared<const AnimatorController>(Build());
    return controller;
}

}  // namespace grue
