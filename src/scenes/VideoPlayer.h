#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/GifAnimation.h"
#include "platform/render/Texture.h"

namespace grue {

// Plays a movie (an animated GIF, looping) into its texture, and can pause and jump to a time.
// The movie is silent: GIFs carry no sound track.
class VideoPlayer : public Cloneable<VideoPlayer> {
public:
    std::shared_ptr<const GifAnimation> clip;
    bool smooth = true;

    // The first play prepares the picture; from then on the texture holds the current frame.
    void Play();
    void Pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    // Seconds into the movie.
    double time() const { return time_; }
    // Clamped into the movie's length.
    void SetTime(double seconds);
    // Seconds; 0 without a movie.
    double length() const;

    // Null until the movie has been prepared.
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    void Update() override;

private:
    void ShowFrameAtTime();

    std::shared_ptr<Texture> texture_;
    double time_ = 0.0;
    bool playing_ = false;
};

}  // namespace grue
