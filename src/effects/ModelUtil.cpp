/*
 * Fades and dissolves models by moving one float on their materials a step each frame. The public
 * routines collect the object's materials once, as pairs of renderer and index, and hand them to
 * Drive, which writes the value and ends when the first material has reached its end or is gone,
 * or the object is. Destroying a model runs its dissolve as a separate routine on the model
 * itself, while the caller's routine only waits and then destroys.
 */
#include "effects/ModelUtil.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

constexpr const char* kUntagged = "Untagged";

// How far a fade of `duration` seconds has come after t seconds. A fade of no length is over at
// once rather than dividing by zero.
float Progress(double t, float duration) {
    return duration > 0.0f ? static_cast<float>(std::clamp(t / duration, 0.0, 1.0)) : 1.0f;
}

// Looks the material up afresh for each use instead of keeping a pointer, since between frames a
// renderer may go or its list may shrink; gives null then.
Material* Resolve(const std::pair<Ref<Renderer>, std::size_t>& slot) {
    Renderer* renderer = slot.first.get();
    return renderer && slot.second < renderer->materials.size() ? &renderer->materials[slot.second] : nullptr;
}

}  // namespace

std::vector<ModelUtil::MaterialSlot> ModelUtil::CollectSlots(SceneObject& go) {
    std::vector<MaterialSlot> slots;
    for (Renderer* renderer : go.GetComponentsInChildren<Renderer>()) {
        for (std::size_t i = 0; i < renderer->materials.size(); ++i) slots.emplace_back(renderer, i);
    }
    return slots;
}

std::vector<Material*> ModelUtil::GetMaterials(SceneObject& go) {
    std::vector<Material*> materials;
    for (const MaterialSlot& slot : CollectSlots(go)) materials.push_back(Resolve(slot));
    return materials;
}

void ModelUtil::SetDissolve(SceneObject* go, float value) {
    if (!go) return;
    for (Material* m : GetMaterials(*go)) m->SetFloat(Material::kDissolveOffset, value);
}

Routine ModelUtil::Drive(Ref<SceneObject> go, std::vector<MaterialSlot> materials, std::string_view name,
                         float duration, bool rising) {
    // Summed in double: sixty float frame times of 1/60 s fall just short of one second.
    double t = 0.0;
    while (go && !materials.empty()) {
        const Material* first = Resolve(materials.front());
        if (!first) co_return;
        float value = first->GetFloat(name);
        // The end test reads the value before writing, so an object already at its end is left as
        // it is. Otherwise, with a duration above zero, the first step writes the start value
        // whatever was there: rising over 0.5 s from 0.3 goes to 0 first, and to 0.2 after 0.1 s.
        if (rising ? value >= 1.0f : value <= 0.0f) co_return;
        float progress = Progress(t, duration);
        for (const MaterialSlot& slot : materials) {
            if (Material* m = Resolve(slot)) m->SetFloat(name, rising ? progress : 1.0f - progress);
        }
        t += Engine::Current().clock().deltaTime();
        co_await Wait::Frame();
    }
}

Routine ModelUtil::DissolveObject(SceneObject* go, float dissolveTime) {
    if (!go) co_return;
    go->tag = kUntagged;
    co_await Drive(go, CollectSlots(*go), Material::kDissolveOffset, dissolveTime, true);
}

// go must not be null here; DestroyObject has checked it.
void ModelUtil::DissolveObjectAsync(SceneObject* go, float dissolveTime) {
    go->tag = kUntagged;
    std::vector<MaterialSlot> materials = CollectSlots(*go);
    if (materials.empty()) return;
    Renderer* host = materials.front().first.get();
    host->StartCoroutine(Drive(go, std::move(materials), Material::kDissolveOffset, dissolveTime, true));
}

Routine ModelUtil::DestroyObject(SceneObject* go, float dissolveTime, float destroyDelay) {
    if (!go) co_return;
    // Held as a Ref because something else may destroy the object during the wait.
    Ref<SceneObject> target(go);
    DissolveObjectAsync(go, dissolveTime);
    co_await Wait::Seconds(dissolveTime + destroyDelay);
    if (target) Engine::Current().Destroy(target.get());
}

// The object keeps its tag while it fades.
Routine ModelUtil::ChangeObjectAlphaToZero(SceneObject* go, float duration) {
    if (!go) co_return;
    co_await Drive(go, CollectSlots(*go), Material::kAlphaOffset, duration, false);
}

Routine ModelUtil::ChangeObjectAlphaToOne(SceneObject* go, float duration) {
    if (!go) co_return;
    co_await Drive(go, CollectSlots(*go), Material::kAlphaOffset, duration, true);
}

}  // namespace grue
