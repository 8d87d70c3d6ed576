/*
 * Keeps the running tweens and steps them by index, so that callbacks can add or kill tweens
 * during a walk; ended ones are dropped afterwards.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace grue {

TweenPtr TweenManager::Add(TweenPtr tween) {
    tweens_.push_back(tween);
    return tween;
}

void TweenManager::Update(float deltaTime) {
    ++walking_;
    // Only the tweens present now; the list may grow (and move) while callbacks run.
    std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy, not a reference: a callback's Add may reallocate the list.
        TweenPtr tween = tweens_[i];
        tween->Advance(deltaTime);
    }
    --walking_;
    Compact();
}

void TweenManager::Kill(const SceneObject* target, bool complete) {
    // Without this, null would match the tweens that have no target.
    if (!target) return;
    ++walking_;
    std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenPtr tween = tweens_[i];
        if (tween->target() == target) tween->Kill(complete);
    }
    --walking_;
    Compact();
}

void TweenManager::KillAll() {
    for (auto& tween : tweens_) tween->Kill();
    Compact();
}

std::size_t TweenManager::count() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return t->IsActive(); }));
}

void TweenManager::Compact() {
    // A Kill from a callback gets here mid-walk; erasing then would shift the indexes of the outer
    // loop.
    if (walking_ > 0) return;
    std::erase_if(tweens_, [](const TweenPtr& t) { return !t->IsActive(); });
}

}  // namespace grue
