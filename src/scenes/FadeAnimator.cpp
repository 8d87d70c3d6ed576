/*
 * Runs one fade clip at a time: starting a state rewinds the clock, and each update blends its
 * alphas linearly until the clip ends.
 */
#include "scenes/FadeAnimator.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace grue {

void FadeAnimator::Play(std::string_view state) {
    auto it = std::find_if(clips.begin(), clips.end(), [&](const Clip& c) { return c.state == state; });
    if (it == clips.end()) {
        Log::Warning("Animator has no state " + std::string(state));
        return;
    }
    current_ = it->state;
    playing_ = static_cast<int>(it - clips.begin());
    time_ = 0.0f;
    eventRaised_ = false;
    // The clip's first values show at once, so nothing of the previous look flashes in between.
    Apply(*it, 0.0f);
}

void FadeAnimator::Update() {
    if (playing_ < 0) return;
    Clip& clip = clips.at(static_cast<std::size_t>(playing_));
    time_ += Engine::Current().clock().deltaTime();
    // At 0.2 s of a 0.5 s clip progress is 0.4, so a fade from 1 to 0 shows 0.6. A clip without
    // length jumps to its end, avoiding a division by zero.
    const bool ended = time_ >= clip.length;
    Apply(clip, ended || clip.length <= 0.0f ? 1.0f : time_ / clip.length);
    if (ended) playing_ = -1;
    if (!eventRaised_ && clip.eventTime >= 0.0f && time_ >= clip.eventTime) {
        // All state is settled before the event is raised, so a handler may call `Play` without
        // its new clip being cut off here.
        eventRaised_ = true;
        clip.animationEvent.Invoke();
    }
}

void FadeAnimator::Apply(const Clip& clip, float progress) {
    for (const AlphaTrack& track : clip.tracks) {
        const float alpha = track.from + (track.to - track.from) * progress;
        if (TransparencyGroup* group = track.group.get()) group->alpha = alpha;
        if (Graphic* graphic = track.graphic.get()) graphic->color.a = alpha;
    }
}

}  // namespace grue
