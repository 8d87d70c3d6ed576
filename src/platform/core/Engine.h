#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/WorkerResults.h"

namespace grue {

class SceneObject;
class Component;
class KeyValueStore;
class ResilientStore;
class Input;
class RoutineRunner;
class TweenManager;

// A facility that joins the frame loop at its fixed points (physics, rendering, capture).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After the frame's time is latched, before anything of the frame runs.
    virtual void BeginFrame() {}
    virtual void FixedStep(float /*step*/) {}
    virtual void Render() {}
};

struct EngineConfig {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<KeyValueStore> store;
    std::uint64_t seed = 0x5eed;
    int screenWidth = 1080;
    int screenHeight = 2340;
    std::filesystem::path dataDirectory;  // empty: nothing is written to disk
};

// The engine layer's hub: owns the clock, randomness, store, input, routines, tweens and scenes,
// and runs the frame loop. One engine is current at a time; game code reaches it through
// `Engine::Current()` the way it would reach a platform's static facilities.
class Engine {
public:
    static constexpr float kFixedStep = 0.02f;

    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Clock& clock() { return *clock_; }
    Random& random() { return random_; }
    // A second stream from the same seed for what only shows (particles), so an effect added or
    // left out never changes what the game logic draws.
    Random& effectsRandom() { return effectsRandom_; }
    // Writes through it never throw: a failed write is logged and kept as resilientStore().writeProblem().
    KeyValueStore& store();
    const ResilientStore& resilientStore() const { return *store_; }
    Input& input() { return *input_; }
    RoutineRunner& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    SceneManager& scenes() { return scenes_; }
    WorkerResults& workerResults() { return *workerResults_; }
    Scene& activeScene() { return *activeScene_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);
    const std::filesystem::path& dataDirectory() const { return dataDirectory_; }
    std::string deviceModel() const { return "Desktop"; }

    // --- objects ---
    // A new empty object in the active scene (or under parent).
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Brings a built object tree into the active scene (or under parent).
    SceneObject* Adopt(std::shared_ptr<SceneObject> object, SceneObject* parent = nullptr);
    // A deep copy of the template, keeping its local transform under parent.
    SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // A deep copy placed at a world position and rotation.
    SceneObject* Instantiate(const SceneObject& original, const glm::vec3& position,
                             const glm::quat& rotation, SceneObject* parent = nullptr);

    // Destroyed after this frame's LateUpdate (or after the delay in seconds).
    void Destroy(SceneObject* object, float delay = 0.0f);
    void Destroy(Component* component);
    void DestroyImmediate(SceneObject* object);
    void DestroyImmediate(Component* component);
    // Marks the object's root to survive scene loads.
    void DontDestroyOnLoad(SceneObject* object);

    SceneObject* Find(std::string_view name);
    SceneObject* FindWithTag(std::string_view tag);
    std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    T* FindObjectOfType();
    template <class T>
    std::vector<T*> FindObjectsOfType();

    // --- application events ---
    // While paused (minimised, hidden) the game stands still: frames only draw the last picture,
    // its time does not run and touches are dropped, as a phone's game stops in the background.
    void SendApplicationPause(bool paused);
    bool paused() const { return paused_; }
    void SendApplicationFocus(bool focused);
    // The quit path: every component hears OnApplicationQuit (the status store saves there).
    void SendApplicationQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // --- frame loop ---
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    void Step();

    // Every live scene object, in hierarchy order (surviving objects first).
    std::vector<SceneObject*> AllObjects(bool includeInactive = false);

private:
    friend class SceneObject;
    friend class Component;
    friend class Scene;
    friend class SceneManager;

    // Life-cycle bookkeeping of live objects.
    void BringToLife(SceneObject& object);
    void Register(SceneObject& object);
    void RegisterComponent(Component& component);
    void RefreshActivation(SceneObject& object, bool parentActive);
    void RefreshComponent(Component& component, bool active);
    void DestroyTree(SceneObject& object);
    void DestroyComponentNow(Component& component);
    void ReplaceActiveScene(std::unique_ptr<Scene> scene);
    template <class F>
    void ForEachLive(F&& f);
    void RunStarts();
    void ProcessDestroys();
    void CompactLive();
    // Runs one per-frame phase (Update, LateUpdate) of the started components, by update order.
    void RunPhase(void (Component::*phase)());

    std::unique_ptr<Clock> clock_;
    Random random_;
    Random effectsRandom_;
    std::unique_ptr<ResilientStore> store_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<WorkerResults> workerResults_;
    SceneManager scenes_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::vector<EngineSystem*> systems_;

    std::vector<std::shared_ptr<Component>> live_;
    std::vector<std::shared_ptr<Component>> pendingStart_;
    std::vector<int> updateOrders_;  // every update order in use, ascending
    struct PendingDestroy {
        std::weak_ptr<SceneObject> object;
        std::weak_ptr<Component> component;
        double time;
    };
    std::vector<PendingDestroy> pendingDestroy_;
    // Destroyed objects stay allocated until the frame ends, so code still running on them
    // this frame does not touch freed memory.
    std::vector<std::shared_ptr<SceneObject>> graveyard_;
    double fixedAccumulator_ = 0.0;
    int screenWidth_;
    int screenHeight_;
    std::filesystem::path dataDirectory_;
    bool quitRequested_ = false;
    bool paused_ = false;
    bool liveDirty_ = false;
};

// Runs a game callback, logging any exception instead of letting it leave the frame loop.
template <class F>
void Guarded(F&& f);
void LogException(const std::exception& e);
void LogUnknownException();

template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(e);
    } catch (...) {
        LogUnknownException();
    }
}

}  // namespace grue

#include "platform/core/SceneObject.h"

namespace grue {

template <class T>
T* Engine::FindObjectOfType() {
    for (auto& c : live_) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType() {
    std::vector<T*> found;
    for (auto& c : live_) {
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    }
    return found;
}

}  // namespace grue
