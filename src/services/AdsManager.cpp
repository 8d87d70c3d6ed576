/*
 * Runs three advertisement slots, two rewarded and one interstitial, through the same request,
 * show and close cycle. Start builds the shared block and asks for all three. The platform's
 * handlers then raise flags in that block, and a closing asks for the next advertisement. The
 * public methods are thin wrappers that pick a slot, retry a load when none is ready, and read and
 * clear the flags. Until Start has built the block they all answer false.
 */
#include "services/AdsManager.h"

#include <atomic>
#include <mutex>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/services/AdsPlatform.h"
#include "state/PlayerStatus.h"

namespace grue {

AdsManager* AdsManager::Instance = nullptr;

namespace {
const GlobalReset resetInstance([] { AdsManager::Instance = nullptr; });

// Whether a slot's advertisement is loaded or on its way: loading, or showing (its closing asks
// for the next one). Only then is a new request not needed.
bool Pending(const std::shared_ptr<AdHandle>& ad) {
    // An empty handle is not pending, so a slot's first request goes through. Any state other than
    // the three below also lets a new request replace the old handle.
    if (!ad) return false;
    auto state = ad->state();
    return state == AdHandle::State::Loading || state == AdHandle::State::Loaded ||
           state == AdHandle::State::Showing;
}

}  // namespace

// The slots point at the flags of this same block and the handlers refer to its slots, so it has
// to stay at one address. It must be owned by a shared_ptr, or weak_from_this would yield nothing
// and the handlers would do nothing.
struct AdsManager::Shared : std::enable_shared_from_this<Shared> {
    struct Slot {
        AdKind kind;
        std::string unit;
        std::string testUnit;
        std::shared_ptr<AdHandle> ad;
        std::atomic<bool>* rewardAvailable = nullptr;  // none for the interstitial
        std::atomic<bool>* showed = nullptr;
        const char* closedLine;
    };

    std::mutex mutex;  // the handles: the platform's thread asks for new ones after a closing
    std::atomic<bool> ideaRidadazuvRewardAvailable{false};
    std::atomic<bool> grueRidadazuvRewardAvailable{false};
    std::atomic<bool> ideaRidadazuvAdShowed{false};
    std::atomic<bool> grueRidadazuvAdShowed{false};
    std::atomic<bool> interstitialAdShowed{false};
    Slot ideaRidadazuvAd;
    Slot grueRidadazuvAd;
    Slot interstitialAd;

    bool Loaded(Slot& slot) {
        std::lock_guard lock(mutex);
        return slot.ad && slot.ad->IsLoaded();
    }

    // A new advertisement for the slot, unless one is loaded or on its way: asking again would
    // drop a load in flight, and with a slow network no load would ever finish.
    void Request(Slot& slot) {
        // The lock covers both the pending test and the assignment of the new handle, so two
        // threads cannot both start a load for one slot. The mutex is not recursive and stays held
        // across Load, so the closed handler, which comes back into Request, has to run outside
        // that call.
        std::lock_guard lock(mutex);
        if (Pending(slot.ad)) return;
        AdsPlatform* platform = AdsPlatform::Active();
        if (!platform) return;
        // The unit is chosen at each request, so switching debugOn affects the next load, not an
        // advertisement already held.
        const std::string& unit = PlayerStatus::debugOn ? slot.testUnit : slot.unit;
        if (&slot == &grueRidadazuvAd) Log::Message("Create Grue Ridadazuv Ad");
        AdEvents events;
        // The handlers are handed over with a load whose handle this block stores. A strong
        // pointer in them could keep the block alive through its own slot.
        std::weak_ptr<Shared> self = weak_from_this();
        if (slot.rewardAvailable) {
            events.userEarnedReward = [flag = slot.rewardAvailable, self] {
                if (self.lock()) *flag = true;
            };
        }
        // The locked pointer keeps the block, and with it the referenced slot, alive until the
        // handler ends. The request comes before the flag is raised, and it only goes through if
        // the handle no longer reports loading, loaded or showing.
        events.closed = [&slot, self] {
            auto shared = self.lock();
            if (!shared) return;
            Log::Message(slot.closedLine);
            shared->Request(slot);
            *slot.showed = true;
        };
        slot.ad = platform->Load(slot.kind, unit, std::move(events));
        if (slot.kind == AdKind::Rewarded) Log::Message("Reward Ad created");
    }

