/*
 * Queues the names announced as unlocked and plays them through one coroutine at a time. Awake
 * subscribes, and each announcement joins the queue and starts ShowAll only when it is not already
 * running. ShowAll drains the queue, so a name that arrives during a fade gets its turn in the
 * same run.
 */
#include "services/AchievementNotice.h"

#include "effects/Fade.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "services/AchievementHandles.h"

namespace grue {

void AchievementNotice::Awake() {
    subscription_ = AchievementHandles::BecameUnlocked().Subscribe([this](const std::string& name) {
        waiting_.push_back(name);
        if (!showing_) StartCoroutine(ShowAll());
    });
}

void AchievementNotice::OnDestroy() {
    AchievementHandles::BecameUnlocked().Unsubscribe(subscription_);
}

Routine AchievementNotice::ShowAll() {
    showing_ = true;
    while (!waiting_.empty()) {
        std::string name = waiting_.front();
        waiting_.pop_front();
        if (title) title->SetText(LocalizationUtil::GetLocalizationString("achievement_" + name + "_title"));
        co_await Fade(0.0f, 1.0f, fadeInSec);
        co_await Wait::Seconds(showSec);
        co_await Fade(1.0f, 0.0f, fadeOutSec);
    }
    showing_ = false;
}

Routine AchievementNotice::Fade(float from, float to, float duration) {
    for (float t = 0.0f;; t += Engine::Current().clock().deltaTime()) {
        float progress = FadeProgress(t, duration);
        // Fading from 1 to 0 at progress 0.25 gives alpha 0.75. The alpha is written before the
        // exit test, so the last step is applied too.
        if (group) group->alpha = from + (to - from) * progress;
        if (progress >= 1.0f) co_return;
        co_await Wait::Frame();
    }
}

}  // namespace grue
