#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/tween/TweenState.h"

namespace grue {

class Random;

// The part of the local transform that a punch or shake moves.
enum class OffsetChannel { Position, Rotation, Scale };

// Punches and shakes: an offset that runs through waypoints spaced evenly in time, from nothing back
// to nothing. Each frame applies only the change of the offset, so the object can move on by other
// means meanwhile (a following rig, another tween) and ends where those left it.
class OffsetTween final : public TweenState {
public:
    OffsetTween(SceneObject* target, OffsetChannel channel, std::vector<glm::vec3> waypoints, float duration)
        : TweenState(target, duration), channel_(channel), waypoints_(std::move(waypoints)) {}

    // Out to the punch, then back and forth past the start (elasticity 0: never past it, 1: as far
    // the other way), fading, about vibrato swings a second.
    static std::vector<glm::vec3> PunchWaypoints(const glm::vec3& punch, float duration, int vibrato,
                                                 float elasticity);
    // Jumps in random directions up to the strength on each axis, about vibrato a second; each
    // direction is roughly opposite to the last, off by up to randomness degrees. fadeOut shrinks the
    // jumps towards the end.
    static std::vector<glm::vec3> ShakeWaypoints(const glm::vec3& strength, float duration, int vibrato,
                                                 float randomness, bool fadeOut, Random& random);

protected:
    void Begin(bool /*relative*/) override {}
    void Apply(float eased) override;

private:
    glm::vec3 OffsetAt(float progress) const;

    OffsetChannel channel_;
    std::vector<glm::vec3> waypoints_;
    glm::vec3 applied_{0.0f};  // the offset written so far
};

}  // namespace grue
