/*
 * Unlocks one-off achievements from the state of the game and reports counted ones as progress
 * towards a goal. A check runs when its Get method is called, either directly or through the hooks
 * that Awake installs in the profile and the store. Counted achievements pass through Progress to
 * IncrementAchievement, which lifts a profile counter that has fallen behind the platform before
 * it reports. Both kinds end in AchievementHandles, whose known state decides whether a request is
 * still needed.
 */
#include "services/AchievementManager.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SurvivingInstance.h"
#include "services/AchievementHandles.h"
#include "services/Achievements.h"
#include "state/PlayerProfile.h"
#include "state/PlayerStatus.h"
#include "state/SkinDescription.h"

namespace grue {

AchievementManager* AchievementManager::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { AchievementManager::Instance = nullptr; });

// A landing beyond this distance beats the RedavIvo's reach; beyond the second with charged hops
// only, the player needs no plain hops.
constexpr int kAngelOfDeathDistance = 100;
constexpr int kSuperJumpOnlyDistance = 50;
constexpr int kGachaCoins = 1000;

using Getter = int (PlayerProfile::*)() const;
using Setter = void (PlayerProfile::*)(int);

int Goal(std::string_view achievement) {
    const AchievementDefinition* definition = Achievements::Find(achievement);
    return definition ? definition->goal : 0;
}

// The achievement each profile counter feeds, re-checked when the counter changes.
struct CounterCheck {
    // The member pointer serves as a key: RecheckCounter compares it and reads no value through
    // it.
    std::int32_t PlayerProfile::ProfileData::*counter;
    void (AchievementManager::*check)();
};
// The death counters are not listed, so a change to one of them rechecks nothing by itself;
// GetDeathAchievement goes through them together.
constexpr CounterCheck kCounterChecks[] = {
    {&PlayerProfile::ProfileData::duplicatedGrueCount, &AchievementManager::GetYouAreNotSoLucky},
    {&PlayerProfile::ProfileData::superJumpCount, &AchievementManager::GetJumpAchievement},
    {&PlayerProfile::ProfileData::totalIdeaRidadazuv, &AchievementManager::GetIdeaRidadazuvAchievement},
    {&PlayerProfile::ProfileData::magicCircleLustCount, &AchievementManager::GetLustful},
    {&PlayerProfile::ProfileData::magicCircleVanishCount, &AchievementManager::GetVanish},
    {&PlayerProfile::ProfileData::jumpOverRiverCount, &AchievementManager::GetBoardNoNeed},
    {&PlayerProfile::ProfileData::playerSkinCount, &AchievementManager::GetSkinCountAchievement},
};

void RecheckCounter(std::int32_t PlayerProfile::ProfileData::*counter) {
    if (!AchievementManager::Instance) return;
    for (const CounterCheck& entry : kCounterChecks) {
        if (entry.counter == counter) (AchievementManager::Instance->*entry.check)();
    }
}

// Progress of one achievement measured by a profile counter, written back through its setter.
void Progress(AchievementManager& manager, std::string_view achievement, Getter get, Setter set) {
    PlayerProfile* profile = PlayerProfile::Instance;
    if (!profile) return;
    // The lambda may hold the bare profile pointer because IncrementAchievement calls it before
    // returning or not at all.
    manager.IncrementAchievement(achievement, (profile->*get)(), Goal(achievement),
                                 [profile, set](int value) { (profile->*set)(value); });
}

}  // namespace

// One manager for the whole game: it survives scene changes and a reloaded scene's copy goes away.
// The profile's counters and the store's saves (the coins) feed achievements without knowing them.
void AchievementManager::Awake() {
    ClaimSurvivingInstance(*this, Instance);
    // Both hooks look up Instance when they run and hold no manager of their own. It therefore
    // does not matter that a later copy sets them again, and they do nothing once Instance is
    // null.
    PlayerProfile::counterChanged = RecheckCounter;
    PlayerStatus::saved = [] {
        if (Instance) Instance->GetIdeaRidadazuvAchievement();
    };
}

void AchievementManager::OnDestroy() { ReleaseInstance(*this, Instance); }

void AchievementManager::GetGachaAchievement(const SceneObject* gachaResult) {
    // A null result, or one without a SkinDescription, skips only the season check; the two checks
    // below it still run.
    const SkinDescription* model = gachaResult ? gachaResult->GetComponent<SkinDescription>() : nullptr;
    if (model && model->IsSeasonGrue()) UnlockAchievement("WhatsTheMonthNow");
    if (!PlayerStatus::playerSkins.empty()) UnlockAchievement("Original");
    // The handle turns unlocked with the platform's answer, so this reveal may come only at a
    // later call.
    if (AchievementHandles::Get("IWillGetItThisTime").unlocked) AchievementHandles::Reveal("WhatsTheMonthNow");
}

void AchievementManager::GetYouAreNotSoLucky() {
    // Getter and setter share one name; the parameter types of Progress pick the right overload
    // for each.
    Progress(*this, "YouAreNotSoLucky", &PlayerProfile::DuplicatedGrueCount, &PlayerProfile::DuplicatedGrueCount);
}

void AchievementManager::GetSkinCountAchievement() {
    // One counter feeds four achievements, each with its own goal. Progress reads the counter
    // afresh each time, so a count raised from the platform for one achievement is what the next
    // one reports.
    for (const char* achievement :
         {"ThanksForYourPatronage", "IWillGetItThisTime", "XenomorphCollector", "NotMoneyButLuck"}) {
        Progress(*this, achievement, &PlayerProfile::PlayerSkinCount, &PlayerProfile::PlayerSkinCount);
    }
}

