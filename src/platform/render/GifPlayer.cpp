/*
 * Adds up the engine's delta time and gives the texture a new picture only when the GIF's frame
 * changes.
 */
#include "platform/render/GifPlayer.h"

#include "platform/core/Engine.h"

namespace grue {

void GifPlayer::Awake() {
    if (!animation || animation->frames().empty()) return;
    texture_ = std::make_shared<Texture>(animation->frames().front().image, smooth);
    shown_ = 0;
}

void GifPlayer::Update() {
    // Null when Awake found no animation or no frames.
    if (!texture_) return;
    time_ += Engine::Current().clock().deltaTime();
    std::size_t frame = animation->FrameAt(time_);
    if (frame == shown_) return;
    shown_ = frame;
    texture_->SetImage(animation->frames()[frame].image);
}

}  // namespace grue
