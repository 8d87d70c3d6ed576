/*
 * Walks from the widget's own object up through its parents: one enabled group switched off
 * silences the subtree, while disabled groups are ignored.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/TransparencyGroup.h"

namespace grue {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* o = gameObject(); o; o = o->parent()) {
        for (auto* group : o->GetComponents<TransparencyGroup>()) {
            if (group->enabled() && !group->interactable) return false;
        }
    }
    return true;
}

}  // namespace grue
