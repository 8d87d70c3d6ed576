#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace grue {

class Engine;

// A background scene load: `progress` runs from 0 to 1 as its steps are built; `isDone` once the
// scene has replaced the previous one.
struct AsyncLoad {
    std::string sceneName;
    float progress = 0.0f;
    bool isDone = false;
    // While false the built scene waits before replacing the current one.
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using LoadedListener = std::function<void(const std::string& sceneName)>;

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void Register(const std::string& name, SceneRecipe recipe);
    bool Has(const std::string& name) const { return recipes_.count(name) != 0; }

    // Replaces the current scene at the start of the next frame.
    void LoadScene(const std::string& name);
    // Builds the scene one step a frame, then replaces the current scene.
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name);

    const std::string& activeSceneName() const;

    int AddLoadedListener(LoadedListener listener);
    void RemoveLoadedListener(int id);

    // Frame start: performs the pending load or the next step of a background one.
    void ProcessPendingLoad();
    bool loading() const { return pending_ != nullptr; }

private:
    struct Pending {
        std::shared_ptr<AsyncLoad> load;
        std::unique_ptr<Scene> scene;
        const SceneRecipe* recipe;
        std::size_t nextStep = 0;
        bool inSteps;
    };
    void Start(const std::string& name, bool inSteps, std::shared_ptr<AsyncLoad> load);
    void Activate(Pending& pending);

    Engine& engine_;
    std::map<std::string, SceneRecipe> recipes_;
    std::unique_ptr<Pending> pending_;
    std::vector<std::pair<int, LoadedListener>> listeners_;
    int nextListenerId_ = 1;
};

}  // namespace grue
