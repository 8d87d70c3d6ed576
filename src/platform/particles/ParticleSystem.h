#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace grue {

// A value drawn anew for each particle, uniform in [min, max].
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
};

// `count` particles at once when the cycle reaches `time` seconds.
struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

enum class ParticleShape {
    Point,   // from the origin, in every direction
    Sphere,  // from inside a ball of `radius`, outward
    Cone,    // from a disc of `radius`, within `coneAngle` of the local up axis
};

enum class ParticleSpace {
    Local,  // particles move with the object (a glow that rides the Grue)
    World,  // particles stay where they were born (a splash the Grue sinks through)
};

// Emits particles over cycles of `duration` seconds (again and again when it loops) at a rate and in
// bursts, moves them under gravity, and shows each as a small voxel whose colour and size change over
// its life. Play starts emitting; Stop ends emitting and lets the living particles finish; Clear
// removes them; a system is stopped when it emits nothing and nothing of it is alive. It simulates in
// every run, seeded from the engine's effects stream, and is drawn only where a renderer draws,
// through the batch path as instanced voxels.
class ParticleSystem : public Cloneable<ParticleSystem>, public InstanceSource {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // --- authored ---
    float duration = 1.0f;
    bool loop = true;
    bool playOnAwake = false;
    float rateOverTime = 10.0f;  // particles a second while emitting
    std::vector<ParticleBurst> bursts;
    ParticleRange startLifetime{1.0f, 1.0f};
    ParticleRange startSpeed{1.0f, 1.0f};
    ParticleRange startSize{0.1f, 0.1f};
    float endSizeFactor = 1.0f;  // size at the end of a life, as a part of the start size
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f};
    bool glows = false;    // the colour also shines, so the voxel stays bright in shade
    float gravity = 0.0f;  // downward acceleration, units per second squared
    ParticleShape shape = ParticleShape::Point;
    float radius = 0.0f;
    float coneAngle = 25.0f;  // degrees
    ParticleSpace space = ParticleSpace::Local;
    int maxParticles = 1000;

    // --- playback ---
    void Play();
    void Stop() { emitting_ = false; }
    void Clear() { particles_.clear(); }
    bool isPlaying() const { return emitting_; }
    bool isStopped() const { return !emitting_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Moves the system on by `deltaTime` seconds (the frame loop calls it with the frame time).
    void Simulate(float deltaTime);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void AppendDrawItems(const RenderQueue::View& view, RenderQueue& queue) override;

private:
    struct Particle {
        glm::vec3 position;  // in the simulation space
        glm::vec3 velocity;
        float age;
        float lifetime;
        float size;
    };

    void Age(float deltaTime);
    void Emit(float deltaTime);
    void Spawn(int count);
    float Draw(const ParticleRange& range);
    glm::vec3 RandomDirection();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float rateDebt_ = 0.0f;  // the part of a particle the rate owes to the next frame
    Random random_;
    bool seeded_ = false;
    // The voxel every particle is drawn with; its materials are the looks of the particles, one each.
    MeshRenderer voxels_;
    // The renderer that asks this system for its voxels; a copy starts unregistered.
    struct Registration {
        RenderSystem* renderer = nullptr;
        Registration() = default;
        Registration(const Registration&) {}
        Registration& operator=(const Registration&) { return *this; }
    };
    Registration drawnBy_;
};

}  // namespace grue
