#pragma once

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"

namespace grue {

// The character whose body (or a part of it) a creature's zone has met, or null for anything else.
inline Player* TouchedPlayer(const Collider& other) {
    SceneObject* object = other.gameObject();
    return object ? object->GetComponentInParent<Player>() : nullptr;
}

}  // namespace grue
