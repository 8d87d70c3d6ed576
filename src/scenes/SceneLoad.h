#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RawPicture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/FadeAnimator.h"
#include "scenes/VideoPlayerScript.h"
#include "state/GameEnums.h"

namespace grue {

class AudioClip;

// The loading overlay's transition: it covers the screen (a plain fade or a stretch of the
// movie), keeps touches away, replaces the scene, hands the next scene its play status and
// uncovers it again.
class SceneLoad : public Cloneable<SceneLoad> {
public:
    enum class LoadType : std::int32_t { Normal = 0, Movie = 1 };

    static constexpr const char* kFadeInState = "LoadAnimFadeIn";
    static constexpr const char* kFadeOutState = "LoadAnimFadeOut";
    // From the scene replacement to the movie's pause.
    static constexpr float kMovieStopDelay = 2.0f;

    // The overlay's decoration; the transition leaves it to the animations.
    Ref<Text> text;
    Ref<Slider> slider;
    Ref<Picture> fader;
    Ref<FadeAnimator> animator;
    std::string targetSceneName;
    LoadType type = LoadType::Normal;
    PlayStatus playStatus = PlayStatus::Home;
    // Covers the screen: black for a plain fade, the movie for a movie load.
    Ref<RawPicture> image;
    float normalLoadFadeInSec = 0.5f;
    float normalLoadFadeOutSec = 0.5f;
    float movieLoadFadeInSec = 0.5f;
    float movieLoadFadeOutSec = 0.5f;
    std::shared_ptr<AudioClip> movieLoadSE;
    Ref<VideoPlayerScript> videoPlayer;

    const std::string& TargetSceneName() const { return targetSceneName; }
    // Starts the transition to the scene at once, as `type` says.
    void TargetSceneName(const std::string& sceneName);

    // The overlay animations' event, once the new scene shows.
    void ChangeToPlayable();
    void FadeOut();
    void Destroy();

    // Touches and keys that arrive while the overlay covers the screen are dropped: the player
    // cannot see what they would hit, and they must not carry into the next scene.
    void Update() override;
    bool covering() const { return covering_; }

private:
    Routine NormalLoad();
    Routine MovieLoad();
    // The steps both kinds share from the covered screen on.
    void ReplaceScene(float fadeOutSec);
    Routine CallAfter(float seconds, void (SceneLoad::*call)());

    bool covering_ = false;
};

}  // namespace grue
