#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace grue {

class AdHandle;

// Keeps the two rewarded advertisements (Idea Ridadazuv on the death menu, Grue Ridadazuv in the
// gacha) and the restart's interstitial loaded, and turns what the advertising platform tells
// into read-and-clear flags that the screens poll each frame. It never pays a reward itself.
//
// The platform may tell from a thread of its own, so the flags are atomic and the handles sit
// behind a lock; both live in a block the platform's handlers hold weakly, so a handler told after
// this manager is gone does nothing.
class AdsManager : public Cloneable<AdsManager> {
public:
    static AdsManager* Instance;

    // The advertisement units (settings); the test units serve every request in debug builds.
    std::string ideaRidadazuvAdUnitId;
    std::string grueRidadazuvAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedTestAdUnitId;
    std::string interstitialTestAdUnitId;

    AdsManager() = default;
    AdsManager(const AdsManager& other);

    bool IsIdeaRidadazuvAdLoaded();
    bool WatchIdeaRidadazuvAd();
    bool IsGrueRidadazuvAdLoaded();
    bool WatchGrueRidadazuvAd();
    bool IsInterstitialAdLoaded();
    bool ShowInterstitialAd();

    // Read-and-clear: each is true once per event.
    bool IsIdeaRidadazuvRewardAvailable();
    bool IsGrueRidadazuvRewardAvailable();
    bool IsIdeaRidadazuvAdShowed();
    bool IsGrueRidadazuvAdShowed();
    bool IsInterstitialAdShowed();

    // Advertisements shown in this process, by kind, for the run's report.
    struct ShownCounts {
        int ideaRidadazuv = 0;
        int grueRidadazuv = 0;
        int interstitial = 0;
    };
    const ShownCounts& shown() const { return shown_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    ShownCounts shown_;
};

}  // namespace grue
