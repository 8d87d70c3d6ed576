#include "content/ui/ShapePainting.h"

#include <algorithm>
#include <cmath>

namespace grue {

namespace {

glm::u8vec4 ToBytes(const glm::vec4& colour) {
    return glm::u8vec4(glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void BlendOver(Image& image, int x, int y, const glm::vec4& colour, float coverage) {
    float sa = colour.a * std::clamp(coverage, 0.0f, 1.0f);
    if (sa <= 0.0f) return;
    if (sa >= 1.0f) {
        image.Set(x, y, ToBytes(colour));
        return;
    }
    glm::vec4 dst = glm::vec4(image.At(x, y)) / 255.0f;
    float outAlpha = sa + dst.a * (1.0f - sa);
    // Straight alpha: an edge pixel keeps the shape's colour, so filtering shows no dark fringe.
    glm::vec3 rgb = (glm::vec3(colour) * sa + glm::vec3(dst) * dst.a * (1.0f - sa)) / outAlpha;
    image.Set(x, y, ToBytes(glm::vec4(rgb, outAlpha)));
}

void FillRoundedRect(Image& image, glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& colour) {
    glm::vec2 centre = (min + max) * 0.5f;
    glm::vec2 half = (max - min) * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    int x0 = std::max(0, static_cast<int>(std::floor(min.x)));
    int y0 = std::max(0, static_cast<int>(std::floor(min.y)));
    int x1 = std::min(image.width(), static_cast<int>(std::ceil(max.x)));
    int y1 = std::min(image.height(), static_cast<int>(std::ceil(max.y)));
    // Most of an opaque shape simply replaces what lies under it.
    bool opaque = colour.a >= 1.0f;
    glm::u8vec4 solid = ToBytes(colour);
    for (int y = y0; y < y1; ++y) {
        float qy = std::abs(y + 0.5f - centre.y) - (half.y - radius);
        // Half the shape's width along this row; a pixel a whole pixel inside it is fully covered.
        float rowHalf = qy <= 0.0f    ? half.x
                        : qy < radius ? half.x - radius + std::sqrt(radius * radius - qy * qy)
                                      : 0.0f;
        float inner = std::abs(centre.y - (y + 0.5f)) < half.y - 1.0f ? rowHalf - 1.0f : -1.0f;
        for (int x = x0; x < x1; ++x) {
            float dx = std::abs(x + 0.5f - centre.x);
            if (dx < inner) {
                opaque ? image.Set(x, y, solid) : BlendOver(image, x, y, colour, 1.0f);
                continue;
            }
            // Near the outline: the signed distance from the pixel's centre, negative inside.
            glm::vec2 q{dx - (half.x - radius), qy};
            float distance = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
            BlendOver(image, x, y, colour, 0.5f - distance);
        }
    }
}

}  // namespace grue
