/*
 * Holds a scene's root objects and finds or removes them by linear search. While the scene is
 * live, adding a root goes through the current engine instead of straight into the list.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace grue {

SceneObject* Scene::AddRoot(std::shared_ptr<SceneObject> object) {
    // Taken first, because the moves below leave object empty.
    SceneObject* raw = object.get();
    if (live_) return Engine::Current().Adopt(std::move(object));
    object->scene_ = this;
    roots_.push_back(std::move(object));
    return raw;
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r->name() == name; });
    return it == roots_.end() ? nullptr : it->get();
}

void Scene::RemoveRoot(const SceneObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
    // Erasing gives up the scene's share of ownership; an object that is not a root is ignored.
    if (it != roots_.end()) roots_.erase(it);
}

}  // namespace grue
