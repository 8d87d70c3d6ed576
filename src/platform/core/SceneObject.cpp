/*
 * Implements the object tree: parent links, transforms, activation, components and cloning.
 * Parents own their children through shared_ptr, and children point back with raw pointers. World
 * transforms and liveness are worked out on demand by walking up to the root, so no cache needs
 * refreshing when an ancestor moves. Activation changes on a live object are passed to the engine;
 * on a template they just set flags.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace grue {
namespace {

constexpr float kPi = 3.14159265358979f;

// Maps an angle into [0, 360): -90 becomes 270 and 720 becomes 0.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // fmod of a value just below 0 rounds to 360 after the shift
    return d >= 360.0f ? 0.0f : d;
}

glm::quat FromEuler(const glm::vec3& degrees) {
    glm::vec3 r = degrees * (kPi / 180.0f);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The right-hand factor acts first. ToEuler's matrix terms depend on this exact order, so the
    // two must change together.
    return qy * qx * qz;
}

glm::vec3 ToEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto R = [&](int row, int col) { return m[col][row]; };
    // For this rotation order, row 1, column 2 holds -sin(x). Rounding can push it slightly past
    // 1, where asin would give NaN, hence the clamp.
    float sx = std::clamp(-R(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(R(0, 2), R(2, 2));
        z = std::atan2(R(1, 0), R(1, 1));
    } else {
        // Within about 0.26 degrees of x = 90 or -90, y and z turn about the same axis, so z is
        // set to 0 and y takes up both: x 90, y 30, z 10 reads back as 90, 20, 0.
        y = std::atan2(-R(2, 0), R(0, 0));
        z = 0.0f;
    }
    glm::vec3 d = glm::vec3(x, y, z) * (180.0f / kPi);
    return {Wrap360(d.x), Wrap360(d.y), Wrap360(d.z)};
}

}  // namespace

glm::quat QuaternionFromEuler(const glm::vec3& degrees) { return FromEuler(degrees); }
glm::vec3 EulerFromQuaternion(const glm::quat& rotation) { return ToEuler(rotation); }

std::shared_ptr<SceneObject> SceneObject::Create(std::string name) {
    return std::make_shared<SceneObject>(std::move(name));
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (!o->active_) return false;
    }
    return true;
}

bool SceneObject::live() const {
    const SceneObject* r = this;
    while (r->parent_) r = r->parent_;
    return r->scene_ && r->scene_->live() && !destroyed_;
}

SceneObject* SceneObject::root() {
    SceneObject* r = this;
    while (r->parent_) r = r->parent_;
    return r;
}

Scene* SceneObject::scene() const {
    const SceneObject* r = this;
    while (r->parent_) r = r->parent_;
    return r->scene_;
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // The flag is per object, but the engine also needs the state inherited from above; a root
    // counts as having an active parent.
    if (live()) Engine::Current().RefreshActivation(*this, parent_ ? parent_->activeInHierarchy() : true);
}

// --- transform ---

glm::mat4 SceneObject::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.0f), localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

glm::vec3 SceneObject::position() const {
    return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void SceneObject::SetPosition(const glm::vec3& position) {
    // Solves parent matrix * local = world for the local position, so it needs ancestors without a
    // zero scale: their matrix must have an inverse.
    localPosition =
        parent_ ? glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(position, 1.0f)) : position;
}

glm::quat SceneObject::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(const glm::quat& rotation) {
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * rotation) : rotation;
}

glm::vec3 SceneObject::eulerAngles() const { return ToEuler(rotation()); }
void SceneObject::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
glm::vec3 SceneObject::localEulerAngles() const { return ToEuler(localRotation); }
void SceneObject::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = FromEuler(degrees); }

// Multiplies per axis and ignores rotation. Under a parent scaled (2, 1, 1), an unscaled child
// turned 90 degrees about z still reports (2, 1, 1), though its y axis is the one stretched.
glm::vec3 SceneObject::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

void SceneObject::Rotate(const glm::vec3& eulerDegrees) {
    localRotation = glm::normalize(localRotation * FromEuler(eulerDegrees));
}

void SceneObject::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    // Too close to give a direction, so the current rotation is kept.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(LookRotation(dir, worldUp));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    glm::vec3 f = glm::normalize(forward);
    // The forward vector must not be zero. Forward +z with up +y gives r = +x and u = +y, the
    // identity rotation.
    glm::vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);  // looking straight up or down
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

// --- hierarchy ---

void SceneObject::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        // Drops the parent's owning reference, so the caller must hold another one for the object
        // to outlive this line.
        siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; }));
        parent_ = nullptr;
    } else if (scene_) {
        scene_->RemoveRoot(this);
        scene_ = nullptr;
    }
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so an object can't become its own parent either. Both
    // checks come before any change, so a refused call leaves the tree as it was.
    for (SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) throw std::invalid_argument("SetParent would make an object its own ancestor");
    }
    bool wasLive = live();
    if (wasLive && parent && !parent->live()) {
        throw std::invalid_argument("A live object cannot move under a template");
    }
    // Read before detaching, which cuts the links to the old ancestors and clears a root's scene
    // pointer.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    Scene* scene = this->scene();

    // Keeps the object alive between owners. With a null parent and no scene nobody takes it over,
    // so the caller must hold a reference of its own.
    auto self = shared_from_this();
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(self);
    } else if (scene) {
        scene_ = scene;
        scene->roots_.push_back(self);
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        localScale = worldScale / parentScale;
    }
    // A tree entering a live scene is brought to life; one that was already live just has its
    // inherited active state rechecked. A move between templates needs neither.
    if (!wasLive && live()) {
        Engine::Current().BringToLife(*this);
    } else if (wasLive) {
        Engine::Current().RefreshActivation(*this, parent_ ? parent_->activeInHierarchy() : true);
    }
}

SceneObject* SceneObject::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->destroyed_ || child->name_ != head) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings can share a name, so a miss below this one goes on to the next match.
        if (auto* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// --- components ---

Component* SceneObject::AddComponent(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    components_.push_back(std::move(component));
    if (live()) {
        Engine& engine = Engine::Current();
        engine.RegisterComponent(*raw);
        engine.RefreshComponent(*raw, activeInHierarchy());
    }
    return raw;
}

std::shared_ptr<SceneObject> SceneObject::CloneTree() const {
    CloneContext context;
    CloneMap map;
    auto copy = CloneInto(map);
    // Waits until the whole tree is copied, since a reference may point at an object copied later
    // than its holder.
    context.RemapAll(map);
    return copy;
}

// Copies depth first, recording each original with its copy in the map. Destroyed components and
// children are left out. The top copy gets neither parent nor scene, so it is not live.
std::shared_ptr<SceneObject> SceneObject::CloneInto(CloneMap& map) const {
    auto copy = std::make_shared<SceneObject>(name_);
    copy->tag = tag;
    copy->layer = layer;
    copy->active_ = active_;
    copy->localPosition = localPosition;
    copy->localRotation = localRotation;
    copy->localScale = localScale;
    map.objects[this] = copy;
    for (const auto& c : components_) {
        if (c->destroyed()) continue;
        auto clone = c->Clone();
        clone->owner_ = copy.get();
        map.components[c.get()] = clone;
        copy->components_.push_back(std::move(clone));
    }
    for (const auto& child : children_) {
        if (child->destroyed_) continue;
        auto childCopy = child->CloneInto(map);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

// --- Component ---

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (owner_ && owner_->live() && !destroyed_) Engine::Current().RefreshComponent(*this, owner_->activeInHierarchy());
}

// Doesn't ask whether the object is live, so an enabled component on an active template passes.
bool Component::isActiveAndEnabled() const {
    return !destroyed_ && enabled_ && owner_ && owner_->activeInHierarchy();
}

}  // namespace grue

namespace grue {

bool IsDestroyed(const SceneObject& object) { return object.destroyed(); }
bool IsDestroyed(const Component& component) { return component.destroyed(); }

}  // namespace grue
