#include "content/player/GrueClips.h"

#include "content/player/GrueEffects.h"
#include "content/skins/GrueFigure.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "player/Player.h"

namespace grue {
namespace {

// The figure stands on its feet half a unit below the hop body's centre.
constexpr const char* kFigure = "Look";
constexpr const char* kLandEvent = "LandDust";
const glm::vec3 kRest{1.0f};

struct ScaleKey {
    float time;
    glm::vec3 scale;
    float shine = kGrueSmoothness;
};

// Every clip keys the figure's scale, turn and shine, so no state leaves another's pose behind.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop,
                                    std::initializer_list<ScaleKey> keys,
                                    std::vector<Keyframe> turn = {{0.0f, glm::vec3(0.0f)}}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    AnimationTrack scale{kFigure, AnimatedProperty::Scale, {}, {}};
    AnimationTrack shine{kFigure, AnimatedProperty::MaterialFloat, Material::kSmoothness, {}};
    for (const ScaleKey& k : keys) {
        scale.keys.push_back({k.time, k.scale});
        shine.keys.push_back({k.time, glm::vec3(k.shine, 0.0f, 0.0f)});
    }
    clip->tracks = {scale, shine, {kFigure, AnimatedProperty::Rotation, {}, std::move(turn)}};
    return clip;
}

// A hop stretches the figure tall and thin as it leaves the ground and eases back on the way down.
std::shared_ptr<AnimationClip> HopClip(const char* name, float stretch,
                                       std::vector<Keyframe> turn = {{0.0f, {}}}) {
    glm::vec3 tall(1.0f - stretch * 0.5f, 1.0f + stretch, 1.0f - stretch * 0.5f);
    return Clip(name, 0.4f, false, {{0.0f, tall}, {0.12f, glm::mix(tall, kRest, 0.4f)}, {0.35f, kRest}},
                std::move(turn));
}

AnimatorController BuildController() {
    using C = AnimatorCondition;
    AnimatorController c;
    auto idle = Clip("Idle", 1.6f, true, {{0.0f, kRest}, {0.8f, {1.03f, 0.97f, 1.03f}}, {1.6f, kRest}});
    // Low and wide, and glossier the longer it is held.
    auto crouch = Clip("Crouch", 0.25f, false, {{0.0f, kRest}, {0.25f, {1.25f, 0.65f, 1.25f}, 0.85f}});
    auto hop = HopClip("Hop", 0.25f);
    auto highHop = HopClip("HighHop", 0.4f);
    auto superHop = HopClip("SuperHop", 0.5f,
                            {{0.0f, {}}, {0.1f, {0, 120, 0}}, {0.2f, {0, 240, 0}}, {0.3f, {0, 360, 0}}});
    // Flattened for a few frames, so the eye catches it, then a little bounce back up.
    auto land = Clip("Land", 0.3f, false,
                     {{0.0f, {1.3f, 0.66f, 1.3f}},
                      {0.06f, {1.28f, 0.7f, 1.28f}},
                      {0.16f, {0.94f, 1.07f, 0.94f}},
                      {0.3f, kRest}});
    land->events.push_back({0.0f, kLandEvent});
    // Knocked flat and askew; the death's own animation takes it from there.
    auto death = Clip("Death", 0.0f, false, {{0.0f, {1.15f, 0.8f, 1.15f}}}, {{0.0f, {0, 0, 14}}});
    c.states = {{"Idle", idle},
                {"Crouch", crouch},
                {"Hop", hop},
                {"HighHop", highHop},
                {"SuperHop", superHop},
                {"Land", land},
                {Player::kDeathState, death}};
    c.defaultState = "Idle";

    auto hopsFrom = [&c](const std::string& state) {
        c.transitions.push_back({state, "SuperHop", {C::Trigger("superhop")}, {}});
        c.transitions.push_back({state, "HighHop", {C::Trigger("highhop")}, {}});
        c.transitions.push_back({state, "Hop", {C::Trigger("hop")}, {}});
    };
    // A standing Grue hears "land" every frame: states on the ground drop it before a hop can
    // carry it into the air and land at once.
    auto dropsLanding = [&c](const std::string& state) {
        c.transitions.push_back({state, "", {C::Trigger("land")}, {}});
    };

    c.transitions.push_back({"", "Crouch", {C::If("charge")}, {}});
    dropsLanding("Idle");
    hopsFrom("Idle");
    dropsLanding("Crouch");
    hopsFrom("Crouch");
    c.transitions.push_back({"Crouch", "Idle", {C::IfNot("charge")}, {}});
    for (const char* air : {"Hop", "HighHop", "SuperHop"})
        c.transitions.push_back({air, "Land", {C::Trigger("land")}, {}});
    dropsLanding("Land");
    hopsFrom("Land");
    c.transitions.push_back({"Land", "Idle", {}, 1.0f});
    return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> GrueAnimatorController() {
    // Immutable and shared by every Grue, in every scene.
    static const auto controller = std::make_shared<const AnimatorController>(BuildController());
    return controller;
}

void AddGrueAnimator(SceneObject& model) {
    auto* animator = model.AddComponent<Animator>();
    animator->controller = GrueAnimatorController();
    auto dust = MakeLandDustEffect();
    dust->SetParent(&model, false);
    animator->BindEvent(kLandEvent, dust->GetComponent<ParticleSystem>(), &ParticleSystem::Play);
}

}  // namespace grue
