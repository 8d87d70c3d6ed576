#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routine/Routine.h"

namespace grue {

class SceneObject;

// Makes models vanish and come back by driving their materials' "_DissolveOffset" (0 intact,
// 1 gone) and "_AlphaOffset" (1 opaque, 0 clear), and dissolves models before destroying them.
// The timed operations are routines the caller starts on one of its own components; each
// collects the object's materials once, when it starts, and moves one step a frame.
class ModelUtil {
public:
    static void SetDissolve(SceneObject* go, float value);
    // Retags the object "Untagged" so that no search for hostile objects finds it any more.
    static Routine DissolveObject(SceneObject* go, float dissolveTime);
    // Dissolves the object and destroys it dissolveTime + destroyDelay seconds after the call,
    // finished or not.
    static Routine DestroyObject(SceneObject* go, float dissolveTime, float destroyDelay);
    static Routine ChangeObjectAlphaToZero(SceneObject* go, float duration);
    static Routine ChangeObjectAlphaToOne(SceneObject* go, float duration);

    // The material instances of every renderer of the object and of its active descendants,
    // renderer by renderer in hierarchy order.
    static std::vector<Material*> GetMaterials(SceneObject& go);

private:
    // A material as a renderer holds it, so a routine notices when the renderer is gone.
    using MaterialSlot = std::pair<Ref<Renderer>, std::size_t>;

    // The dissolve of DestroyObject: it runs by itself, on the object's own first renderer, so it
    // ends when the object is destroyed.
    static void DissolveObjectAsync(SceneObject* go, float dissolveTime);
    static std::vector<MaterialSlot> CollectSlots(SceneObject& go);
    // Moves one value toward 1 (rising) or 0 each frame over `duration` until the first material
    // has reached the end.
    static Routine Drive(Ref<SceneObject> go, std::vector<MaterialSlot> materials, std::string_view name,
                         float duration, bool rising);
};

}  // namespace grue
