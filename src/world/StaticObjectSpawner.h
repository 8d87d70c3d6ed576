#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

class SceneObject;

// Places one object on its row once: a stationary enemy, or the character of a mark row.
class StaticObjectSpawner : public Cloneable<StaticObjectSpawner> {
public:
    std::shared_ptr<SceneObject> obj;  // what to place; set by the terrain generator
    glm::vec3 spawnPos{0.0f};          // local position under the row's "EnemyHolder"
    Ref<SceneObject> objectHolder;

    void Start() override;
};

}  // namespace grue
