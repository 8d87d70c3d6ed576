/*
 * Advances a looping movie clock and shows the matching frame in one texture, which Play creates
 * and later frames reuse.
 */
#include "scenes/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"

namespace grue {

void VideoPlayer::Play() {
    if (!clip || clip->frames().empty()) return;
    if (!texture_) texture_ = std::make_shared<Texture>(clip->frames()[clip->FrameAt(time_)].image, smooth);
    playing_ = true;
}

void VideoPlayer::SetTime(double seconds) {
    time_ = std::clamp(seconds, 0.0, length());
    ShowFrameAtTime();
}

double VideoPlayer::length() const {
    return clip ? clip->loopDuration() : 0.0;
}

void VideoPlayer::Update() {
    if (!playing_) return;
    // With a loop of 4 seconds, 3.9 plus a frame of 0.2 wraps to 0.1.
    time_ += Engine::Current().clock().deltaTime();
    // The movie loops, so its time stays within one pass.
    if (const double loop = length(); loop > 0.0) time_ = std::fmod(time_, loop);
    ShowFrameAtTime();
}

void VideoPlayer::ShowFrameAtTime() {
    if (!texture_) return;
    const auto& image = clip->frames()[clip->FrameAt(time_)].image;
    // Several game frames can fall on one movie frame; the texture is touched only when the image
    // differs.
    if (texture_->shared() != image) texture_->SetImage(image);
}

}  // namespace grue
