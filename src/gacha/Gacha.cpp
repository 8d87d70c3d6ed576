/*
 * Runs one draw of the gacha, from the click to the return to the play scene. ClickGacha checks
 * the cost, lets GetGachaResult choose a template, books the result in PlayerStatus at once and
 * starts two routines side by side: the timeline, and ReturnToPlayScene, which times the effects
 * that follow. A refusal skips all that and goes home after a short message. After a duplicate the
 * sequence may stop at the advertisement canvas instead of leaving; DuplicatedGrueRidadazuv then
 * pays the extra coins and goes home.
 */
#include "gacha/Gacha.h"

#include <algorithm>

#include "effects/ModelUtil.h"
#include "gacha/GachaSceneUIManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/timeline/TimelineDirector.h"
#include "platform/tween/Tween.h"
#include "player/PlayerModel.h"
#include "scenes/SceneLoadUtil.h"
#include "scenes/SceneNames.h"
#include "services/AchievementManager.h"
#include "services/AdsManager.h"
#include "state/PlayerProfile.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"

namespace grue {

Gacha* Gacha::Instance = nullptr;
int Gacha::drawsMade = 0;

namespace {

const GlobalReset resetGacha([] {
    Gacha::Instance = nullptr;
    Gacha::drawsMade = 0;
});

// The steps of the sequence after a draw, in seconds from the step before.
constexpr float kEffectsWaitSec = 5.0f;
constexpr float kDissolveWaitSec = 2.0f;
constexpr float kBonusWaitSec = 0.25f;
constexpr float kCounterWaitSec = 0.5f;
constexpr float kLeaveWaitSec = 1.5f;
constexpr float kDissolveSec = 0.5f;
constexpr float kBonusFadeSec = 0.5f;
constexpr float kBonusHeight = 1.5f;
constexpr float kBonusRiseSec = 0.5f;
// Where the two Grue Ridadazuv of a paid advertisement fly: the counter's place on the stage.
constexpr glm::vec3 kBonusTarget{-10.518f, 1.5f, -6.225f};
constexpr glm::vec3 kBonusCopyTarget{-9.509f, 1.5f, -5.444f};
constexpr float kBonusFlySec = 1.0f;
constexpr float kPayoutWaitSec = 1.0f;
constexpr const char* kRerivazoState = "M07";

// Compares names, so a template must be named exactly as ToString writes its skin; ClickGacha
// parses the same name back.
bool Owns(const SceneObject& skinTemplate) {
    return std::any_of(PlayerStatus::playerSkins.begin(), PlayerStatus::playerSkins.end(),
                       [&](const SkinData& s) { return ToString(s.skin) == skinTemplate.name(); });
}

float Roll() {
    return Engine::Current().random().Value();
}

}  // namespace

void Gacha::Awake() {
    Instance = this;
}

void Gacha::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void Gacha::Start() {
    Instance = this;
    if (SceneObject* rerivazo = hiddenRerivazo.get()) {
        if (Roll() < rerivazoProb) {
            ModelUtil::SetDissolve(rerivazo, 0.0f);
            if (auto* animator = rerivazo->GetComponentInChildren<Animator>()) animator->Play(kRerivazoState);
        } else {
            ModelUtil::SetDissolve(rerivazo, 1.0f);
        }
    }
    if (PlayerStatus::playerSkins.empty()) {
        StartIntroduction();
    } else {
        timelineInitialized = true;
    }
}

// The sources in order of precedence: a preset skin code, the first normal template for a player
// without skins, the special draw, then the month's season template and the normal pool. The
// special draw may give null, which ClickGacha handles.
SceneObject* Gacha::GetGachaResult() {
    const PlayerSkinTemplates& catalogue = *PlayerSkinTemplates::Instance;
    // A code that matches no template falls through to the usual draw.
    if (PlayerStatus::nextSkinCode) {
        for (const auto& t : catalogue.playerSkinTemplates) {
            if (t->name() == *PlayerStatus::nextSkinCode) return t.get();
        }
    }
    if (PlayerStatus::playerSkins.empty()) return catalogue.playerNormalSkinTemplates.front().get();
    if (PlayerStatus::specialGacha) return PlayerStatus::GetNextUnlockSpeciralGrue();

    const PlayerSkinTemplates::TemplateList* pool = &catalogue.playerNormalSkinTemplates;
    // Declared at this level because pool may point at it until the draw at the end.
    PlayerSkinTemplates::TemplateList withSeason;
    auto season = std::find_if(catalogue.playerSeasonSkinTemplates.begin(),
                               catalogue.playerSeasonSkinTemplates.end(), [](const auto& t) {
                                   // Relies on each season template having a PlayerModel.
                                   return t->template GetComponent<PlayerModel>()->gachaMonth ==
                                          PlayerStatus::currentMonth;
                               });
    if (season != catalogue.playerSeasonSkinTemplates.end()) {
        if (Owns(**season)) {
            // An owned season Grue stays in the draw as one more equally likely entry.
            withSeason = catalogue.playerNormalSkinTemplates;
            // With 9 normal templates the season one makes 10, a chance of 1 in 10.
            withSeason.push_back(*season);
            pool = &withSeason;
        } else if (Roll() < firstSeasonnGrueProb) {
            // A season Grue not owned yet gets its own chance first; if that roll fails, the draw
            // is from the normal ones only.
            return season->get();
        }
    }
    int index = Engine::Current().random().Range(0, static_cast<int>(pool->size()));
    return (*pool)[index].get();
}

void Gacha::ClickGacha() {
    Log::Message("gacha!");
    if (!beforeGacha) return;
    // Cleared before the checks, so a second click cannot draw or pay again. A refused click is
    // not given back either: the scene is left instead.
    beforeGacha = false;
    // Must be decided before the result is booked, because the first draw puts a skin in the list.
    if (PlayerStatus::playerSkins.empty() || PlayerStatus::specialGacha) gachaCost = 0;
    if (PlayerStatus::coins < gachaCost) {
        Log::Message("Coins are not enough");
        StartCoroutine(Refuse(kNotEnoughCoinsText));
        return;
    }
    SceneObject* result = GetGachaResult();
    if (!result) {
        // Reached only past the death menu's own check; there is nothing left to stage.
        Log::Message("No special Grue left to draw");
        StartCoroutine(Refuse(kNoSpecialLeftText));
        return;
    }
    ++drawsMade;
    StartCoroutine(PlayTimeLine(result));
    bool isNew;
    // Ownership is tested before the skin is added, or a new Grue would count as a duplicate.
    if (Owns(*result)) {
        Log::Message("ハズレ！");
        if (PlayerProfile* profile = PlayerProfile::Instance)
            profile->DuplicatedGrueCount(profile->DuplicatedGrueCount() + 1);
        PlayerStatus::GrueCoins(PlayerStatus::grueCoins + 1);
        isNew = false;
    } else {
        PlayerStatus::currentSkin = Parse<PlayerSkin>(result->name());
        PlayerStatus::playerSkins.push_back(SkinData{PlayerStatus::currentSkin, {}, 0});
        if (PlayerProfile* profile = PlayerProfile::Instance) {
            profile->PlayerSkinCount(static_cast<int>(PlayerStatus::playerSkins.size()));
        }
        isNew = true;
    }
    StartCoroutine(ReturnToPlayScene(isNew));
    PlayerStatus::Coins(PlayerStatus::coins - gachaCost);
}

// A new Grue leads home after 5 + 2 = 7 s. A duplicate takes 0.25 + 0.5 + 1.5 s more, 9.25 s in
// all, before the choice between advertisement and home.
Routine Gacha::ReturnToPlayScene(bool isNew) {
    co_await Wait::Seconds(kEffectsWaitSec);
    if (AchievementManager* achievements = AchievementManager::Instance)
        achievements->GetGachaAchievement(gachaResult.get());
    GachaSceneUIManager* screen = GachaSceneUIManager::Instance;
    if (screen) {
        if (isNew) {
            screen->PlayNewEffect();
        } else {
            screen->PlayDuplicatedEffect();
        }
    }
    co_await Wait::Seconds(kDissolveWaitSec);
    if (!isNew) {
        SceneObject* result = gachaResult.get();
        if (result) StartCoroutine(ModelUtil::DissolveObject(result, kDissolveSec));
        StopGrueEffect();
        Engine& engine = Engine::Current();
        glm::vec3 at = result ? result->position() : glm::vec3(0.0f);
        // Kept in a member because DuplicatedGrueRidadazuv copies and moves it later, if the
        // advertisement pays.
        if (grueRidadazuv) bonusRidadazuv = engine.Instantiate(*grueRidadazuv, at, glm::quat(1, 0, 0, 0));
        co_await Wait::Seconds(kBonusWaitSec);
        if (SceneObject* bonus = bonusRidadazuv.get()) {
            StartCoroutine(ModelUtil::ChangeObjectAlphaToOne(bonus, kBonusFadeSec));
            Tween::MoveY(bonus, kBonusHeight, kBonusRiseSec);
        }
        // The screen is looked up again after the waits, since it may have gone in between.
        if (screen = GachaSceneUIManager::Instance; screen) screen->FadeInGrueRidadazuv();
        co_await Wait::Seconds(kCounterWaitSec);
        if (screen = GachaSceneUIManager::Instance; screen) screen->UpdateGrueCoinText();
        co_await Wait::Seconds(kLeaveWaitSec);
    }
    ResetTrackMutes();
    // isNew is tested first, so a new Grue neither rolls nor sees the canvas. Once the canvas is
    // asked for, loaded advertisement or not, the routine ends without going home; without a
    // screen it goes home after all.
    if (!isNew && Roll() < adProb) {
        bool loaded = AdsManager::Instance && AdsManager::Instance->IsGrueRidadazuvAdLoaded();
        if (screen = GachaSceneUIManager::Instance; screen) {
            screen->FadeInAdCanvas(loaded);
            co_return;
        }
    }
    ReturnHome();
}

void Gacha::DuplicatedGrueRidadazuv() {
    SceneObject* bonus = bonusRidadazuv.get();
    if (bonus) {
        SceneObject* copy = Engine::Current().Instantiate(*bonus, bonus->position(), bonus->rotation());
        copy->localScale = bonus->localScale;
        Tween::Move(bonus, kBonusTarget, kBonusFlySec);
        Tween::Move(copy, kBonusCopyTarget, kBonusFlySec);
    }
    // Started even without a bonus object, so the coins are paid and the scene is left in that
    // case too.
    StartCoroutine(MoveGrueRidadazuv());
}

Routine Gacha::MoveGrueRidadazuv() {
    // The first wait is as long as the 1 s flight, so the coins are stored as the two objects
    // arrive; the second leaves them in view before the scene changes.
    co_await Wait::Seconds(kPayoutWaitSec);
    PlayerStatus::GrueCoins(PlayerStatus::grueCoins + adBonusCoin);
    co_await Wait::Seconds(kPayoutWaitSec);
    ReturnHome();
}

void Gacha::StopGrueEffect() {
    SceneObject* result = gachaResult.get();
    if (!result) return;
    for (ParticleSystem* effect : result->GetComponentsInChildren<ParticleSystem>(true)) effect->Stop();
}

Routine Gacha::Refuse(std::string reasonText) {
    if (GachaSceneUIManager* screen = GachaSceneUIManager::Instance) screen->ShowRefusal(reasonText);
    co_await Wait::Seconds(refusalShowSec);
    ReturnHome();
}

void Gacha::ReturnHome() {
    SceneLoadUtil::LoadScene(kPlayScene, SceneLoad::LoadType::Normal, PlayStatus::Home);
}

}  // namespace grue
