#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

class Scene;

// A node of the scene hierarchy: name, tag, layer, active flag, a transform and components.
// An object outside any scene is a template (or part of a scene still being built): its
// components exist but run no life cycle until it is brought into a live scene.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    static std::shared_ptr<SceneObject> Create(std::string name = "GameObject");

    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }
    // In a live scene (or among the objects that survive loads), as opposed to a template.
    bool live() const;

    // --- transform ---
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::mat4 localToWorldMatrix() const;
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    // Euler angles in degrees, applied z, then x, then y; read back in [0, 360).
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    void Translate(const glm::vec3& delta) { SetPosition(position() + delta); }
    void Rotate(const glm::vec3& eulerDegrees);  // about the object's own axes
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // --- hierarchy ---
    SceneObject* parent() const { return parent_; }
    // Keeps the world transform unless worldPositionStays is false. A null parent makes it a root
    // of the scene the object is in.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* GetChild(int index) const { return children_.at(index).get(); }
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    // A direct child by name; "a/b" walks down the path.
    SceneObject* Find(std::string_view path) const;
    SceneObject* root();
    Scene* scene() const;

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::shared_ptr<Component> component);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // A copy of this object's tree, with internal references remapped; not yet in any scene.
    std::shared_ptr<SceneObject> CloneTree() const;

private:
    friend class Engine;
    friend class Scene;

    std::shared_ptr<SceneObject> CloneInto(CloneMap& map) const;
    void DetachFromParent();

    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};



// Euler angles in degrees, applied z, then x, then y.
glm::quat QuaternionFromEuler(const glm::vec3& degrees);
// Back to Euler angles, each in [0, 360).
glm::vec3 EulerFromQuaternion(const glm::quat& rotation);
// The rotation whose +z points along forward, with its +y as close to up as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));

// --- templates ---

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_shared<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (c->destroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy() && live()) return nullptr;
    if (!includeInactive && !active_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !active_) return found;
    for (auto* t : GetComponents<T>()) found.push_back(t);
    for (const auto& child : children_) {
        for (auto* t : child->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
    }
    return found;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace grue
