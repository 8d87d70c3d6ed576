#include "platform/render/BlobShadows.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_set>

namespace grue {
namespace {

// Lifted off the ground a little, so the disc never fights the floor for its pixels.
constexpr float kLift = 0.01f;
// A sun lower than this (the y of its direction) would throw the disc too far: it stays beneath.
constexpr float kSteepest = 0.3f;

}  // namespace

std::vector<BlobShadow> BlobShadows::Place(const std::vector<DrawItem>& casters,
                                           const glm::vec3& lightDirection, const Settings& settings) {
    std::vector<BlobShadow> blobs;
    std::unordered_set<const MeshRenderer*> seen;
    for (const DrawItem& item : casters) {
        if (!item.mesh || !seen.insert(item.renderer).second) continue;
        glm::vec3 lo(1e30f), hi(-1e30f);
        glm::vec3 a = item.mesh->boundsMin(), b = item.mesh->boundsMax();
        for (int corner = 0; corner < 8; ++corner) {
            glm::vec3 local(corner & 1 ? b.x : a.x, corner & 2 ? b.y : a.y, corner & 4 ? b.z : a.z);
            glm::vec3 world(item.model * glm::vec4(local, 1.0f));
            lo = glm::min(lo, world);
            hi = glm::max(hi, world);
        }
        float height = std::max(0.0f, lo.y - settings.groundHeight);
        float fade = 1.0f - height / settings.fadeHeight;
        if (fade <= 0.0f) continue;
        // Moved the sun's way by half the caster's height, where the middle of its shadow falls.
        glm::vec3 sun = glm::normalize(lightDirection);
        glm::vec2 lean = std::abs(sun.y) > kSteepest ? glm::vec2(sun.x, sun.z) / -sun.y : glm::vec2(0.0f);
        lean *= (hi.y - lo.y) * 0.5f;
        glm::vec3 at((lo.x + hi.x) * 0.5f + lean.x, std::min(lo.y, settings.groundHeight) + kLift,
                     (lo.z + hi.z) * 0.5f + lean.y);
        glm::vec3 size((hi.x - lo.x) * settings.spread, 1.0f, (hi.z - lo.z) * settings.spread);
        blobs.push_back({glm::scale(glm::translate(glm::mat4(1.0f), at), size), settings.strength * fade});
    }
    return blobs;
}

}  // namespace grue
