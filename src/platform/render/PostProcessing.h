#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace grue {

// The colour grading of the 3D picture (the interface stays as drawn).
struct PostProcessProfile {
    glm::vec3 tint{1.0f};     // multiplies the picture
    float saturation = 1.0f;  // 0 grey, 1 as drawn
    float contrast = 1.0f;    // around mid grey
    float vignette = 0.0f;    // how dark the corners get, 0 to 1
};

// Tint, saturation and contrast as one affine colour matrix (w of the colour is 1).
glm::mat4 ColourGrade(const PostProcessProfile& profile);

// A scene's post-processing: while the component is enabled (and the render pipeline allows
// post-processing), the picture is graded by its profile. The first enabled volume counts.
class PostProcessVolume : public Cloneable<PostProcessVolume> {
public:
    PostProcessProfile profile;
};

// A full-screen material: a built-in full-screen shader by name, with its named values.
// "BrokenGlass" reads "_Center" (the impact in the picture's uv, x and y), "_CrackColor" (alpha:
// how strongly the cracks show) and "_Distortion" (how far each shard shifts the picture).
struct FullScreenMaterial {
    static constexpr const char* kBrokenGlass = "BrokenGlass";

    std::string shader;
    Material values;
};

}  // namespace grue
