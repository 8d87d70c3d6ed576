/*
 * Pays out coins and then plays the payout as flying icons. A click works out the amount, creates
 * that many icons, stores the coins and starts the button's dissolve; from then on Update takes
 * the icons through fading in, waiting and flying, one phase after another. The icons and their
 * flight lengths stand in two vectors that share an index, so both must grow and shrink together.
 * PlayerStatus::playable is off from a click that made icons until the last of them is gone.
 */
#include "gacha/BonusButton.h"

#include <algorithm>
#include <cmath>

#include "effects/SoundManager.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UIDissolve.h"
#include "player/CoinCalculator.h"
#include "player/PlaySceneUIManager.h"
#include "scenes/LoginBonus.h"
#include "services/AndroidNotificationSender.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// An icon this close to the counter has arrived.
constexpr float kArrivalDistance = 0.1f;
// The scatter draws a point of a 1000 × 1000 grid over the square.
constexpr int kScatterSteps = 1000;

// Gives a value above 0 in each case, because AnimateIcons divides by it; a missing or zero-length
// dissolve counts as 1 s.
float DissolveSeconds(const Ref<UIDissolve>& dissolve) {
    const UIDissolve* d = dissolve.get();
    return d && d->duration > 0.0f ? d->duration : 1.0f;
}

// The dead run's distance: banking the run has already set the score back to 0.
int DeadRunDistance() {
    return PlayerStatus::screenShotDatas.empty() ? 0 : PlayerStatus::screenShotDatas.back().distance;
}

}  // namespace

void BonusButton::Start() {
    // The coin counter sits three levels up, in the play screen's coin panel.
    SceneObject* up = gameObject();
    // If a level or the counter is missing, ridadazuvIconPos keeps its value and the icons fly
    // there instead.
    for (int i = 0; i < 3 && up; ++i) up = up->parent();
    SceneObject* icon = up ? up->Find("CoinPanel/IdeaRidadazuvImage") : nullptr;
    if (icon) ridadazuvIconPos = icon->position();
}

int BonusButton::Amount() const {
    if (loginBonus || adBonus) return bonusAmount;
    const CoinCalculator* calculator = CoinCalculator::Instance;
    return calculator ? calculator->GetCoinFromDistance(DeadRunDistance()) : 0;
}

void BonusButton::OnClick() {
    // Set by the first payout and not cleared in this class, so further clicks pay nothing.
    if (startDissolve) return;
    Log::Message(loginBonus ? "LoginBonus" : "Bonus!");
    if (SoundManager::Instance) SoundManager::Instance->PlaySE(pressedSE, 0.0f);
    const int n = Amount();
    CreateIcons(n);
    PlayerStatus::Coins(PlayerStatus::coins + n);
    startDissolve = true;
    if (UIDissolve* dissolve = uiDissolve.get()) dissolve->Play();
    // With nothing to fly, the payout is over at once.
    PlayerStatus::playable = ridadazuvs.empty();
    if (loginBonus) CollectLoginBonus();
}

void BonusButton::CreateIcons(int n) {
    const SceneObject* icon = ideaRidadazuv.get();
    if (!icon) return;
    Engine& engine = Engine::Current();
    const glm::vec3 p = gameObject()->position();
    const float half = kScatterSteps / 2.0f;
    for (int i = 0; i < n; ++i) {
        float a = static_cast<float>(engine.random().Range(0, kScatterSteps));
        float b = static_cast<float>(engine.random().Range(0, kScatterSteps));
        // Half the grid is 500, so at the default scatter a draw of 750 gives (1.5 - 1) * 150 =
        // +75 units from the button, and a draw of 0 gives -150.
        glm::vec3 at{p.x + (a / half - 1.0f) * scatter, p.y + (b / half - 1.0f) * scatter, p.z};
        SceneObject* copy = engine.Instantiate(*icon, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), gameObject()->parent());
        copy->SetActive(true);
        ridadazuvs.emplace_back(copy->GetComponent<Picture>());
        moveDistances.push_back(glm::distance(at, ridadazuvIconPos));
    }
}

