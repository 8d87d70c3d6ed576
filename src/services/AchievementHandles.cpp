/*
 * Keeps a local copy of each achievement's state, changed only by what the platform answers.
 * Loaded fills the copy on first use and after a platform switch, and Get and the three requests
 * go through it. Each request carries a completion built by Answer, which applies the change,
 * settles the dependent flags and raises the notice. All of this lives in one Known, which a reset
 * replaces together with its listeners.
 */
#include "services/AchievementHandles.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/core/Globals.h"
#include "services/Achievements.h"

namespace grue {
namespace {

struct Known {
    bool loaded = false;
    const GameServicesPlatform* loadedFrom = nullptr;
    std::map<std::string, AchievementState, std::less<>> handles;
    Notice<const std::string&> becameUnlocked;
};

std::unique_ptr<Known>& Current() {
    static std::unique_ptr<Known> known = std::make_unique<Known>();
    return known;
}

const GlobalReset reset([] { Current() = std::make_unique<Known>(); });

Known& Loaded() {
    Known& known = *Current();
    GameServicesPlatform* platform = GameServicesPlatform::Active();
    if (known.loaded && known.loadedFrom == platform) return known;
    known.loaded = true;
    known.loadedFrom = platform;
    known.handles.clear();
    // Each achievement first gets a handle with its id, so Handle finds it before the platform
    // answers or without a platform. Loaded states that match no handle are dropped.
    for (const AchievementDefinition& a : Achievements::All()) known.handles[a.name].id = a.name;
    if (platform) {
        platform->LoadAchievements([&known](std::vector<AchievementState> states) {
            for (AchievementState& state : states) {
                auto it = known.handles.find(state.id);
                if (it != known.handles.end()) it->second = std::move(state);
            }
        });
    }
    return known;
}

AchievementState& Handle(std::string_view name) {
    Known& known = Loaded();
    auto it = known.handles.find(name);
    if (it == known.handles.end()) throw std::invalid_argument("Unknown achievement " + std::string(name));
    return it->second;
}

// The platform's answer updates the handle; an answer that comes after a reset (or a platform
// change) finds its handle gone and changes nothing.
template <class Change>
GameServicesPlatform::Completion Answer(std::string_view name, Change change) {
    return [id = std::string(name), change, platform = GameServicesPlatform::Active()](bool success) {
        Known& known = *Current();
        if (!success || known.loadedFrom != platform) return;
        auto it = known.handles.find(id);
        if (it == known.handles.end()) return;
        bool wasUnlocked = it->second.unlocked;
        change(it->second);
        // The order matters: full progress means unlocked, and unlocked means revealed. An
        // increment to 5 of 5 sets 100 percent and so both flags.
        if (it->second.percentCompleted >= 100.0) it->second.unlocked = true;
        if (it->second.unlocked) it->second.revealed = true;
        // Only the change from locked to unlocked is announced; states brought in by
        // LoadAchievements raise nothing.
        if (!wasUnlocked && it->second.unlocked) known.becameUnlocked.Raise(id);
    };
}

}  // namespace

const AchievementState& AchievementHandles::Get(std::string_view name) { return Handle(name); }

void AchievementHandles::Unlock(std::string_view name) {
    // The result is not needed: the call rejects unknown names even without a platform, and brings
    // loadedFrom up to the active platform, which the completion compares with.
    Handle(name);
    if (GameServicesPlatform* platform = GameServicesPlatform::Active()) {
        platform->UnlockAchievement(name, Answer(name, [](AchievementState& s) {
                                        s.unlocked = true;
                                        s.percentCompleted = 100.0;
                                    }));
    }
}

void AchievementHandles::Reveal(std::string_view name) {
    Handle(name);
    if (GameServicesPlatform* platform = GameServicesPlatform::Active()) {
        platform->RevealAchievement(name, Answer(name, [](AchievementState& s) { s.revealed = true; }));
    }
}

void AchievementHandles::Increment(std::string_view name, int current, int goal) {
    Handle(name);
    if (goal <= 0) return;
    if (GameServicesPlatform* platform = GameServicesPlatform::Active()) {
        // The 100.0 keeps the division out of integers: 3 of 8 gives 37.5, and 12 of 10 is cut to
        // 100.
        double percent = std::clamp(100.0 * current / goal, 0.0, 100.0);
        platform->IncrementAchievement(name, current, goal, Answer(name, [percent](AchievementState& s) {
                                           s.percentCompleted = std::max(s.percentCompleted, percent);
                                       }));
    }
}

Notice<const std::string&>& AchievementHandles::BecameUnlocked() { return Current()->becameUnlocked; }

}  // namespace grue
