#pragma once

#include <cstddef>
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/GifAnimation.h"
#include "platform/render/Texture.h"

namespace grue {

// Plays an animated GIF into its texture, looping, by itself: game logic only shows or hides the
// picture that displays the texture.
class GifPlayer : public Cloneable<GifPlayer> {
public:
    std::shared_ptr<const GifAnimation> animation;
    // Off keeps the picture's pixels hard when it is shown larger than it is.
    bool smooth = true;

    void Awake() override;
    void Update() override;

    // The picture being animated (its own; copies of a template each get theirs).
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    std::size_t currentFrame() const { return shown_; }

private:
    std::shared_ptr<Texture> texture_;
    double time_ = 0.0;
    std::size_t shown_ = 0;
};

}  // namespace grue
