#include "content/visuals/RerivazoModel.h"

#include "content/VoxelArt.h"
#include "content/terrain/PropCanvas.h"
#include "content/visuals/VoxelModel.h"
#include "creatures/Rerivazo.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

// 10 x 12 x 10 voxels of 0.08, like the strip's other creatures: it fills its 0.8 x 1 x 0.8 box.
constexpr float kVoxel = 0.08f;
const glm::ivec3 kSize{10, 12, 10};
constexpr const char* kLook = "Look";

const glm::vec4 kWhite{0.98f, 0.98f, 0.96f, 1.0f};
const glm::vec4 kDark{0.1f, 0.08f, 0.12f, 1.0f};
const glm::vec4 kFuse{0.55f, 0.4f, 0.25f, 1.0f};
const glm::vec4 kSpark{1.0f, 0.72f, 0.15f, 1.0f};

struct Coat {
    glm::vec4 body;
    glm::vec4 pattern;  // spots, stripes or frost
    glm::vec4 feet;
};

// Dark as a bomb, so it stands out on the bright floors of every theme.
Coat CoatFor(MonsterStyle style) {
    switch (style) {
        case MonsterStyle::Mushroom:  // mossy black with clover spots
            return {{0.16f, 0.2f, 0.15f, 1.0f}, {0.55f, 0.85f, 0.35f, 1.0f}, {0.45f, 0.3f, 0.18f, 1.0f}};
        case MonsterStyle::Scorpion:  // sun-baked rust with sandy bands
            return {{0.42f, 0.2f, 0.1f, 1.0f}, {0.9f, 0.72f, 0.45f, 1.0f}, {0.25f, 0.14f, 0.08f, 1.0f}};
        case MonsterStyle::Yeti:  // deep ice blue under a cap of frost
            return {{0.14f, 0.2f, 0.38f, 1.0f}, {0.92f, 0.96f, 1.0f, 1.0f}, {0.3f, 0.34f, 0.45f, 1.0f}};
    }
    return CoatFor(MonsterStyle::Mushroom);
}

bool Patterned(MonsterStyle style, glm::ivec3 p) {
    switch (style) {
        case MonsterStyle::Mushroom:
            return p.y >= 3 && VoxelHash(p) % 7 == 0;
        case MonsterStyle::Scorpion:
            return p.y % 3 == 0 && p.y > 1;
        case MonsterStyle::Yeti:
            return p.y >= 6 && VoxelHash(p) % 3 == 0;
    }
    return false;
}

// The frontmost filled cell of column (x, y): where a face feature sits on the round body.
void OnFront(PropCanvas& c, int x, int y, const glm::vec4& colour) {
    for (int z = kSize.z - 1; z >= 0; --z) {
        if (c.grid().At({x, y, z})) {
            c.Set({x, y, z}, colour);
            return;
        }
    }
}

VoxelGrid RerivazoVoxels(MonsterStyle style) {
    const Coat coat = CoatFor(style);
    PropCanvas c(kSize, kVoxel);
    c.Ball({5.0f, 4.8f, 5.0f}, 4.3f, coat.body);
    c.Recolour(coat.pattern, [style](glm::ivec3 p) { return Patterned(style, p); });
    c.Box({2, 0, 4}, {3, 0, 6}, coat.feet);
    c.Box({6, 0, 4}, {7, 0, 6}, coat.feet);
    // Wide eyes with the pupils turned in, and a small grim mouth.
    for (int x : {2, 3, 6, 7}) {
        OnFront(c, x, 5, kWhite);
        OnFront(c, x, 6, kWhite);
    }
    OnFront(c, 3, 5, kDark);
    OnFront(c, 6, 5, kDark);
    OnFront(c, 4, 3, kDark);
    OnFront(c, 5, 3, kDark);
    // The fuse on top, lit.
    c.Box({5, 9, 5}, {5, 10, 5}, kFuse);
    c.Set({5, 11, 5}, kSpark);
    c.Set({4, 11, 5}, kSpark);
    return c.grid();
}

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, std::vector<AnimationTrack> tracks) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->tracks = std::move(tracks);
    return clip;
}

// Keyframes of the look's position, rotation or scale about where it rests.
AnimationTrack Track(AnimatedProperty property, std::vector<Keyframe> keys) {
    return {kLook, property, {}, std::move(keys)};
}

std::shared_ptr<const AnimatorController> Controller(float standingHeight) {
    using C = AnimatorCondition;
    const glm::vec3 rest{0.0f, -standingHeight, 0.0f};
    const glm::vec3 up{0.0f, 0.04f, 0.0f};
    AnimatorController c;
    // Waiting: a slow breath while it turns on the spot.
    auto idle = Clip("Rerivazo_Idle", 1.6f, true,
                     {Track(AnimatedProperty::Scale,
                            {{0.0f, glm::vec3(1.0f)}, {0.8f, {1.04f, 0.96f, 1.04f}}, {1.6f, glm::vec3(1.0f)}}),
                      Track(AnimatedProperty::Rotation, {{0.0f, {0, 0, 0}}}),
                      Track(AnimatedProperty::Position, {{0.0f, rest}})});
    // Chasing: it rocks from foot to foot, bobbing on each step.
    auto chase = Clip("Rerivazo_Chase", 0.4f, true,
                      {Track(AnimatedProperty::Rotation,
                             {{0.0f, {0, 0, -12}}, {0.2f, {0, 0, 12}}, {0.4f, {0, 0, -12}}}),
                       Track(AnimatedProperty::Position,
                             {{0.0f, rest}, {0.1f, rest + up}, {0.2f, rest}, {0.3f, rest + up}, {0.4f, rest}})});
    // Charging: it swells and shudders until it bursts.
    auto charge = Clip("Rerivazo_Charge", 0.8f, false,
                       {Track(AnimatedProperty::Scale,
                              {{0.0f, glm::vec3(1.0f)},
                               {0.3f, glm::vec3(1.15f)},
                               {0.4f, glm::vec3(1.1f)},
                               {0.6f, glm::vec3(1.3f)},
                               {0.7f, glm::vec3(1.25f)},
                               {0.8f, glm::vec3(1.45f)}}),
                        Track(AnimatedProperty::Rotation, {{0.0f, {0, 0, 0}}}),
                        Track(AnimatedProperty::Position, {{0.0f, rest}})});
    c.states = {{"Idle", idle}, {"Chase", chase}, {"Charge", charge}};
    c.defaultState = "Idle";
    c.transitions.push_back({"", "Charge", {C::Trigger(Rerivazo::kBombTrigger)}, {}});
    c.transitions.push_back({"Idle", "Chase", {C::If(Rerivazo::kTrackingParameter)}, {}});
    c.transitions.push_back({"Chase", "Idle", {C::IfNot(Rerivazo::kTrackingParameter)}, {}});
    return std::make_shared<const AnimatorController>(std::move(c));
}

}  // namespace

std::shared_ptr<SceneObject> MakeRerivazoLook(MonsterStyle style) {
    return MakeVoxelModel(kLook, RerivazoVoxels(style));
}

void DressRerivazo(SceneObject& creature, MonsterStyle style, float standingHeight) {
    auto look = MakeRerivazoLook(style);
    look->localPosition = glm::vec3(0.0f, -standingHeight, 0.0f);
    look->SetParent(&creature, false);
    creature.AddComponent<Animator>()->controller = Controller(standingHeight);
}

}  // namespace grue
