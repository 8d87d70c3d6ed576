#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "state/GameEnums.h"

namespace grue {

// The gallery's camera: it looks at one Grue of one row (its line within the kind, the kind's
// column) and glides there a fixed fraction of the remaining way each frame.
class SkinCamera : public Cloneable<SkinCamera> {
public:
    // Settings.
    float smoothness = 0.0f;
    glm::vec3 positionOffset{0.0f};  // where line 0 of the normal row is seen from

    float xMoveDistance = 0.0f;
    int currentLineIndex = 0;
    float zMoveDistance = 0.0f;
    int currentColumnIndex = 0;
    glm::vec3 newPos{0.0f};
    GrueType grueType = GrueType::Normal;

    static SkinCamera* Instance;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void UpdateIndexAndNewPos();
    void UpdateGrueType(GrueType type);

    // The row of a kind: normal, season, special from the front.
    static int ColumnOf(GrueType type);
    // The kind of the current skin; normal when its template is missing.
    static GrueType CurrentSkinKind();

private:
    int LineOf(GrueType type) const;
};

}  // namespace grue
