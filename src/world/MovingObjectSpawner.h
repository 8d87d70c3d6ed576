#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace grue {

class SceneObject;

// Keeps sending one kind of object (a log, a travelling enemy) across its row from one end, at
// random intervals, for as long as the row lives.
class MovingObjectSpawner : public Cloneable<MovingObjectSpawner> {
public:
    std::shared_ptr<SceneObject> movingObject;  // what to send; set by the terrain generator
    Ref<SceneObject> spawnPos;                  // spawn point on the right-hand end (negative z)
    float minSeparationTime = 0.0f;             // seconds between two objects, at least
    float maxSeparationTime = 0.0f;             // and at most
    bool spawnFromRight = true;                 // objects start at -z and travel toward +z
    Ref<SceneObject> objectHolder;              // parent of the spawned objects

    void Start() override;
    Routine SpawnObject();

private:
    void SpawnOne();
};

}  // namespace grue
