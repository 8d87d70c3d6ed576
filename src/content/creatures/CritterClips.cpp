/*
 * Builds the clips and state machines of three creatures in code and attaches them to scene
 * objects through an Animator. Each controller is made once, on first use, and shared as const by
 * the creatures of its kind, so an edit to one reaches them all. Clips address child objects by
 * path and call game code through named events, which the Add functions bind to the given
 * component; paths and event names are plain strings and have to match on both sides.
 */
#include "content/creatures/CritterClips.h"

#include <memory>
#include <string>
#include <vector>

#include "creatures/Direrav.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "player/KillPlayerOnTouch.h"

namespace grue {
namespace {

using C = AnimatorCondition;

struct Track {
    const char* path;
    AnimatedProperty property;
    std::vector<Keyframe> keys;
};

std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, std::vector<Track> tracks,
                                    std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    for (Track& t : tracks) clip->tracks.push_back({t.path, t.property, {}, std::move(t.keys)});
    clip->events = std::move(events);
    return clip;
}

// Also serves as a zero scale, which shrinks a part to nothing.
const glm::vec3 kRest{0.0f};
const glm::vec3 kFull{1.0f};

// --- Direrav ---
constexpr const char* kBruteLook = "Look";
constexpr const char* kArmL = "Look/ArmL";
constexpr const char* kArmR = "Look/ArmR";
// The attack: arms up over the head, the slam at 0.4 s, straight again by 0.8 s.
constexpr float kAttackSec = 0.8f;
constexpr float kSlamAt = 0.4f;
const glm::vec3 kArmsUp{-150.0f, 0.0f, 0.0f};
const glm::vec3 kArmsSlammed{-70.0f, 0.0f, 0.0f};
// The height is the same -0.5 as in the standing pose, so the lunge only moves the body forward,
// by 0.18.
const glm::vec3 kLunge{0.0f, -0.5f, 0.18f};

std::shared_ptr<const AnimatorController> DireravController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        const glm::vec3 breathIn{1.04f, 0.97f, 1.04f};
        // The body widens to 1.04 as it sinks to 0.97, like a breath. First and last keys are
        // equal so the loop has no jump, and the single position key states the standing place
        // that the attack moves away from.
        auto idle =
            Clip("DireravIdle", 1.4f, true,
                 {{kBruteLook, AnimatedProperty::Scale, {{0.0f, kFull}, {0.7f, breathIn}, {1.4f, kFull}}},
                  {kBruteLook, AnimatedProperty::Position, {{0.0f, {0.0f, -0.5f, 0.0f}}}},
                  {kArmL, AnimatedProperty::Rotation, {{0.0f, kRest}, {0.7f, {-8, 0, 0}}, {1.4f, kRest}}},
                  {kArmR, AnimatedProperty::Rotation, {{0.0f, kRest}, {0.7f, {-8, 0, 0}}, {1.4f, kRest}}}});
        // Both arms use this one track, so they rise and slam together. Its slam key shares
        // kSlamAt with the body's keys and the kill event; moving the constant moves them
        // together, but it has to stay between 0.3 s and kAttackSec to keep the keys in order.
        std::vector<Keyframe> arms{
            {0.0f, kRest}, {0.3f, kArmsUp}, {kSlamAt, kArmsSlammed}, {kAttackSec, kRest}};
        // The body stretches and leans back until 0.3 s, then squashes and lunges at 0.4 s. The
        // sound event comes 0.02 s before the kill, and EndAttack falls on the clip's very end,
        // when the pose is back to standing.
        auto attack =
            Clip("DireravAttack", kAttackSec, false,
                 {{kBruteLook,
                   AnimatedProperty::Scale,
                   {{0.0f, kFull},
                    {0.3f, {0.95f, 1.1f, 0.95f}},
                    {kSlamAt, {1.1f, 0.9f, 1.1f}},
                    {kAttackSec, kFull}}},
                  {kBruteLook,
                   AnimatedProperty::Position,
                   {{0.0f, {0.0f, -0.5f, 0.0f}},
                    {0.3f, {0.0f, -0.5f, -0.06f}},
                    {kSlamAt, kLunge},
                    {kAttackSec, {0.0f, -0.5f, 0.0f}}}},
                  {kArmL, AnimatedProperty::Rotation, arms},
                  {kArmR, AnimatedProperty::Rotation, arms}},
                 {{kSlamAt - 0.02f, "PlayAttakSE"}, {kSlamAt, "KillPlayer"}, {kAttackSec, "EndAttack"}});
        c->states = {{"Idle", idle}, {"Attack", attack}};
        c->defaultState = "Idle";
        // The attack starts on a trigger, while the way back has no condition, so no parameter
        // needs clearing for the creature to return to Idle.
        c->transitions = {{"Idle", "Attack", {C::Trigger("attack")}, {}}, {"Attack", "Idle", {}, 1.0f}};
        return c;
    }();
    return controller;
}

