#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace grue {

class SceneObject;

// A float on the gallery's pond: its first child rises, sinks and rocks a little, carrying
// whatever stands on it. Floats along a row are out of step, so the row ripples.
class GalleryFloat : public Cloneable<GalleryFloat> {
public:
    float height = 0.06f;        // units above and below rest
    float period = 2.4f;         // seconds of one bob
    float rock = 3.0f;           // degrees of tilt at the ends of a bob
    float phasePerUnit = 0.45f;  // radians of lag per unit along the row

    void Update() override;
};

// The float template: a round raft on the water, carrying its Grue on its first child.
std::shared_ptr<SceneObject> MakeGalleryFloat();

}  // namespace grue
