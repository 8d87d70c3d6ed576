#include "world/MovingObjectSpawner.h"

#include "platform/core/Engine.h"
#include "world/MovingObject.h"
#include "world/RowObjectKinds.h"

namespace grue {

void MovingObjectSpawner::Start() {
    if (movingObject) StartCoroutine(SpawnObject());
}

Routine MovingObjectSpawner::SpawnObject() {
    Random& random = Engine::Current().random();
    for (;;) {
        SpawnOne();
        co_await Wait::Seconds(random.Range(minSeparationTime, maxSeparationTime));
    }
}

// Objects from the right start up to two units beyond the spawn point and face +z; objects from
// the left start as far beyond the mirrored point and face -z.
void MovingObjectSpawner::SpawnOne() {
    Engine& engine = Engine::Current();
    float r = engine.random().Range(0.0f, 2.0f);
    glm::vec3 p = spawnPos->position();
    glm::vec3 at =
        spawnFromRight ? glm::vec3(p.x, p.y + 0.1f, p.z + r) : glm::vec3(p.x, p.y + 0.1f, -p.z - r);
    glm::quat facing = spawnFromRight ? glm::quat(1, 0, 0, 0) : QuaternionFromEuler({0, 180, 0});
    bool seventeen = movingObject->GetComponent<OwnHeightWalker>() != nullptr;
    // Seventeens walk at their own height rather than the spawn point's.
    if (seventeen) at.y = movingObject->localPosition.y;
    SceneObject* spawned = engine.Instantiate(*movingObject, at, facing, objectHolder.get());
    if (seventeen) {
        if (auto* mover = spawned->GetComponent<MovingObject>())
            mover->speed += engine.random().Range(-1.0f, 1.0f);
    }
}

}  // namespace grue
