/*
 * Runs the scene objects' life cycle and the frame loop, and owns the services they share. New
 * objects pass through Adopt, which links them into a tree, registers their components and then
 * wakes them. Step drives the components in a fixed order, with queued destroys carried out after
 * LateUpdate. Destroying marks an object and runs its last callbacks, while its memory is kept
 * until CompactLive ends the frame, so code still running on it does not lose it. Callbacks may
 * create, move or destroy objects, which is why many loops here walk copies or test flags again.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/storage/ResilientStore.h"
#include "platform/tween/TweenManager.h"

namespace grue {
namespace {

// Set once the constructor's checks have passed and cleared at the end of the destructor.
Engine* current = nullptr;
// Sets the effects' stream apart from the game's while both follow the one seed.
constexpr std::uint64_t kEffectsSeedSalt = 0x9e3779b97f4a7c15ull;

}  // namespace

void LogException(const std::exception& e) {
    Log::Warning(e.what());
}
void LogUnknownException() {
    Log::Warning("unknown exception");
}

Engine::Engine(EngineConfig config)
    : clock_(std::move(config.clock)),
      random_(config.seed),
      effectsRandom_(config.seed ^ kEffectsSeedSalt),
      store_(config.store ? std::make_unique<ResilientStore>(std::move(config.store)) : nullptr),
      input_(std::make_unique<Input>()),
      scenes_(*this),
      activeScene_(std::make_unique<Scene>("", true)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", true)),
      screenWidth_(config.screenWidth),
      screenHeight_(config.screenHeight),
      dataDirectory_(std::move(config.dataDirectory)) {
    // config.clock and config.store have been moved from by now, so the members are tested.
    if (!clock_ || !store_) throw std::invalid_argument("Engine needs a clock and a store");
    // Throwing before current is assigned leaves the engine already running in place.
    if (current) throw std::logic_error("Only one engine may run at a time");
    current = this;
    // These are built here and not in the initialiser list because they use clock_, which must
    // first be known not to be null.
    routines_ = std::make_unique<RoutineRunner>(*clock_);
    tweens_ = std::make_unique<TweenManager>(random_);
    workerResults_ = std::make_unique<WorkerResults>(clock_->simulated());
}

Engine::~Engine() {
    // Scene objects go first, while the engine is still current for their OnDestroy.
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        // A copy, because destroying a root can change the scene's own list.
        auto roots = scene->roots_;
        for (auto& root : roots) DestroyTree(*root);
    }
    tweens_->KillAll();
    routines_->StopAll();
    // The last references go while current is still set, in case a destructor asks for the engine.
    graveyard_.clear();
    live_.clear();
    pendingStart_.clear();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

KeyValueStore& Engine::store() { return *store_; }

void Engine::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

// --- objects ---

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
    return Adopt(SceneObject::Create(std::move(name)), parent);
}

// The tree owns the object and the caller gets a plain pointer. Linking comes before waking, so
// Awake can already reach the parent. Under a parent that is not live the object is only linked,
// and no callback runs here.
SceneObject* Engine::Adopt(std::shared_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
        if (parent->live()) BringToLife(*raw);
    } else {
        raw->scene_ = activeScene_.get();
        activeScene_->roots_.push_back(std::move(object));
        BringToLife(*raw);
    }
    return raw;
}

SceneObject* Engine::Instantiate(const SceneObject& original, SceneObject* parent) {
    return Adopt(original.CloneTree(), parent);
}

SceneObject* Engine::Instantiate(const SceneObject& original, const glm::vec3& position,
                                 const glm::quat& rotation, SceneObject* parent) {
    auto copy = original.CloneTree();
    // Place before adoption so that Awake already sees the final world transform.
    if (parent) {
        // Turns the world position into the parent's space: under an unrotated, unscaled parent at
        // (10, 0, 0), the position (12, 0, 0) becomes (2, 0, 0).
        copy->localPosition =
            glm::vec3(glm::inverse(parent->localToWorldMatrix()) * glm::vec4(position, 1.0f));
        copy->localRotation = glm::normalize(glm::inverse(parent->rotation()) * rotation);
    } else {
        copy->localPosition = position;
        copy->localRotation = rotation;
    }
    return Adopt(std::move(copy), parent);
}

void Engine::Destroy(SceneObject* object, float delay) {
    if (!object || object->destroyed_) return;
    if (delay <= 0.0f) {
        // Only requests without a delay are flagged, so an object waiting on a delayed destroy can
        // still be destroyed sooner. The later entry then finds it gone or already destroyed and
        // does nothing.
        if (object->destroyQueued_) return;
        object->destroyQueued_ = true;
    }
    pendingDestroy_.push_back({object->shared_from_this(), {}, clock_->time() + delay});
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    // Queuing a component twice does no harm, since DestroyComponentNow returns at once for a
    // destroyed one.
    pendingDestroy_.push_back({{}, component->shared_from_this(), clock_->time()});
}

// Runs OnDisable and OnDestroy inside this call instead of waiting for ProcessDestroys.
void Engine::DestroyImmediate(SceneObject* object) {
    if (object) DestroyTree(*object);
}

void Engine::DestroyImmediate(Component* component) {
    if (component) DestroyComponentNow(*component);
}

void Engine::DontDestroyOnLoad(SceneObject* object) {
    // The whole tree moves, even when a child is passed. The object must not be null.
    SceneObject* root = object->root();
    if (!root->scene_ || root->scene_ == persistentScene_.get()) return;
    // Holds the root while neither scene's list does.
    auto keep = root->shared_from_this();
    root->scene_->RemoveRoot(root);
    root->scene_ = persistentScene_.get();
    persistentScene_->roots_.push_back(std::move(keep));
}

namespace {

template <class F>
void Walk(SceneObject& object, bool includeInactive, F&& f) {
    // A destroyed or skipped object hides everything below it. Parents are visited before their
    // children.
    if (object.destroyed() || (!includeInactive && !object.activeSelf())) return;
    f(object);
    for (const auto& child : object.children()) Walk(*child, includeInactive, f);
}

}  // namespace

std::vector<SceneObject*> Engine::AllObjects(bool includeInactive) {
    std::vector<SceneObject*> all;
    // Persistent objects come first, so Find and FindWithTag prefer them to a match in the active
    // scene.
    for (Scene* scene : {persistentScene_.get(), activeScene_.get()}) {
        for (const auto& root : scene->roots_)
            Walk(*root, includeInactive, [&](SceneObject& o) { all.push_back(&o); });
    }
    return all;
}

SceneObject* Engine::Find(std::string_view name) {
    for (auto* o : AllObjects()) {
        if (o->name() == name) return o;
    }
    return nullptr;
}

SceneObject* Engine::FindWithTag(std::string_view tag) {
    for (auto* o : AllObjects()) {
        if (o->tag == tag) return o;
    }
    return nullptr;
}

std::vector<SceneObject*> Engine::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (auto* o : AllObjects()) {
        if (o->tag == tag) found.push_back(o);
    }
    return found;
}

// --- life cycle ---

void Engine::BringToLife(SceneObject& object) {
    // The whole tree is registered before any callback, so objects made in an Awake come after it
    // in live_.
    Register(object);
    RefreshActivation(object, object.parent_ ? object.parent_->activeInHierarchy() : true);
}

void Engine::Register(SceneObject& object) {
    for (auto& c : object.components_) RegisterComponent(*c);
    for (auto& child : object.children_) Register(*child);
}

void Engine::RegisterComponent(Component& component) {
    if (component.registered_) return;
    component.registered_ = true;
    component.updateOrder_ = component.updateOrder();
    // Keeps updateOrders_ sorted and free of repeats: adding -100 to {0} gives {-100, 0}, and
    // adding 0 again changes nothing.
    auto order = std::lower_bound(updateOrders_.begin(), updateOrders_.end(), component.updateOrder_);
    if (order == updateOrders_.end() || *order != component.updateOrder_)
        updateOrders_.insert(order, component.updateOrder_);
    live_.push_back(component.shared_from_this());
}

void Engine::RefreshActivation(SceneObject& object, bool parentActive) {
    bool active = parentActive && object.active_;
    // Callbacks may add components or children: walk copies.
    auto components = object.components_;
    for (auto& c : components) {
        RefreshComponent(*c, active);
        // A callback may have destroyed this object, and then its remaining components and
        // children must not be woken.
        if (object.destroyed_) return;
    }
    auto children = object.children_;
    for (auto& child : children) {
        // Skips a child that a callback moved elsewhere, and reads active_ again in case a
        // callback switched this object off.
        if (child->parent_ == &object) RefreshActivation(*child, active && object.active_);
    }
}

void Engine::RefreshComponent(Component& c, bool active) {
    if (c.destroyed_) return;
    if (active) {
        if (!c.awoken_) {
            // Each flag is set before its callback, so a refresh started from inside the callback
            // does not run it a second time.
            c.awoken_ = true;
            Guarded([&] { c.Awake(); });
        }
        // Awake itself may have destroyed the component or deactivated its object. A component
        // created disabled gets Awake but no OnEnable yet.
        if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
        if (c.enabled_ && !c.enabledCalled_) {
            c.enabledCalled_ = true;
            Guarded([&] { c.OnEnable(); });
            // Enabling twice before the first Start can queue a component twice; RunStarts then
            // skips the second entry by started_.
            if (!c.started_) pendingStart_.push_back(c.shared_from_this());
        } else if (!c.enabled_ && c.enabledCalled_) {
            c.enabledCalled_ = false;
            Guarded([&] { c.OnDisable(); });
        }
    } else {
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            Guarded([&] { c.OnDisable(); });
        }
        // An inactive object runs no routines.
        if (c.routineCount_ > 0) routines_->StopAllOf(c);
    }
}

void Engine::DestroyTree(SceneObject& object) {
    if (object.destroyed_) return;
    // Detaching may drop the last other owner, so this reference keeps the object until it moves
    // to the graveyard.
    auto keep = object.shared_from_this();
    // Disable the whole tree first, then destroy it, so OnDestroy sees a quiet tree.
    std::vector<SceneObject*> tree;
    Walk(object, true, [&](SceneObject& o) { tree.push_back(&o); });
    for (auto* o : tree) {
        for (auto& c : o->components_) {
            if (c->enabledCalled_ && !c->destroyed_) {
                c->enabledCalled_ = false;
                Guarded([&] { c->OnDisable(); });
            }
        }
    }
    for (auto* o : tree) {
        // Marked before OnDestroy runs, so a destroy call made from that callback returns at once.
        o->destroyed_ = true;
        for (auto& c : o->components_) {
            if (c->destroyed_) continue;
            c->destroyed_ = true;
            if (c->routineCount_ > 0) routines_->StopAllOf(*c);
            // OnDestroy answers Awake: a component that never woke gets neither.
            if (c->awoken_) Guarded([&] { c->OnDestroy(); });
        }
    }
    object.DetachFromParent();
    graveyard_.push_back(std::move(keep));
    liveDirty_ = true;
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        Guarded([&] { c.OnDisable(); });
    }
    // The same order as for a tree: OnDisable, then the mark, then the routines, then OnDestroy.
    c.destroyed_ = true;
    if (c.routineCount_ > 0) routines_->StopAllOf(c);
    if (c.awoken_) Guarded([&] { c.OnDestroy(); });
    if (SceneObject* owner = c.owner_) {
        auto& list = owner->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
        if (it != list.end()) {
            // Kept alive through live_ until compaction, in case it is still on the stack.
            list.erase(it);
        }
    }
    liveDirty_ = true;
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> scene) {
    auto roots = activeScene_->roots_;
    // The old scene is destroyed before the new one takes its place, so its OnDestroy callbacks
    // still see it as the active scene.
    for (auto& root : roots) DestroyTree(*root);
    activeScene_ = std::move(scene);
    activeScene_->live_ = true;
    auto newRoots = activeScene_->roots_;
    for (auto& root : newRoots) {
        // The Awake of an earlier root may have destroyed this one.
        if (!root->destroyed_) BringToLife(*root);
    }
}

// --- application events ---

template <class F>
void Engine::ForEachLive(F&& f) {
    // The count is taken first, so components added by a callback are left out. Indices stay valid
    // when live_ grows, where iterators might not, and destroyed entries remain in place until
    // CompactLive.
    std::size_t n = live_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = live_[i].get();
        if (c->destroyed_ || !c->awoken_ || !c->owner_->activeInHierarchy()) continue;
        Guarded([&] { f(*c); });
    }
}

void Engine::SendApplicationPause(bool paused) {
    paused_ = paused;
    ForEachLive([&](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachLive([&](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    ForEachLive([&](Component& c) { c.OnApplicationQuit(); });
}

// --- frame loop ---

void Engine::AddSystem(EngineSystem* system) {
    systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Engine::RunStarts() {
    // Taking the list away first means components queued by a Start wait for the next frame.
    auto pending = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& c : pending) {
        // Components disabled meanwhile are queued again by their next OnEnable.
        if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded([&] { c->Start(); });
    }
}

void Engine::ProcessDestroys() {
    double now = clock_->time();
    // Destroys requested by the callbacks below go into the fresh list and wait for the next
    // frame.
    auto due = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& d : due) {
        // The small margin keeps a rounding error from delaying a due destroy by a frame.
        if (d.time > now + 1e-9) {
            pendingDestroy_.push_back(std::move(d));
            continue;
        }
        // An entry whose object has been freed meanwhile yields null here and is dropped.
        if (auto o = d.object.lock()) DestroyTree(*o);
        if (auto c = d.component.lock()) DestroyComponentNow(*c);
    }
}

void Engine::CompactLive() {
    // Frees objects, so it must run when no component code is on the stack; Step calls it last.
    graveyard_.clear();
    if (!liveDirty_) return;
    liveDirty_ = false;
    live_.erase(std::remove_if(live_.begin(), live_.end(), [](const auto& c) { return c->destroyed_; }),
                live_.end());
}

// One pass over the live list per order in use: the list stays in creation order, and components
// created meanwhile (not started yet) are skipped either way.
void Engine::RunPhase(void (Component::*phase)()) {
    // A copy, since a component registered during the phase may insert a new order into the list.
    const std::vector<int> orders = updateOrders_;
    for (int order : orders) {
        std::size_t n = live_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = live_[i].get();
            if (c->updateOrder_ == order && c->started_ && c->isActiveAndEnabled())
                Guarded([&] { (c->*phase)(); });
        }
    }
}

void Engine::Step() {
    // While paused, input is discarded but drawing goes on. Updates, routines, tweens and queued
    // destroys all wait.
    if (paused_) {
        clock_->BeginPausedFrame();
        input_->Clear();
        for (auto* system : systems_) system->Render();
        return;
    }
    // Loading comes before the clock is latched, so with a real clock the time it takes falls into
    // this frame's step and under its cap.
    scenes_.ProcessPendingLoad();
    clock_->BeginFrame();
    input_->BeginFrame();
    workerResults_->Drain();
    for (auto* system : systems_) system->BeginFrame();

    fixedAccumulator_ += clock_->deltaTime();
    // Runs as many whole steps as fit and carries the rest over: if kFixedStep were 0.02, a frame
    // of 0.05 would run two and leave 0.01. The margin lets a sum just short through rounding
    // still count.
    while (fixedAccumulator_ >= kFixedStep - 1e-7) {
        fixedAccumulator_ -= kFixedStep;
        for (auto* system : systems_) system->FixedStep(kFixedStep);
    }

    // Starts come before the updates, so a component created during Update waits until the next
    // frame for both.
    RunStarts();
    RunPhase(&Component::Update);
    routines_->ResumeFrameWaits();
    tweens_->Update(clock_->deltaTime());
    // Runs after routines and tweens, so LateUpdate sees where they moved things this frame.
    RunPhase(&Component::LateUpdate);
    // Done before Render, so objects destroyed in this frame are already out of their scene when
    // it is drawn.
    ProcessDestroys();
    for (auto* system : systems_) system->Render();
    routines_->ResumeEndOfFrame();
    CompactLive();
}

}  // namespace grue
