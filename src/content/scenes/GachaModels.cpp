/*
 * Builds three figures for the gacha stage in code, each as a root object with its visible look on
 * a child. Reda and the Rerivazo are animated by clips that name that child, "Look", so the root
 * keeps the position and scale it is given. The coin has no animator and starts transparent. Each
 * call makes a new object, while Reda's controller is built once and shared.
 */
#include "content/scenes/GachaModels.h"

#include "content/terrain/PropVoxels.h"
#include "content/visuals/RerivazoModel.h"
#include "gacha/GachaReda.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/ui/TapTarget.h"

namespace grue {
namespace {

constexpr const char* kFigure = "Look";
// Reda is a head taller than the villagers of the strip.
constexpr float kRedaScale = 1.8f;

// Makes a clip from a single track. Events, where a clip needs them, are added by the caller
// afterwards, as for Reda's stop.
std::shared_ptr<AnimationClip> Clip(const char* name, float length, bool loop, AnimationTrack track) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    clip->tracks.push_back(std::move(track));
    return clip;
}

std::shared_ptr<const AnimatorController> RedaController() {
    using C = AnimatorCondition;
    // Built on the first call and reused after that; it is const, so Redas that share it can't
    // change each other's states.
    static const auto controller = [] {
        AnimatorController c;
        auto idle = Clip("Reda_Idle", 2.0f, true,
                         {kFigure,
                          AnimatedProperty::Scale,
                          {},
                          {{0.0f, glm::vec3(1)}, {1.0f, {1.0f, 1.02f, 1.0f}}, {2.0f, glm::vec3(1)}}});
        // A bouncing stride: up on each step.
        auto walk = Clip("Reda_Walk", 0.5f, true,
                         {kFigure,
                          AnimatedProperty::Position,
                          {},
                          {{0.0f, {0, 0, 0}},
                           {0.125f, {0, 0.08f, 0}},
                           {0.25f, {0, 0, 0}},
                           {0.375f, {0, 0.08f, 0}},
                           {0.5f, {0, 0, 0}}}});
        // He plants his feet with a little bow; then he waits to be tapped.
        auto stop = Clip("Reda_Stop", 0.5f, false,
                         {kFigure,
                          AnimatedProperty::Rotation,
                          {},
                          {{0.0f, {0, 0, 0}}, {0.25f, {12, 0, 0}}, {0.5f, {0, 0, 0}}}});
        // Events reach code by name: AddReda binds these two to GachaReda, so a spelling changed
        // here, "Idel" included, must change there too. The first sits at the start of the bow,
        // the second at 0.5 s, the clip's full length.
        stop->events.push_back({0.0f, "StopMovingSE"});
        stop->events.push_back({0.5f, "ChangeStatusToIdel"});
        c.states = {{"Idle", idle}, {"Walk", walk}, {"Stop", stop}};
        c.defaultState = "Idle";
        c.transitions.push_back({"Idle", "Walk", {C::If(GachaReda::kMovingParameter)}, {}});
        c.transitions.push_back({"Walk", "Stop", {C::IfNot(GachaReda::kMovingParameter)}, {}});
        c.transitions.push_back({"Stop", "Idle", {}, 1.0f});
        return std::make_shared<const AnimatorController>(std::move(c));
    }();
    return controller;
}

}  // namespace

std::shared_ptr<SceneObject> MakeRedaModel() {
    auto root = SceneObject::Create("Reda");
    auto look = MakeVoxelModel(kFigure, MarkCharacterVoxels(2));
    look->SetParent(root.get(), false);
    root->localScale = glm::vec3(kRedaScale);
    auto* collider = root->AddComponent<BoxCollider>();
    collider->size = {0.9f, 1.0f, 0.9f};
    // Centred half its height up, the box spans y from 0 to 1 in the root's units, so it stands on
    // the root's origin instead of reaching below it.
    collider->center = {0.0f, 0.5f, 0.0f};
    root->AddComponent<TapTarget>();
    root->AddComponent<Animator>()->controller = RedaController();
    return root;
}

std::shared_ptr<SceneObject> MakeHiddenRerivazoModel() {
    auto root = SceneObject::Create("HiddenRerivazo");
    // The meadow one, as the first skins' strip shows it; its look is the "Look" the peek moves.
    auto look = MakeRerivazoLook(MonsterStyle::Mushroom);
    look->SetParent(root.get(), false);
    root->localScale = glm::vec3(1.6f);
    AnimatorController c;
    // Peeks out sideways and back, again and again.
    auto peek = Clip("M07", 3.0f, true,
                     {kFigure,
                      AnimatedProperty::Position,
                      {},
                      {{0.0f, {0, 0, 0}}, {1.0f, {0.6f, 0, 0}}, {2.0f, {0.6f, 0, 0}}, {3.0f, {0, 0, 0}}}});
    // No transition links the two states, so M07 waits until code asks the animator for it. Still
    // is a zero-length clip whose one key holds the figure at the origin. The peek's 0.6 is in the
    // root's units: at a scale of 1.6 the figure moves 0.96 sideways, stays there from 1 s to 2 s,
    // then returns.
    c.states = {
        {"Still", Clip("Still", 0.0f, false, {kFigure, AnimatedProperty::Position, {}, {{0.0f, {0, 0, 0}}}})},
        {"M07", peek}};
    c.defaultState = "Still";
    root->AddComponent<Animator>()->controller = std::make_shared<const AnimatorController>(std::move(c));
    return root;
}

std::shared_ptr<SceneObject> MakeGrueRidadazuvModel() {
    auto root = SceneObject::Create("GrueRidadazuv");
    auto look = MakeVoxelModel(kFigure, CoinVoxels());
    look->SetParent(root.get(), false);
    look->localScale = glm::vec3(1.2f);
    // Clear until the payout fades it in.
    for (Renderer* renderer : root->GetComponentsInChildren<Renderer>(true)) {
        // The material is taken by reference, since changing a copy would leave the renderer's own
        // one as it was.
        for (Material& material : renderer->materials) material.SetFloat(Material::kAlphaOffset, 0.0f);
    }
    return root;
}

}  // namespace grue