void BonusButton::CollectLoginBonus() {
    PlayerStatus::lastLoginBonusDate =
        LoginBonus::Instance ? LoginBonus::Instance->GetNowDate() : Engine::Current().clock().Now();
    PlayerStatus::loginBonusAvailable = false;
    PlayerStatus::Save();
    // One draw, 0 or 1, picks both keys, so title and text belong together.
    const std::string k = std::to_string(Engine::Current().random().Range(0, 2));
    std::string title = LocalizationUtil::GetLocalizationString("notification_login_title" + k);
    std::string text = LocalizationUtil::GetLocalizationString("notification_login_text" + k);
    if (PlayerStatus::optionData.pushNotification) {
        int hours = LoginBonus::Instance ? LoginBonus::Instance->intervalHours : 24;
        AndroidNotificationSender::SendNotification(title, text, 0, hours, 0, 0, "push_icon_small",
                                                    "push_icon_large");
    }
}

void BonusButton::Update() {
    const float dt = Engine::Current().clock().deltaTime();
    if (startDissolve && !ridadazuvs.empty()) AnimateIcons(dt);
    GateArrivalSound(dt);
}

void BonusButton::AnimateIcons(float dt) {
    Picture* first = ridadazuvs.front().get();
    // All icons gain the same step, so the first stands for the rest. At a speed of 5 and a 1 s
    // dissolve the step is 5 / 255, about 51 frames from clear to opaque.
    if (first && first->color.a < 1.0f) {
        // Per frame, as the icons' appearance keeps pace with the button's dissolve.
        const float step = static_cast<float>(ridadazuvAppearSpeed) / (DissolveSeconds(uiDissolve) * 255.0f);
        for (auto& icon : ridadazuvs) {
            if (Picture* picture = icon.get()) picture->color.a = std::min(picture->color.a + step, 1.0f);
        }
        return;
    }
    if (timeBeforeMove > 0.0f) {
        timeBeforeMove -= dt;
        return;
    }
    FlyIcons(dt);
    if (ridadazuvs.empty()) PlayerStatus::playable = true;
}

void BonusButton::FlyIcons(float dt) {
    Engine& engine = Engine::Current();
    const glm::vec3 target = ridadazuvIconPos;
    const glm::vec3 flat{0.0f, 0.0f, 1.0f};
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ridadazuvs.size(); ++i) {
        Picture* picture = ridadazuvs[i].get();
        if (!picture) continue;  // an icon gone with its scene counts as arrived nowhere
        SceneObject* icon = picture->gameObject();
        glm::vec3 at = icon->position();
        glm::vec3 toward = target - at;
        float left = glm::length(toward);
        float step = movingSpeed * dt;
        // Landing on the target once it is within one step prevents overshooting and a division by
        // a zero length.
        icon->SetPosition(left <= step ? target : at + toward / left * step);
        // Each icon shrinks in step with its own flight time.
        glm::vec3 scale = icon->localScale;
        glm::vec3 shrink = flat - scale;
        float shrinkLeft = glm::length(shrink);
        float flightSeconds = movingSpeed > 0.0f ? moveDistances[i] / movingSpeed : 0.0f;
        // The step is a share of the shrinking still to do, so it gets smaller from frame to
        // frame: a 300 unit flight at 600 per second takes 0.5 s, and a 0.02 s frame closes 4
        // percent of the rest.
        float shrinkStep = flightSeconds > 0.0f ? shrinkLeft * dt / flightSeconds : shrinkLeft;
        icon->localScale = shrinkLeft <= shrinkStep ? flat : scale + shrink / shrinkLeft * shrinkStep;
        if (glm::distance(icon->position(), target) < kArrivalDistance) {
            if (PlaySceneUIManager::Instance) PlaySceneUIManager::Instance->UpdateCoinText(1);
            engine.Destroy(icon);
            if (!sePlayed) {
                if (SoundManager::Instance) SoundManager::Instance->PlaySE(increasingSE, 0.0f);
                sePlayed = true;
            }
            continue;
        }
        // Moves the icons still flying to the front of both vectors; the resize cuts off the
        // arrived and vanished ones.
        ridadazuvs[kept] = ridadazuvs[i];
        moveDistances[kept] = moveDistances[i];
        ++kept;
    }
    ridadazuvs.resize(kept);
    moveDistances.resize(kept);
}

// Keeps arrivals close together from each playing the sound. At the default 0.1 s and frames of
// 0.04 s the time runs 0.04, 0.08, 0.12, and the third call lets the next arrival sound again.
void BonusButton::GateArrivalSound(float dt) {
    if (sePlayed && sePlayTime < sePlayIntervalTime) sePlayTime += dt;
    if (sePlayTime > sePlayIntervalTime) {
        sePlayed = false;
        sePlayTime = 0.0f;
    }
}

}  // namespace grue
