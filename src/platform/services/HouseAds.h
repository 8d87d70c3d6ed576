#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/locale/Notice.h"
#include "platform/services/AdEventQueue.h"
#include "platform/services/AdsPlatform.h"

namespace grue {

// The desktop's advertisements are the game's own: a full-screen card of its skins with a
// countdown and a close button. Like a network's, they take a while to load and sometimes none
// is there to show.
struct HouseAdSettings {
    float loadDelaySeconds = 0.0f;
    float fillRate = 1.0f;  // the chance that a load finds an advertisement
    // A rewarded card pays once its countdown has run out; closing it earlier pays nothing.
    float rewardedCountdownSeconds = 0.0f;
    // An interstitial card can be closed once its countdown has run out.
    float interstitialCountdownSeconds = 0.0f;
    // Units whose cards say plainly that they are tests.
    std::vector<std::string> testUnits;
};

class HouseAdHandle;

// One card on the screen, handed to whoever draws it. The drawer counts the countdown down on
// frame time and tells the card when it has run out and when the player closes it.
class HouseAdShowing {
public:
    explicit HouseAdShowing(std::shared_ptr<HouseAdHandle> handle) : handle_(std::move(handle)) {}

    AdKind kind() const;
    bool test() const;
    float countdownSeconds() const;
    // The advertisement's place in this process's cards, to vary what the card shows.
    int serial() const;
    // Rewarded cards close at any time; interstitials once the countdown has run out.
    bool closable() const;
    bool countdownOver() const;
    bool closed() const;

    void CountdownEnded();
    void Close();

private:
    std::shared_ptr<HouseAdHandle> handle_;
};

// Where a house card is drawn: the game's card screen subscribes while it exists.
class HouseAdScreens {
public:
    static Notice<std::shared_ptr<HouseAdShowing>>& CardRequested();
    HouseAdScreens() = delete;
};

class HouseAds final : public AdsPlatform {
public:
    HouseAds(HouseAdSettings settings, std::shared_ptr<AdEventQueue> events, std::uint64_t seed);

    void Initialize(std::function<void()> done) override;
    std::shared_ptr<AdHandle> Load(AdKind kind, const std::string& unitId, AdEvents events) override;

    // The queue that suits the engine: its own frames when the clock is simulated, else a worker.
    static std::shared_ptr<AdEventQueue> QueueFor(Engine& engine);

private:
    HouseAdSettings settings_;
    std::shared_ptr<AdEventQueue> events_;
    std::mutex mutex_;  // loads may be asked from the events' thread
    Random random_;
    int nextSerial_ = 0;
};

}  // namespace grue
