// The character's death: the single entry point that ends a run, the death animations that play
// while the game shows the death, and what the death menu asks of the run afterwards.
#include <algorithm>
#include <string>

#include "effects/ModelUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "player/ChargeManager.h"
#include "player/DeathMessage.h"
#include "player/Player.h"
#include "services/AchievementManager.h"
#include "services/ScoreManager.h"
#include "state/PlayerProfile.h"
#include "state/PlayerStatus.h"
#include "state/ScreenShot.h"
#include "state/UniUtil.h"

namespace grue {
namespace {

// A body that falls off the strip stops here, out of sight, instead of falling for ever.
constexpr float kBodyFloorHeight = -10.0f;
// The flattened body is squashed onto the road, this high, in this many seconds.
constexpr float kFlattenedHeight = 0.5f;
constexpr float kFlattenSec = 0.5f;
// A drowned or burnt body sinks this far while it dissolves, in this many seconds.
constexpr float kSinkDepth = 1.0f;
constexpr float kSinkSec = 2.0f;

// What each cause counts in the profile and which of the character's sounds it plays at once
// (drowning and lava play theirs with the sinking).
struct DeathRule {
    CauseOfDeath cause;
    int (PlayerProfile::*count)() const;
    void (PlayerProfile::*setCount)(int);
    std::shared_ptr<AudioClip> Player::*sound;
};

constexpr DeathRule kDeathRules[] = {
    {CauseOfDeath::Bombed, &PlayerProfile::BombDeathCount, &PlayerProfile::BombDeathCount,
     &Player::deathAudio1},
    {CauseOfDeath::Flattened, &PlayerProfile::FlattenedDeathCount, &PlayerProfile::FlattenedDeathCount,
     &Player::deathAudio2},
    {CauseOfDeath::Drowned, &PlayerProfile::DrowneddDeathCount, &PlayerProfile::DrowneddDeathCount, nullptr},
    {CauseOfDeath::Lava, &PlayerProfile::BurnedDeathCount, &PlayerProfile::BurnedDeathCount, nullptr},
    {CauseOfDeath::Accident, &PlayerProfile::AccidentDeathCount, &PlayerProfile::AccidentDeathCount,
     &Player::deathAudio1},
    {CauseOfDeath::FallenDown, &PlayerProfile::FallenDeathCount, &PlayerProfile::FallenDeathCount, nullptr},
    {CauseOfDeath::RedavIvo, &PlayerProfile::MysteriousDeathCount, &PlayerProfile::MysteriousDeathCount,
     nullptr},
};

DateTime Now() {
    return Engine::Current().clock().Now();
}

// The album keeps its record even when the message tables have no answer for this death.
std::string ChooseMessage(int distance, CauseOfDeath cause) {
    DeathMessage* messages = DeathMessage::Instance;
    if (!messages) return {};
    try {
        return messages->GetMessage(distance, cause, PlayerStatus::currentSkin);
    } catch (const std::exception& e) {
        LogException(e);
        return messages->blankMessageCode;
    }
}

}  // namespace

void Player::Die(CauseOfDeath cause) {
    if (PlayerStatus::invincible) return;
    if (cause != CauseOfDeath::RedavIvo && takenByRedavIvo && takenByRedavIvo()) return;
    if (ScoreManager::Instance) ScoreManager::Instance->SubmitRanking();
    PlayerStatus::playStatus = PlayStatus::Dead;
    PlayerStatus::bonusMode = false;
    if (ChargeManager::Instance) ChargeManager::Instance->StopChargeEffect();
    StopGrueEffect();
    CountDeath(cause);
    if (AchievementManager::Instance) AchievementManager::Instance->GetDeathAchievement();
    std::string fileName = Now().Format("yyyy-MM-dd_HH-mm-ss") + ".png";
    // The RedavIvo's own sequence goes on at once, so its death is pictured without waiting.
    if (ScreenShot::Instance) ScreenShot::Instance->PrintScreen(fileName, cause != CauseOfDeath::RedavIvo);
    causeOfDeath = cause;
    RaiseBonusChances();
    PlayerStatus::UpdateSkinData(cause);
    PlayerStatus::screenShotDatas.push_back(DeathRecord(cause, fileName));
    Log::Message("Die for " + std::string(ToString(cause)));
}

void Player::CountDeath(CauseOfDeath cause) {
    auto rule = std::find_if(std::begin(kDeathRules), std::end(kDeathRules),
                             [&](const DeathRule& r) { return r.cause == cause; });
    if (rule == std::end(kDeathRules)) return;
    PlayerProfile* profile = PlayerProfile::Instance;
    if (profile) (profile->*rule->setCount)(UniUtil::SaturatingAdd((profile->*rule->count)(), 1));
    if (rule->sound) PlaySE(this->*rule->sound);
    // The backward hop off the strip took the controls away; the next run needs them back.
    if (cause == CauseOfDeath::FallenDown) PlayerStatus::playable = true;
}

// The farther the run went, the likelier the death menu's bonus buttons become.
void Player::RaiseBonusChances() {
    if (!coinCalculator) return;
    int distance = PlayerStatus::currentScore;
    PlayerStatus::bonusProb += coinCalculator->GetBonusFromDistance(distance);
    PlayerStatus::bonusAdProb += coinCalculator->GetBonusAdFromDistance(distance);
    PlayerStatus::bonusStageProb += coinCalculator->GetBonusStageFromDistance(distance);
}

ScreenShotData Player::DeathRecord(CauseOfDeath cause, const std::string& photoName) const {
    ScreenShotData record;
    record.distance = PlayerStatus::currentScore;
    record.messageCode = ChooseMessage(PlayerStatus::currentScore, causeOfDeath);
    record.date = Now().Format("yyyy/MM/dd HH:mm:ss");
    record.photoName = photoName;
    record.deathCount = PlayerStatus::GetSkinDeathCount(-1);
    record.causeOfDeath = std::string(ToString(cause));
    return record;
}

void Player::PlayDeathSE() {
    PlaySE(deathAudio1);
}

void Player::StopGrueEffect() {
    if (!m_transform) return;
    for (ParticleSystem* effect : m_transform->GetComponentsInChildren<ParticleSystem>(true)) effect->Stop();
    if (animator) {
        // The figure keeps the pose it died in, not whatever the hop left it in.
        animator->Play(kDeathState);
        animator->SetEnabled(false);
    }
}

void Player::AddCoin() {
    // The death menu may appear more than once; the run pays once, and only when it is over.
    if (coinsBanked_ || PlayerStatus::playStatus != PlayStatus::Dead || !coinCalculator) return;
    coinsBanked_ = true;
    PlayerStatus::AddCoinThenReset(coinCalculator->GetCoinFromDistance(PlayerStatus::currentScore));
}

bool Player::RollBonusButton() {
    if (PlayerStatus::currentScore <= 0 || !coinCalculator) return false;
    if (!coinCalculator->RollBonus(PlayerStatus::bonusProb)) return false;
    PlayerStatus::bonusProb = 0.0f;
    return true;
}

bool Player::RollBonusAdButton() {
    if (!coinCalculator || !coinCalculator->RollBonusAd(PlayerStatus::bonusAdProb)) return false;
    PlayerStatus::bonusAdProb = 0.0f;
    return true;
}

bool Player::RollBonusStageButton() {
    if (!coinCalculator || !coinCalculator->RollBonusStage(PlayerStatus::bonusStageProb)) return false;
    PlayerStatus::bonusStageProb = 0.0f;
    return true;
}

// Each animation starts once: it clears the cause when it has done its part. A fall has none.
void Player::PlayDeathAnimation() {
    SceneObject& model = *m_transform;
    switch (causeOfDeath) {
        case CauseOfDeath::Bombed:
        case CauseOfDeath::Accident:
            Dissolve(model);
            break;
        case CauseOfDeath::Flattened:
            Flatten(model);
            break;
        case CauseOfDeath::Drowned:
            Sink(model, waterDrownEffect.get(), drownAudio);
            break;
        case CauseOfDeath::Lava:
            Sink(model, magmaDrownEffect.get(), magmaAudio);
            break;
        case CauseOfDeath::RedavIvo:
            // The RedavIvo animates the character itself.
            causeOfDeath = CauseOfDeath::Alive;
            break;
        default:
            break;
    }
    bool belowFloor = model.position().y <= kBodyFloorHeight;
    if (rb && belowFloor) rb->constraints |= RigidbodyConstraints::FreezePositionY;
}

void Player::Dissolve(SceneObject& model) {
    float progress = dissolveSec > 0.0f ? std::clamp(dissolveTime / dissolveSec, 0.0f, 1.0f) : 1.0f;
    ModelUtil::SetDissolve(&model, progress);
    dissolveTime += Engine::Current().clock().deltaTime();
    if (dissolveTime >= dissolveSec) {
        // The last frame's step may fall short of the end: nothing of the body stays behind.
        ModelUtil::SetDissolve(&model, 1.0f);
        causeOfDeath = CauseOfDeath::Alive;
        dissolveTime = 0.0f;
    }
}

void Player::Flatten(SceneObject& model) {
    glm::vec3 scale = model.localScale;
    Tween::Scale(&model, glm::vec3(scale.x * deathXZ, scale.y * deathY, scale.z * deathXZ), kFlattenSec);
    Tween::MoveY(&model, kFlattenedHeight, kFlattenSec);
    if (rb) rb->isKinematic = true;
    causeOfDeath = CauseOfDeath::Alive;
}

void Player::Sink(SceneObject& model, ParticleSystem* effect, const std::shared_ptr<AudioClip>& sound) {
    if (rb) rb->isKinematic = true;
    Tween::MoveY(&model, model.position().y - kSinkDepth, kSinkSec);
    StartCoroutine(ModelUtil::DestroyObject(&model, kSinkSec, 0.0f));
    if (effect) effect->Play();
    PlaySE(sound);
    causeOfDeath = CauseOfDeath::Alive;
}

}  // namespace grue
