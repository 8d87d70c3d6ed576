#include "platform/render/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

namespace grue {
namespace {

// Casters up to this far beyond the covered sphere, toward the light, still throw their shadows
// into it.
constexpr float kCasterMargin = 30.0f;
// The box's sides grow in these steps, so small changes of view do not resize the texels.
constexpr float kSizeStep = 1.0f;

glm::vec3 Unproject(const glm::mat4& toWorld, float x, float y, float z) {
    glm::vec4 p = toWorld * glm::vec4(x, y, z, 1.0f);
    return glm::vec3(p) / p.w;
}

// The part of the segment a→b inside the ground layer and near enough to the camera.
void ClipToGround(const glm::vec3& a, const glm::vec3& b, std::vector<glm::vec3>& out) {
    glm::vec3 d = b - a;
    float length = glm::length(d);
    if (length <= 0.0f) return;
    float t0 = 0.0f, t1 = std::min(1.0f, ShadowFit::kMaxDistance / length);
    if (std::abs(d.y) < 1e-6f) {
        if (a.y < ShadowFit::kGroundBottom || a.y > ShadowFit::kGroundTop) return;
    } else {
        float lo = (ShadowFit::kGroundBottom - a.y) / d.y;
        float hi = (ShadowFit::kGroundTop - a.y) / d.y;
        if (lo > hi) std::swap(lo, hi);
        t0 = std::max(t0, lo);
        t1 = std::min(t1, hi);
    }
    if (t0 > t1) return;
    out.push_back(a + d * t0);
    out.push_back(a + d * t1);
}

}  // namespace

std::optional<glm::mat4> ShadowFit::LightViewProjection(const glm::mat4& cameraViewProjection,
                                                        const glm::vec3& lightDirection, int mapSize) {
    glm::mat4 toWorld = glm::inverse(cameraViewProjection);
    std::vector<glm::vec3> points;
    for (float x : {-1.0f, 1.0f}) {
        for (float y : {-1.0f, 1.0f})
            ClipToGround(Unproject(toWorld, x, y, -1.0f), Unproject(toWorld, x, y, 1.0f), points);
    }
    if (points.empty()) return std::nullopt;

    // The light looks along its direction from the world origin; its orientation never changes,
    // so a box that only moves keeps its texels on the same grid of the world.
    glm::vec3 dir = glm::normalize(lightDirection);
    glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::mat4 view = glm::lookAt(glm::vec3(0.0f), dir, up);
    glm::vec3 lo = glm::vec3(view * glm::vec4(points.front(), 1.0f)), hi = lo;
    for (const glm::vec3& p : points) {
        glm::vec3 q = glm::vec3(view * glm::vec4(p, 1.0f));
        lo = glm::min(lo, q);
        hi = glm::max(hi, q);
    }
    auto stepUp = [](float length) { return std::max(kSizeStep, std::ceil(length / kSizeStep) * kSizeStep); };
    glm::vec2 size(stepUp(hi.x - lo.x), stepUp(hi.y - lo.y));
    // Whole texels, so shadow edges hold still while the camera follows the character.
    glm::vec2 texel = size / static_cast<float>(mapSize);
    glm::vec2 corner = glm::floor(glm::vec2(lo) / texel) * texel;
    // View space looks down -z: the far plane lies just beyond the lowest ground seen, the near one
    // far enough toward the light to take in whatever can throw a shadow onto it.
    float nearest = std::floor(-hi.z - kCasterMargin);
    float farthest = std::ceil(-lo.z + 1.0f);
    glm::mat4 projection =
        glm::ortho(corner.x, corner.x + size.x, corner.y, corner.y + size.y, nearest, farthest);
    return projection * view;
}

glm::mat4 ShadowFit::TextureMatrix(const glm::mat4& lightViewProjection) {
    glm::mat4 bias =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return bias * lightViewProjection;
}

}  // namespace grue
