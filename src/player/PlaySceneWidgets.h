#pragma once

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace grue {

// Showing and hiding the play screen's widgets by their component or object. Widgets that no
// longer exist (the title after a first launch's scene change) are skipped.
namespace PlaySceneWidgets {

inline SceneObject* ObjectOf(const Ref<SceneObject>& object) {
    return object.get();
}

template <class T>
SceneObject* ObjectOf(const Ref<T>& component) {
    T* c = component.get();
    return c ? c->gameObject() : nullptr;
}

template <class T>
void SetShown(const Ref<T>& target, bool shown) {
    SceneObject* object = ObjectOf(target);
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace PlaySceneWidgets

}  // namespace grue
