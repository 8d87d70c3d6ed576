/*
 * Runs particle emitters on the CPU. Update passes the frame time to Simulate, which ages and
 * moves the living particles and then, while emitting, lets Emit walk the cycle and hand counts to
 * Spawn. Play restarts the cycle and the rate debt but leaves living particles alone. OnEnable
 * registers with the current renderer; OnDisable and the destructor both undo that.
 */
#include "platform/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace grue {
namespace {

constexpr float kPi = 3.14159265358979f;
// A cycle shorter than this would spin the emission loop for nothing.
constexpr float kShortestCycle = 0.01f;

glm::vec3 Rotate(const glm::mat4& m, const glm::vec3& v) {
    return glm::vec3(m * glm::vec4(v, 0.0f));
}

glm::vec3 Transform(const glm::mat4& m, const glm::vec3& p) {
    return glm::vec3(m * glm::vec4(p, 1.0f));
}

}  // namespace

ParticleSystem::~ParticleSystem() {
    // The remembered pointer is followed only while it is still the current renderer; one that has
    // been replaced is not touched.
    if (drawnBy_.renderer && drawnBy_.renderer == RenderSystem::Current()) {
        drawnBy_.renderer->RemoveInstanceSource(this);
    }
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnEnable() {
    drawnBy_.renderer = RenderSystem::Current();
    if (drawnBy_.renderer) drawnBy_.renderer->AddInstanceSource(this);
}

void ParticleSystem::OnDisable() {
    if (drawnBy_.renderer && drawnBy_.renderer == RenderSystem::Current()) {
        drawnBy_.renderer->RemoveInstanceSource(this);
    }
    drawnBy_.renderer = nullptr;
}

void ParticleSystem::Update() {
    Simulate(Engine::Current().clock().deltaTime());
}

void ParticleSystem::Play() {
    if (emitting_) return;
    emitting_ = true;
    cycleTime_ = 0.0f;
    rateDebt_ = 0.0f;
    // Seeding happens once, so a later Play carries on the random sequence instead of repeating
    // it.
    if (!seeded_ && Engine::HasCurrent()) random_.Seed(Engine::Current().effectsRandom().NextBits());
    seeded_ = true;
}

void ParticleSystem::Simulate(float deltaTime) {
    if (deltaTime <= 0.0f) return;
    // Ageing comes first so that particles born this frame start at age zero and are not moved
    // until the next one.
    Age(deltaTime);
    if (emitting_) Emit(deltaTime);
}

void ParticleSystem::Age(float deltaTime) {
    if (particles_.empty()) return;
    // Gravity pulls down the world, whichever way the object is turned.
    glm::vec3 down(0.0f, -1.0f, 0.0f);
    if (space == ParticleSpace::Local && gameObject()) {
        // Local particles turn with the object, so world down is brought into its frame by the
        // inverse rotation.
        down = glm::inverse(gameObject()->rotation()) * down;
    }
    glm::vec3 pull = down * (gravity * deltaTime);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += deltaTime;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, so removal is cheap but order is not kept. The
            // index stays put because the particle moved in has not been aged yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += pull;
        p.position += p.velocity * deltaTime;
        ++i;
    }
}

// Walks the frame through the cycle, wrapping as often as a long frame needs.
void ParticleSystem::Emit(float deltaTime) {
    float cycle = std::max(duration, kShortestCycle);
    float from = cycleTime_;
    float to = cycleTime_ + deltaTime;
    while (true) {
        float end = std::min(to, cycle);
        for (const ParticleBurst& burst : bursts) {
            // The span is half open, so a burst on the border of two frames fires once, and one at
            // time 0 fires in the first frame.
            if (burst.time >= from && burst.time < end) Spawn(burst.count);
        }
        // The fraction is carried over: at 10 a second, a 0.25 s step owes 2.5, spawns 2 and keeps
        // 0.5, and the next such step spawns 3.
        rateDebt_ += rateOverTime * (end - from);
        int owed = static_cast<int>(rateDebt_);
        rateDebt_ -= static_cast<float>(owed);
        Spawn(owed);
        if (to < cycle) break;
        if (!loop) {
            emitting_ = false;
            to = cycle;
            break;
        }
        // With a 1 s cycle, a 0.3 s frame starting at 0.9 covers 0.9 to 1.0, then 0 to 0.2, and
        // leaves the cycle at 0.2.
        from = 0.0f;
        to -= cycle;
    }
    cycleTime_ = to;
}

void ParticleSystem::Spawn(int count) {
    if (count <= 0) return;
    glm::mat4 toWorld = gameObject() ? gameObject()->localToWorldMatrix() : glm::mat4(1.0f);
    bool world = space == ParticleSpace::World;
    // Births beyond maxParticles are dropped, not postponed, as the caller has already taken them
    // off the debt.
    for (int n = 0; n < count && static_cast<int>(particles_.size()) < maxParticles; ++n) {
        glm::vec3 position(0.0f);
        glm::vec3 direction;
        switch (shape) {
            case ParticleShape::Point:
                direction = RandomDirection();
                break;
            case ParticleShape::Sphere:
                direction = RandomDirection();
                // The cube root spreads births evenly through the ball, not bunched at its centre.
                position = direction * (radius * std::cbrt(random_.Value()));
                break;
            case ParticleShape::Cone: {
                float spread = std::tan(glm::radians(std::clamp(coneAngle, 0.0f, 89.0f)));
                float angle = random_.Range(0.0f, 2.0f * kPi);
                float reach = std::sqrt(random_.Value());
                glm::vec2 across(std::cos(angle) * reach, std::sin(angle) * reach);
                position = glm::vec3(across.x * radius, 0.0f, across.y * radius);
                // The square root above spreads births evenly over the disc. The same offset sets
                // the tilt: the centre goes straight up, and the rim leans by the full coneAngle.
                direction = glm::normalize(glm::vec3(across.x * spread, 1.0f, across.y * spread));
                break;
            }
        }
        if (world) {
            position = Transform(toWorld, position);
            // Normalizing again keeps the object's scale out of the start speed.
            direction = glm::normalize(Rotate(toWorld, direction));
        }
        float speed = Draw(startSpeed);
        float lifetime = Draw(startLifetime);
        float size = Draw(startSize);
        particles_.push_back({position, direction * speed, 0.0f, lifetime, size});
    }
}

float ParticleSystem::Draw(const ParticleRange& range) {
    return random_.Range(range.min, range.max);
}

glm::vec3 ParticleSystem::RandomDirection() {
    float z = random_.Range(-1.0f, 1.0f);
    float angle = random_.Range(0.0f, 2.0f * kPi);
    // A uniform z with a uniform angle covers the sphere evenly. For z = 0.6 the ring radius is
    // 0.8; the max stops rounding from giving a negative root.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace grue
