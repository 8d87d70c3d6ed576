#include "platform/physics/ShapeDesc.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace grue {
namespace {

// Bullet cannot build a shape of zero thickness; a flattened model keeps a sliver.
constexpr float kMinExtent = 1e-4f;
// Bullet's usual collision margin, reduced for small boxes so that the margin never exceeds them.
constexpr float kBoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> BuildBox(glm::vec3 halfExtents) {
    halfExtents = glm::max(halfExtents, glm::vec3(kMinExtent));
    auto box = std::make_unique<btBoxShape>(btVector3(halfExtents.x, halfExtents.y, halfExtents.z));
    float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    box->setMargin(std::min(kBoxMargin, 0.2f * smallest));
    return box;
}

std::unique_ptr<btCollisionShape> BuildCapsule(float radius, float halfLength, int axis) {
    radius = std::max(radius, kMinExtent);
    float length = 2.0f * std::max(halfLength, 0.0f);
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, length);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, length);
        default:
            return std::make_unique<btCapsuleShape>(radius, length);
    }
}

}  // namespace

std::unique_ptr<btCollisionShape> BuildShape(const ShapeDesc& desc) {
    switch (desc.kind) {
        case ShapeDesc::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(desc.size.x, kMinExtent));
        case ShapeDesc::Kind::Capsule:
            return BuildCapsule(desc.size.x, desc.size.y, desc.axis);
        case ShapeDesc::Kind::Box:
            break;
    }
    return BuildBox(desc.size);
}

}  // namespace grue
