#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RawPicture.h"
#include "scenes/VideoPlayer.h"

namespace grue {

// The loading overlay's movie: a movie load shows a random stretch of it on the overlay's
// full-screen picture. It sits on the object of its video player, inside the overlay.
class VideoPlayerScript : public Cloneable<VideoPlayerScript> {
public:
    // The movie has to run at least this long after its random start.
    static constexpr double kShownSeconds = 3.0;

    Ref<VideoPlayer> videoPlayer;
    Ref<RawPicture> rawImage;
    // The movie's picture has been handed to rawImage.
    bool check = false;

    // Prepares the movie and holds its first picture.
    void Awake() override;
    void Update() override;

    void PlayMovie();
    void StopMovie();
};

}  // namespace grue