// --- Seventeen ---
constexpr const char* kWalkerLook = "Look";
constexpr const char* kLegL = "Look/LegL";
constexpr const char* kLegR = "Look/LegR";
constexpr const char* kSteam = "Look/Steam";

// Legs swinging `swing` degrees each way, opposite to each other, over one stride of `stride` s.
std::vector<Track> Stride(float stride, float swing, float bob) {
    const glm::vec3 forward{-swing, 0.0f, 0.0f};
    const glm::vec3 back{swing, 0.0f, 0.0f};
    const glm::vec3 low{0.0f, -0.5f, 0.0f};
    const glm::vec3 high{0.0f, -0.5f + bob, 0.0f};
    // The body dips twice a stride, once per step: with a 0.5 s stride it is low at 0, 0.25 and
    // 0.5 s, when the legs are furthest apart, and high at 0.125 and 0.375 s, when they pass each
    // other.
    float h = stride * 0.5f;
    float q = stride * 0.25f;
    return {{kLegL, AnimatedProperty::Rotation, {{0.0f, forward}, {h, back}, {stride, forward}}},
            {kLegR, AnimatedProperty::Rotation, {{0.0f, back}, {h, forward}, {stride, back}}},
            {kWalkerLook,
             AnimatedProperty::Position,
             {{0.0f, low}, {q, high}, {h, low}, {h + q, high}, {stride, low}}}};
}

// Adds a puff of steam that swells from 0.6 to 1.2 of its size and shrinks back within `puff`
// seconds. The tracks are taken by value and returned, so the call can wrap Stride directly.
std::vector<Track> Fuming(std::vector<Track> tracks, float puff) {
    tracks.push_back({kSteam,
                      AnimatedProperty::Scale,
                      {{0.0f, kFull * 0.6f}, {puff * 0.5f, kFull * 1.2f}, {puff, kFull * 0.6f}}});
    return tracks;
}

std::shared_ptr<const AnimatorController> SeventeenController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        auto walk = Stride(0.5f, 28.0f, 0.03f);
        // The two single-key tracks hide the steam and set the body upright. The other states
        // change both, so the walk spells them out instead of relying on what the state before it
        // left behind.
        walk.push_back({kSteam, AnimatedProperty::Scale, {{0.0f, kRest}}});
        walk.push_back({kWalkerLook, AnimatedProperty::Rotation, {{0.0f, kRest}}});
        // Stamping on the spot and rocking from side to side while it turns.
        auto stamp = Fuming(Stride(0.2f, 12.0f, 0.05f), 0.3f);
        stamp.push_back({kWalkerLook,
                         AnimatedProperty::Rotation,
                         {{0.0f, {0, 0, -8}}, {0.15f, {0, 0, 8}}, {0.3f, {0, 0, -8}}}});
        // The stride is longer than when stamping and the legs swing 40 degrees instead of 12, so
        // this reads as a charge.
        auto storm = Fuming(Stride(0.3f, 40.0f, 0.05f), 0.3f);
        storm.push_back({kWalkerLook, AnimatedProperty::Rotation, {{0.0f, {12, 0, 0}}}});  // head down
        c->states = {{"Walk", Clip("SeventeenWalk", 0.5f, true, walk)},
                     {"Rotating", Clip("SeventeenRotating", 0.6f, true, stamp)},
                     {"Angry", Clip("SeventeenAngry", 0.6f, true, storm)}};
        c->defaultState = "Walk";
        // Walk and Angry are not linked directly: a change between them passes through Rotating.
        // When `rotating` clears, `angry` picks the way out, and the two exits exclude each other,
        // so their order does not matter. Setting `angry` during a walk therefore shows only after
        // the next turn.
        c->transitions = {{"Walk", "Rotating", {C::If("rotating")}, {}},
                          {"Angry", "Rotating", {C::If("rotating")}, {}},
                          {"Rotating", "Angry", {C::IfNot("rotating"), C::If("angry")}, {}},
                          {"Rotating", "Walk", {C::IfNot("rotating"), C::IfNot("angry")}, {}}};
        return c;
    }();
    return controller;
}

