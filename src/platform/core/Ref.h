#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace grue {

class SceneObject;
class Component;

// Maps originals of a template to their copies while `Instantiate` runs.
struct CloneMap {
    std::unordered_map<const SceneObject*, std::shared_ptr<SceneObject>> objects;
    std::unordered_map<const Component*, std::shared_ptr<Component>> components;
};

// While a template is being copied, every `Ref` copied along with it registers here so that
// references pointing inside the template can be pointed at the copy afterwards.
class CloneContext {
public:
    using Remapper = void (*)(void* ref, const CloneMap& map);

    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static void Track(void* ref, Remapper remap) {
        if (current_) current_->tracked_.push_back({ref, remap});
    }
    void RemapAll(const CloneMap& map);

private:
    struct Tracked {
        void* ref;
        Remapper remap;
    };
    static thread_local CloneContext* current_;
    CloneContext* previous_;
    std::vector<Tracked> tracked_;
};

bool IsDestroyed(const SceneObject& object);
bool IsDestroyed(const Component& component);

// A weak reference to a scene object or a component: empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) ptr_ = std::static_pointer_cast<T>(target->shared_from_this());
    }
    Ref(const std::shared_ptr<T>& target) : ptr_(target) {}

    Ref(const Ref& other) : ptr_(other.ptr_) { CloneContext::Track(this, &Remap); }
    Ref& operator=(const Ref& other) {
        ptr_ = other.ptr_;
        CloneContext::Track(this, &Remap);
        return *this;
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;

    T* get() const {
        auto p = ptr_.lock();
        return p && !IsDestroyed(*p) ? p.get() : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    void reset() { ptr_.reset(); }

private:
    static void Remap(void* self, const CloneMap& map) {
        auto& ref = *static_cast<Ref*>(self);
        auto target = ref.ptr_.lock();
        if (!target) return;
        if constexpr (std::is_base_of_v<Component, T>) {
            auto it = map.components.find(static_cast<const Component*>(target.get()));
            if (it != map.components.end()) ref.ptr_ = std::static_pointer_cast<T>(it->second);
        } else {
            auto it = map.objects.find(static_cast<const SceneObject*>(target.get()));
            if (it != map.objects.end()) ref.ptr_ = std::static_pointer_cast<T>(it->second);
        }
    }

    std::weak_ptr<T> ptr_;
};

}  // namespace grue
