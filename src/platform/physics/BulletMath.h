/*
 * Copies vectors, rotations and poses to Bullet's types and back, one component at a time. Poses
 * carry no scale.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/Pose.h"

// Conversions between the game's math types and Bullet's (both single precision).
namespace grue {

inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    // glm's constructor takes w first and Bullet's takes it last; mixing them up would still
    // compile but give another rotation.
    return {q.w(), q.x(), q.y(), q.z()};
}
inline Pose ToPose(const btTransform& t) {
    return {ToGlm(t.getOrigin()), ToGlm(t.getRotation())};
}

}  // namespace grue