// --- Moon ---
constexpr const char* kMoonLook = "Look";
constexpr const char* kJaw = "Look/Jaw";
// The jaw drops by 0.2 s and snaps shut at 0.3 s: the bite.
constexpr float kBiteAt = 0.3f;
// Leaves 0.4 s after the bite for the body to draw back while the jaw stays shut.
constexpr float kBiteSec = 0.7f;

std::shared_ptr<const AnimatorController> MoonController() {
    static const auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        // One slow bob and roll in 1.2 s, with the jaw opening by 6 degrees at the top; matching
        // end keys keep the loop smooth.
        auto move =
            Clip("MoonMove", 1.2f, true,
                 {{kMoonLook,
                   AnimatedProperty::Position,
                   {{0.0f, {0.0f, -0.5f, 0.0f}}, {0.6f, {0.0f, -0.42f, 0.0f}}, {1.2f, {0.0f, -0.5f, 0.0f}}}},
                  {kMoonLook,
                   AnimatedProperty::Rotation,
                   {{0.0f, {0, 0, -6}}, {0.6f, {0, 0, 6}}, {1.2f, {0, 0, -6}}}},
                  {kJaw, AnimatedProperty::Rotation, {{0.0f, kRest}, {0.6f, {6, 0, 0}}, {1.2f, kRest}}}});
        // The body rises and draws back while the jaw opens to 45 degrees, then drives forward by
        // 0.15 as it shuts. The kill event shares kBiteAt with both of those keys, so the player
        // dies just as the jaws meet. The lone rotation key takes out the roll of the move clip.
        auto bite = Clip("MoonBite", kBiteSec, false,
                         {{kMoonLook,
                           AnimatedProperty::Position,
                           {{0.0f, {0.0f, -0.5f, 0.0f}},
                            {0.2f, {0.0f, -0.4f, -0.05f}},
                            {kBiteAt, {0.0f, -0.5f, 0.15f}},
                            {kBiteSec, {0.0f, -0.5f, 0.0f}}}},
                          {kMoonLook, AnimatedProperty::Rotation, {{0.0f, kRest}}},
                          {kJaw,
                           AnimatedProperty::Rotation,
                           {{0.0f, kRest}, {0.2f, {45, 0, 0}}, {kBiteAt, kRest}, {kBiteSec, kRest}}}},
                         {{kBiteAt, "KillPlayer"}});
        c->states = {{"Move", move}, {"Bite", bite}};
        c->defaultState = "Move";
        c->transitions = {{"Move", "Bite", {C::Trigger("bite")}, {}}, {"Bite", "Move", {}, 1.0f}};
        return c;
    }();
    return controller;
}

// The object holds the animator, so the returned reference is good only while the object keeps
// that component.
Animator& AddAnimator(SceneObject& object, std::shared_ptr<const AnimatorController> controller) {
    auto* animator = object.AddComponent<Animator>();
    animator->controller = std::move(controller);
    return *animator;
}

}  // namespace

// Binds the three events of the attack clip. The animator is given a plain pointer to `direrav`,
// which must therefore outlive any event the clip can still fire.
Animator& AddDireravAnimator(SceneObject& object, Direrav& direrav) {
    Animator& animator = AddAnimator(object, DireravController());
    animator.BindEvent("KillPlayer", &direrav, &Direrav::KillPlayer);
    animator.BindEvent("PlayAttakSE", &direrav, &Direrav::PlayAttakSE);
    animator.BindEvent("EndAttack", &direrav, &Direrav::EndAttack);
    return animator;
}

// These clips carry no events, so there is nothing to bind; the caller drives the states through
// `rotating` and `angry`.
Animator& AddSeventeenAnimator(SceneObject& object) {
    return AddAnimator(object, SeventeenController());
}

// The bite's single event goes to `kill`, which has to live as long as the animator can play the
// clip.
Animator& AddMoonAnimator(SceneObject& object, KillPlayerOnTouch& kill) {
    Animator& animator = AddAnimator(object, MoonController());
    animator.BindEvent("KillPlayer", &kill, &KillPlayerOnTouch::KillPlayer);
    return animator;
}

}  // namespace grue
