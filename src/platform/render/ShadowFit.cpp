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
// The sphere's radius moves in these steps, so small changes of view do not resize the texels.
constexpr float kRadiusStep = 0.5f;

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
    glm::vec3 lo = points.front(), hi = points.front();
    for (const glm::vec3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    glm::vec3 centre = (lo + hi) * 0.5f;
    float radius = 0.0f;
    for (const glm::vec3& p : points) radius = std::max(radius, glm::length(p - centre));
    radius = std::max(kRadiusStep, std::ceil(radius / kRadiusStep) * kRadiusStep);

    glm::vec3 dir = glm::normalize(lightDirection);
    glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::mat4 view = glm::lookAt(centre - dir * (radius + kCasterMargin), centre, up);
    glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0f, 2.0f * radius + kCasterMargin);
    glm::mat4 lightViewProjection = projection * view;

    // Shift the map by less than a texel so that the world origin lands on a texel corner.
    float half = static_cast<float>(mapSize) * 0.5f;
    glm::vec2 texels = glm::vec2(lightViewProjection * glm::vec4(0, 0, 0, 1)) * half;
    glm::vec2 shift = (glm::round(texels) - texels) / half;
    return glm::translate(glm::mat4(1.0f), glm::vec3(shift, 0.0f)) * lightViewProjection;
}

glm::mat4 ShadowFit::TextureMatrix(const glm::mat4& lightViewProjection) {
    glm::mat4 bias =
        glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    return bias * lightViewProjection;
}

}  // namespace grue
