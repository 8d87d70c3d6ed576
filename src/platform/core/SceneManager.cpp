/*
 * Keeps scene recipes by name and turns a load request into the active scene. A request just fills
 * the single pending slot, displacing an unfinished load. The building happens in
 * ProcessPendingLoad at frame start: it runs the recipe's steps on a scene that is not live yet,
 * all in one call or one per call for a background load, then hands the result to the engine.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"

namespace grue {

void SceneManager::Register(const std::string& name, SceneRecipe recipe) { recipes_[name] = std::move(recipe); }

void SceneManager::LoadScene(const std::string& name) { Start(name, false, std::make_shared<AsyncLoad>()); }

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncLoad>();
    Start(name, true, load);
    return load;
}

void SceneManager::Start(const std::string& name, bool inSteps, std::shared_ptr<AsyncLoad> load) {
    auto it = recipes_.find(name);
    // Thrown before pending_ is touched, so an unknown name leaves a load already under way
    // undisturbed.
    if (it == recipes_.end()) throw std::invalid_argument("Scene '" + name + "' couldn't be loaded");
    load->sceneName = name;
    // A newer request replaces one that has not finished yet.
    pending_ = std::make_unique<Pending>(
        Pending{std::move(load), std::make_unique<Scene>(name, false), &it->second, 0, inSteps});
}

const std::string& SceneManager::activeSceneName() const { return engine_.activeScene_->name(); }

int SceneManager::AddLoadedListener(LoadedListener listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SceneManager::RemoveLoadedListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == id; }),
                     listeners_.end());
}

void SceneManager::ProcessPendingLoad() {
    if (!pending_) return;
    Pending& p = *pending_;
    const auto& steps = p.recipe->steps;
    // A scene is built outside the live world: its objects wake together when it replaces the old one.
    do {
        if (p.nextStep < steps.size()) {
            Guarded([&] { steps[p.nextStep](*p.scene); });
            ++p.nextStep;
        }
        // A background load of four steps reads 0.25, 0.5, 0.75, 1; a recipe without steps goes
        // straight to 1.
        p.load->progress = steps.empty() ? 1.0f : static_cast<float>(p.nextStep) / static_cast<float>(steps.size());
    } while (!p.inSteps && p.nextStep < steps.size());

    if (p.nextStep < steps.size() || !p.load->allowSceneActivation) return;
    // The slot is emptied first, so a listener that requests another scene fills it anew and the
    // request survives this call.
    auto finished = std::move(pending_);
    Activate(*finished);
}

void SceneManager::Activate(Pending& pending) {
    std::string name = pending.load->sceneName;
    engine_.ReplaceActiveScene(std::move(pending.scene));
    pending.load->progress = 1.0f;
    pending.load->isDone = true;
    // Iterates over a copy, as a listener may add or remove listeners; one removed during this
    // round is still called.
    auto listeners = listeners_;
    for (auto& entry : listeners) Guarded([&] { entry.second(name); });
}

}  // namespace grue
