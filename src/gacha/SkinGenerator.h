#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

namespace grue {

class SceneObject;

// The gallery's rows of Grues, one row per kind: the owned normal Grues at z = 0, the owned
// season Grues one row behind, and every special Grue behind them, the locked ones as
// silhouettes. Each Grue stands on a float that carries it as the float bobs.
class SkinGenerator : public Cloneable<SkinGenerator> {
public:
    // Settings.
    float generateDistance = 0.0f;
    float generateHeight = 0.0f;
    float generateRotateY = 0.0f;
    float generateGrueTypeDistance = 0.0f;
    std::shared_ptr<Texture> shadowTexture;
    std::shared_ptr<SceneObject> floatObj;  // its first child carries the Grue
    float floatGenerateHeight = -0.03f;
    Ref<SceneObject> floatHolder;

    static SkinGenerator* Instance;

    float posX = 0.0f;
    float posZ = 0.0f;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    // Places one Grue on its float at the cursor and moves the cursor along the row.
    SceneObject* GenerateSkin(const SceneObject& skinTemplate);

private:
    void NextRow();
    void MakeSilhouette(SceneObject& model) const;
};

}  // namespace grue
