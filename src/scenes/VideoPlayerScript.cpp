/*
 * Readies the overlay's movie ahead of time, so that PlayMovie only has to pick a start and run
 * it.
 */
#include "scenes/VideoPlayerScript.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "scenes/SceneLoad.h"

namespace grue {

void VideoPlayerScript::Awake() {
    videoPlayer = gameObject()->GetComponent<VideoPlayer>();
    if (!videoPlayer) return;
    // Play creates the texture, and the immediate Pause keeps the movie at its beginning.
    videoPlayer->Play();
    videoPlayer->Pause();
}

void VideoPlayerScript::Update() {
    const SceneLoad* overlay = gameObject()->GetComponentInParent<SceneLoad>();
    if (!overlay || overlay->type != SceneLoad::LoadType::Movie || check) return;
    if (!videoPlayer || !videoPlayer->texture() || !rawImage) return;
    rawImage->texture = videoPlayer->texture();
    check = true;
}

void VideoPlayerScript::PlayMovie() {
    if (!videoPlayer) return;
    videoPlayer->Play();
    // A movie of 10 seconds starts somewhere from 0 to 7; one shorter than kShownSeconds starts at
    // 0.
    const float latest = static_cast<float>(std::max(0.0, videoPlayer->length() - kShownSeconds));
    videoPlayer->SetTime(Engine::Current().random().Range(0.0f, latest));
    if (rawImage) rawImage->texture = videoPlayer->texture();
}

void VideoPlayerScript::StopMovie() {
    if (videoPlayer) videoPlayer->Pause();
}

}  // namespace grue