    // Shows a loaded advertisement; otherwise asks for one. A flag left from an earlier
    // advertisement must not pay for this one, so showing clears the reward flag.
    bool Show(Slot& slot) {
        // The handle is copied under the lock and shown after it is released, so a handler that
        // runs during Show can take the lock. The copy also keeps the advertisement alive if the
        // slot gets a new one meanwhile.
        std::shared_ptr<AdHandle> ad;
        {
            std::lock_guard lock(mutex);
            if (slot.ad && slot.ad->IsLoaded()) ad = slot.ad;
        }
        if (!ad) {
            Request(slot);
            return false;
        }
        // Cleared before Show, because clearing afterwards could wipe out a reward earned during
        // the call.
        if (slot.rewardAvailable) *slot.rewardAvailable = false;
        return ad->Show();
    }
};

namespace {

// The exchange reads and clears in one step, so an event raised by another thread at that moment
// is either returned now or left for the next poll, never lost.
bool ReadAndClear(std::atomic<bool>& flag, const char* line) {
    if (!flag.exchange(false)) return false;
    Log::Message(line);
    return true;
}

}  // namespace

// Copies only the unit settings. The shared block and the shown counts are left at their defaults,
// so a clone never shares handles or flags with its source.
AdsManager::AdsManager(const AdsManager& other)
    : Cloneable<AdsManager>(other),
      ideaRidadazuvAdUnitId(other.ideaRidadazuvAdUnitId),
      grueRidadazuvAdUnitId(other.grueRidadazuvAdUnitId),
      interstitialAdUnitId(other.interstitialAdUnitId),
      rewardedTestAdUnitId(other.rewardedTestAdUnitId),
      interstitialTestAdUnitId(other.interstitialTestAdUnitId) {}

void AdsManager::Awake() {
    ClaimSurvivingInstance(*this, Instance);
}

void AdsManager::Start() {
    // A duplicate that did not become Instance builds no block and requests nothing, so its public
    // methods all return false.
    if (Instance != this) return;
    shared_ = std::make_shared<Shared>();
    Shared& s = *shared_;
    // The slots must be filled before the requests below, which read the units and hand out the
    // flag addresses.
    s.ideaRidadazuvAd = {AdKind::Rewarded, ideaRidadazuvAdUnitId, rewardedTestAdUnitId, nullptr,
                         &s.ideaRidadazuvRewardAvailable, &s.ideaRidadazuvAdShowed, "Idea Ridadazuv Ad Closed"};
    s.grueRidadazuvAd = {AdKind::Rewarded, grueRidadazuvAdUnitId, rewardedTestAdUnitId, nullptr,
                         &s.grueRidadazuvRewardAvailable, &s.grueRidadazuvAdShowed, "Grue Ridadazuv Ad Closed"};
    s.interstitialAd = {AdKind::Interstitial, interstitialAdUnitId, interstitialTestAdUnitId, nullptr,
                        nullptr, &s.interstitialAdShowed, "Interstitial Ad Closed"};
    // Without an active platform the requests below return early too, and the slots stay empty
    // until a later call asks again.
    if (AdsPlatform* platform = AdsPlatform::Active()) platform->Initialize(nullptr);
    s.Request(s.ideaRidadazuvAd);
    s.Request(s.grueRidadazuvAd);
    s.Request(s.interstitialAd);
}

void AdsManager::OnDestroy() {
    ReleaseInstance(*this, Instance);
}

// A false answer also requests a load, so polling is what retries after a failed one. Repeated
// calls are harmless while a load is pending.
bool AdsManager::IsIdeaRidadazuvAdLoaded() {
    if (!shared_) return false;
    if (shared_->Loaded(shared_->ideaRidadazuvAd)) return true;
    shared_->Request(shared_->ideaRidadazuvAd);
    return false;
}

bool AdsManager::WatchIdeaRidadazuvAd() {
    if (!shared_ || !shared_->Show(shared_->ideaRidadazuvAd)) return false;
    // Counted only when Show reports success; a call that merely asked for a load leaves the count
    // alone.
    ++shown_.ideaRidadazuv;
    return true;
}

bool AdsManager::IsGrueRidadazuvAdLoaded() {
    if (!shared_) return false;
    bool loaded = shared_->Loaded(shared_->grueRidadazuvAd);
    Log::Message(std::string("Grue Ridadazuv Ad loaded status:") + (loaded ? "True" : "False"));
    if (!loaded) shared_->Request(shared_->grueRidadazuvAd);
    return loaded;
}

bool AdsManager::WatchGrueRidadazuvAd() {
    if (!shared_) return false;
    // Tested here as well as in Show so that the log line below is written only for a loaded
    // advertisement. Show tests again under the lock.
    if (!shared_->Loaded(shared_->grueRidadazuvAd)) {
        shared_->Request(shared_->grueRidadazuvAd);
        return false;
    }
    Log::Message("Show Grue Ridadazuv Ad");
    if (!shared_->Show(shared_->grueRidadazuvAd)) return false;
    ++shown_.grueRidadazuv;
    return true;
}

bool AdsManager::IsInterstitialAdLoaded() {
    if (!shared_) return false;
    if (shared_->Loaded(shared_->interstitialAd)) return true;
    shared_->Request(shared_->interstitialAd);
    return false;
}

bool AdsManager::ShowInterstitialAd() {
    if (!shared_ || !shared_->Show(shared_->interstitialAd)) return false;
    ++shown_.interstitial;
    return true;
}

bool AdsManager::IsIdeaRidadazuvRewardAvailable() {
    return shared_ &&
           ReadAndClear(shared_->ideaRidadazuvRewardAvailable, "Update Idea Ridadazuv Reward Available to false");
}

bool AdsManager::IsGrueRidadazuvRewardAvailable() {
    return shared_ &&
           ReadAndClear(shared_->grueRidadazuvRewardAvailable, "Update Grue Ridadazuv Reward Available to false");
}

// Raised by every closing, whether or not a reward was earned. The reward has its own flag, so a
// screen needs both to tell an abandoned advertisement from a completed one.
bool AdsManager::IsIdeaRidadazuvAdShowed() {
    return shared_ && ReadAndClear(shared_->ideaRidadazuvAdShowed, "Update Idea Ridadazuv Ad Showed to false");
}

bool AdsManager::IsGrueRidadazuvAdShowed() {
    return shared_ && ReadAndClear(shared_->grueRidadazuvAdShowed, "Update Grue Ridadazuv Ad Showed to false");
}

bool AdsManager::IsInterstitialAdShowed() {
    return shared_ && ReadAndClear(shared_->interstitialAdShowed, "Update Interstitial Ad Showed to false");
}

}  // namespace grue
