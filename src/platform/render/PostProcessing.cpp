#include "platform/render/PostProcessing.h"

namespace grue {
namespace {

// The picture's brightness, by the eye's weights of red, green and blue.
constexpr glm::vec3 kLuma{0.2126f, 0.7152f, 0.0722f};

}  // namespace

glm::mat4 ColourGrade(const PostProcessProfile& profile) {
    glm::mat4 tint(1.0f);
    for (int i = 0; i < 3; ++i) tint[i][i] = profile.tint[i];
    // Towards grey: each channel keeps `saturation` of itself and takes the rest from the luma.
    glm::mat4 saturation(1.0f);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            saturation[column][row] =
                (row == column ? profile.saturation : 0.0f) + (1.0f - profile.saturation) * kLuma[column];
    // Around mid grey.
    glm::mat4 contrast(profile.contrast);
    contrast[3] = glm::vec4(glm::vec3(0.5f * (1.0f - profile.contrast)), 1.0f);
    return contrast * saturation * tint;
}

}  // namespace grue
