#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grue {

class SceneObject;

// The root objects of one loaded (or loading) scene.
class Scene {
public:
    explicit Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool live() const { return live_; }
    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }

    // Adds a new root object; while the scene is still being built it stays dormant.
    SceneObject* AddRoot(std::shared_ptr<SceneObject> object);
    // The first root of that name, or null: how a recipe's later steps wire to earlier ones.
    SceneObject* FindRoot(std::string_view name) const;

private:
    friend class Engine;
    friend class SceneObject;
    friend class SceneManager;

    void RemoveRoot(const SceneObject* object);

    std::string name_;
    bool live_;
    std::vector<std::shared_ptr<SceneObject>> roots_;
};

// How a scene is built: each step adds objects to the scene under construction. A background
// load runs one step a frame, so the steps are where a long build is split.
struct SceneRecipe {
    std::vector<std::function<void(Scene&)>> steps;
};

}  // namespace grue
