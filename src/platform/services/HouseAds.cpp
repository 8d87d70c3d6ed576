/*
 * Plays the part of an ad network with cards of the game's own. Load makes a handle and posts its
 * outcome to the event queue; Show moves a loaded handle to Showing and raises CardRequested with
 * a HouseAdShowing, through which the drawer reports the end of the countdown and the closing. The
 * handle's atomic state runs from Loading to Loaded or FailedToLoad, then Showing, then Closed.
 * The game's callbacks run from the queue, not inside the call that caused them.
 */
#include "platform/services/HouseAds.h"

#include <utility>

#include "platform/core/Log.h"

namespace grue {

// One house advertisement. Its state changes when its events are told, so the game sees it
// loaded exactly when it hears so; a closing counts at once, so it is never shown twice.
class HouseAdHandle final : public AdHandle, public std::enable_shared_from_this<HouseAdHandle> {
public:
    HouseAdHandle(AdKind kind, bool test, float countdown, int serial, AdEvents events,
                  std::weak_ptr<AdEventQueue> queue)
        : kind_(kind), test_(test), countdown_(countdown), serial_(serial), events_(std::move(events)),
          queue_(std::move(queue)) {}

    State state() const override { return state_.load(); }

    bool Show() override {
        State expected = State::Loaded;
        // The exchange lets one caller through: a second Show, or one on a handle still loading,
        // failed or closed, finds another state and returns false.
        if (!state_.compare_exchange_strong(expected, State::Showing)) return false;
        auto& screens = HouseAdScreens::CardRequested();
        if (screens.empty()) {
            Log::Warning("No screen to show the house advertisement on");
            // Nobody would ever close a card that is not drawn, so it is closed here; the game
            // still gets its closed event and is not left waiting.
            Close();
            return true;
        }
        screens.Raise(std::make_shared<HouseAdShowing>(shared_from_this()));
        return true;
    }

    void PostLoad(double delay, bool filled) {
        Tell(delay, [filled](HouseAdHandle& self) {
            // The state is set inside the posted function, before the callback, so a game that
            // calls Show from its loaded callback already finds Loaded.
            self.state_ = filled ? State::Loaded : State::FailedToLoad;
            const auto& told = filled ? self.events_.loaded : self.events_.failedToLoad;
            if (told) told();
        });
    }

    void CountdownEnded() {
        // The exchange comes first, so the flag is set whatever the state and a repeated call
        // cannot pay twice. A rewarded card closed early is no longer Showing and earns nothing.
        if (countdownOver_.exchange(true) || state_ != State::Showing) return;
        if (kind_ != AdKind::Rewarded) return;
        Tell(0.0, [](HouseAdHandle& self) {
            if (self.events_.userEarnedReward) self.events_.userEarnedReward();
        });
    }

    void Close() {
        State expected = State::Showing;
        // Only the step from Showing to Closed posts the event, so closing twice tells the game
        // once.
        if (!state_.compare_exchange_strong(expected, State::Closed)) return;
        Tell(0.0, [](HouseAdHandle& self) {
            if (self.events_.closed) self.events_.closed();
        });
    }

    AdKind kind() const { return kind_; }
    bool test() const { return test_; }
    float countdown() const { return countdown_; }
    int serial() const { return serial_; }
    bool countdownOver() const { return countdownOver_; }

private:
    template <class F>
    void Tell(double delay, F f) {
        auto queue = queue_.lock();
        if (!queue) return;
        // The posted function owns the handle, which therefore lives until its event has run even
        // if the game has let go of it. The handle holds the queue weakly, as owning it would make
        // a cycle; once the queue is gone, events are dropped.
        queue->Post(delay, [self = shared_from_this(), f] { f(*self); });
    }

    const AdKind kind_;
    const bool test_;
    const float countdown_;
    const int serial_;
    const AdEvents events_;
    std::weak_ptr<AdEventQueue> queue_;
    std::atomic<State> state_{State::Loading};
    std::atomic<bool> countdownOver_{false};
};

// --- the card ---

AdKind HouseAdShowing::kind() const { return handle_->kind(); }
bool HouseAdShowing::test() const { return handle_->test(); }
float HouseAdShowing::countdownSeconds() const { return handle_->countdown(); }
int HouseAdShowing::serial() const { return handle_->serial(); }
bool HouseAdShowing::countdownOver() const { return handle_->countdownOver(); }
bool HouseAdShowing::closable() const { return kind() == AdKind::Rewarded || countdownOver(); }
bool HouseAdShowing::closed() const { return handle_->state() == AdHandle::State::Closed; }
void HouseAdShowing::CountdownEnded() { handle_->CountdownEnded(); }

void HouseAdShowing::Close() {
    // An interstitial closed before its countdown is over ignores the call and stays on screen.
    if (closable()) handle_->Close();
}

Notice<std::shared_ptr<HouseAdShowing>>& HouseAdScreens::CardRequested() {
    static Notice<std::shared_ptr<HouseAdShowing>> notice;
    return notice;
}

// --- the platform ---

HouseAds::HouseAds(HouseAdSettings settings, std::shared_ptr<AdEventQueue> events, std::uint64_t seed)
    : settings_(std::move(settings)), events_(std::move(events)), random_(seed) {}

void HouseAds::Initialize(std::function<void()> done) {
    if (done) events_->Post(0.0, std::move(done));
}

std::shared_ptr<AdHandle> HouseAds::Load(AdKind kind, const std::string& unitId, AdEvents events) {
    // Guards the serial counter and the random generator, which loads from different threads
    // share.
    std::lock_guard lock(mutex_);
    bool test = false;
    for (const auto& unit : settings_.testUnits) test = test || unit == unitId;
    float countdown = kind == AdKind::Rewarded ? settings_.rewardedCountdownSeconds
                                               : settings_.interstitialCountdownSeconds;
    auto handle = std::make_shared<HouseAdHandle>(kind, test, countdown, nextSerial_++, std::move(events),
                                                  events_);
    // A fill rate of 1 always fills, 0 never, whatever the draw.
    bool filled = settings_.fillRate >= 1.0f || random_.Value() < settings_.fillRate;
    // Done after construction, because shared_from_this needs an owning shared_ptr to exist
    // already.
    handle->PostLoad(settings_.loadDelaySeconds, filled);
    return handle;
}

std::shared_ptr<AdEventQueue> HouseAds::QueueFor(Engine& engine) {
    if (engine.clock().simulated()) return std::make_shared<FrameAdEvents>(engine);
    return std::make_shared<WorkerAdEvents>();
}

}  // namespace grue
