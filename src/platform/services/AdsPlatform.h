#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/ActiveService.h"

namespace grue {

enum class AdKind { Rewarded, Interstitial };

// What one advertisement tells the game. A platform may call these from a thread of its own, in
// the order they happen; for a rewarded advertisement whose reward is earned, the reward always
// comes strictly before the closing. Any of them may be empty.
struct AdEvents {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> userEarnedReward;
    std::function<void()> closed;
};

// One requested advertisement, from its load to its closing. It is shown at most once.
class AdHandle {
public:
    enum class State { Loading, Loaded, FailedToLoad, Showing, Closed };

    virtual ~AdHandle() = default;
    virtual State state() const = 0;
    bool IsLoaded() const { return state() == State::Loaded; }
    // Shows a loaded advertisement; false (and nothing happens) otherwise.
    virtual bool Show() = 0;
};

// The advertising platform as the game sees it: a mobile network's SDK would sit behind this;
// the desktop build has HouseAds. Loads are asynchronous; their outcome arrives as events.
class AdsPlatform : public ActiveService<AdsPlatform> {
public:
    virtual ~AdsPlatform() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::shared_ptr<AdHandle> Load(AdKind kind, const std::string& unitId, AdEvents events) = 0;
};

}  // namespace grue