void AchievementManager::GetDeathAchievement() {
    struct DeathProgress {
        const char* achievement;
        Getter get;
        Setter set;
    };
    static constexpr DeathProgress kDeaths[] = {
        {"FragileLife", &PlayerProfile::AccidentDeathCount, &PlayerProfile::AccidentDeathCount},
        {"Flattened", &PlayerProfile::FlattenedDeathCount, &PlayerProfile::FlattenedDeathCount},
        {"TimeToSwim", &PlayerProfile::DrowneddDeathCount, &PlayerProfile::DrowneddDeathCount},
        {"ArtIsExplosion", &PlayerProfile::BombDeathCount, &PlayerProfile::BombDeathCount},
        {"WhyGoBack", &PlayerProfile::FallenDeathCount, &PlayerProfile::FallenDeathCount},
        {"TryToSwimInLava", &PlayerProfile::BurnedDeathCount, &PlayerProfile::BurnedDeathCount},
        {"DontHesitateToSuccess", &PlayerProfile::MysteriousDeathCount, &PlayerProfile::MysteriousDeathCount},
    };
    // Each call goes through all the counters, whichever kind of death came last. Those that have
    // not moved report the same value again until their achievement is complete.
    for (const DeathProgress& d : kDeaths) Progress(*this, d.achievement, d.get, d.set);
    // The loop has only sent its requests, and a handle changes when the answer comes. The reveals
    // may therefore wait for a later death.
    if (AchievementHandles::Get("ArtIsExplosion").unlocked) {
        AchievementHandles::Reveal("Companion");
        AchievementHandles::Reveal("DontShootAlly");
    }
    if (AchievementHandles::Get("DontHesitateToSuccess").unlocked) AchievementHandles::Reveal("TransparencyAwakening");
    if (PlayerStatus::playStatus == PlayStatus::Dead) UnlockAchievement("DeathGame");
}

void AchievementManager::GetDistanceAchievement(bool superJumpOnly) {
    // Both limits are exclusive: a score of 100 is not enough and 101 is, and likewise 50 and 51
    // for charged hops only.
    if (PlayerStatus::currentScore > kAngelOfDeathDistance) UnlockAchievement("SurpassTheAngelOfDeath");
    if (superJumpOnly && PlayerStatus::currentScore > kSuperJumpOnlyDistance) UnlockAchievement("NormalIsNotEnough");
}

// Reached by two routes: the saved hook, which catches a change in coins, and the counter table,
// which catches a change in the idea total. Each route runs both checks.
void AchievementManager::GetIdeaRidadazuvAchievement() {
    if (PlayerStatus::coins >= kGachaCoins) UnlockAchievement("WhyNotUseForGacha");
    Progress(*this, "FeelingOfIdea", &PlayerProfile::TotalIdeaRidadazuv, &PlayerProfile::TotalIdeaRidadazuv);
}

void AchievementManager::GetCompanion() { UnlockAchievement("Companion"); }

void AchievementManager::GetDontShootAlly() { UnlockAchievement("DontShootAlly"); }

void AchievementManager::GetTransparencyAwakening() { UnlockAchievement("TransparencyAwakening"); }

void AchievementManager::GetJumpAchievement() {
    Progress(*this, "SuperJumper", &PlayerProfile::SuperJumpCount, &PlayerProfile::SuperJumpCount);
}

void AchievementManager::GetLustful() {
    Progress(*this, "Lustful", &PlayerProfile::MagicCircleLustCount, &PlayerProfile::MagicCircleLustCount);
}

void AchievementManager::GetVanish() {
    Progress(*this, "Vanish", &PlayerProfile::MagicCircleVanishCount, &PlayerProfile::MagicCircleVanishCount);
}

void AchievementManager::GetBoardNoNeed() {
    Progress(*this, "BoardNoNeed", &PlayerProfile::JumpOverRiverCount, &PlayerProfile::JumpOverRiverCount);
}

void AchievementManager::UnlockAchievement(std::string_view achievement) {
    // The known state keeps repeated checks from sending a request each time. Until the platform
    // has answered, a further call still sends another one.
    if (!AchievementHandles::Get(achievement).unlocked) AchievementHandles::Unlock(achievement);
}

void AchievementManager::IncrementAchievement(std::string_view achievement, int current, int goal,
                                              const std::function<void(int)>& setValue) {
    const AchievementState& handle = AchievementHandles::Get(achievement);
    // A complete achievement ends here, so its profile counter is no longer lifted and nothing
    // more is sent.
    if (handle.percentCompleted >= 100.0) return;
    // The platform keeps a percentage: back to a count as the platform's float would give it,
    // halves to the even count.
    double known = handle.percentCompleted * goal / 100.0;
    // Rounding, not cutting, brings the count back: 1 of 3 kept as 33.333 percent gives 0.99999,
    // which must become 1 and not 0.
    int platformValue = static_cast<int>(std::nearbyint(static_cast<float>(known)));
    // The platform may know more than the profile. With a goal of 10, a profile at 2 and a
    // platform at 40 percent, the count becomes 4, is written to the profile and then reported. A
    // profile at 6 is left alone and reports 6.
    if (current < platformValue) {
        Log::Message("Current is [" + std::to_string(current) + "]");
        Log::Message("Update Achievement [" + handle.id + "] value to [" + std::to_string(platformValue) + "]");
        setValue(platformValue);
        current = platformValue;
    }
    AchievementHandles::Increment(achievement, current, goal);
}

}  // namespace grue
