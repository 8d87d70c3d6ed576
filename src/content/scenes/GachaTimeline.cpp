#include "content/scenes/GachaTimeline.h"

#include "content/audio/GameSounds.h"
#include "gacha/Gacha.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/Globals.h"
#include "platform/timeline/TimelineAsset.h"

namespace grue {
namespace {

std::shared_ptr<TimelineAsset>& Cache() {
    static std::shared_ptr<TimelineAsset> asset;
    return asset;
}
const GlobalReset resetTimeline([] { Cache().reset(); });

// The Grue stays hidden this long; its entrance starts as it is revealed.
constexpr float kRevealAt = 1.3f;
constexpr float kEntranceSec = 1.2f;
// Long enough to hold the last shot until the gacha leaves, 7 s after the draw.
constexpr float kEndAt = 7.5f;
// The introduction on a first launch ends here; after that, Reda can be tapped.
constexpr float kIntroductionEndsAt = 4.5f;

constexpr const char* kFigure = "Look";

// Pops up from small with a whole turn, overshooting a little before it settles.
std::shared_ptr<AnimationClip> Entrance() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Gacha_Entrance";
    clip->length = kEntranceSec;
    clip->tracks.push_back({kFigure,
                            AnimatedProperty::Scale,
                            {},
                            {{0.0f, glm::vec3(0.2f)},
                             {0.45f, glm::vec3(1.25f)},
                             {0.7f, {1.1f, 0.85f, 1.1f}},
                             {1.0f, glm::vec3(1.0f)}}});
    clip->tracks.push_back(
        {kFigure,
         AnimatedProperty::Rotation,
         {},
         {{0.0f, {0, 0, 0}}, {0.3f, {0, 120, 0}}, {0.6f, {0, 240, 0}}, {0.9f, {0, 360, 0}}}});
    clip->tracks.push_back(
        {kFigure, AnimatedProperty::Position, {}, {{0.0f, {0, 1.2f, 0}}, {0.45f, {0, -0.5f, 0}}}});
    return clip;
}

// Shows off: a proud sway from side to side.
std::shared_ptr<AnimationClip> Pose() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Gacha_Pose";
    clip->length = kEndAt - kRevealAt - kEntranceSec;
    clip->tracks.push_back({kFigure,
                            AnimatedProperty::Rotation,
                            {},
                            {{0.0f, {0, 0, 0}}, {0.6f, {0, 0, 8}}, {1.2f, {0, 0, -8}}, {1.8f, {0, 0, 0}}}});
    return clip;
}

// A stand-in for a move of the Grue's own: the draw swaps in the animation whose name ends alike.
std::shared_ptr<AnimationClip> Named(const char* name, float length) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

TimelineAsset Build() {
    TimelineAsset asset;
    TimelineTrack grue{Gacha::kGrueTrack, TrackKind::Animation, false, {}};
    grue.clips.push_back({kRevealAt, kEntranceSec, Entrance(), nullptr, ""});
    grue.clips.push_back({kRevealAt + kEntranceSec, kEndAt - kRevealAt - kEntranceSec, Pose(), nullptr, ""});
    asset.tracks.push_back(grue);

    TimelineTrack bullGull{Gacha::kBullGullTrack, TrackKind::Animation, true, {}};
    bullGull.clips.push_back({kRevealAt, 0.5f, Named("BullGull_SuperHop", 0.5f), nullptr, ""});
    bullGull.clips.push_back({kRevealAt + 1.0f, 0.4f, Named("BullGull_HighHop", 0.4f), nullptr, ""});
    bullGull.clips.push_back({kRevealAt + 1.8f, 0.4f, Named("BullGull_HighHop", 0.4f), nullptr, ""});
    asset.tracks.push_back(bullGull);

    TimelineTrack audio{Gacha::kAudioTrack, TrackKind::Audio, false, {}};
    audio.clips.push_back({kRevealAt, 0.5f, nullptr, GameSounds().coin, ""});
    asset.tracks.push_back(audio);

    TimelineTrack signals{kSignalTrack, TrackKind::Signal, false, {}};
    signals.clips.push_back({kRevealAt, 0.0f, nullptr, nullptr, kChangePipelineSignal});
    signals.clips.push_back({kRevealAt + 0.1f, 0.0f, nullptr, nullptr, kPlayGrueSESignal});
    signals.clips.push_back({kIntroductionEndsAt, 0.0f, nullptr, nullptr, kStopTimeLineSignal});
    asset.tracks.push_back(signals);

    TimelineTrack shots{kCameraTrack, TrackKind::Camera, false, {}};
    shots.clips.push_back({0.0f, kRevealAt, nullptr, nullptr, kRevealShot});
    shots.clips.push_back({kRevealAt, 2.2f, nullptr, nullptr, kCloseShot3});
    shots.clips.push_back({kRevealAt + 2.2f, kEndAt - kRevealAt - 2.2f, nullptr, nullptr, kCloseShot4});
    asset.tracks.push_back(shots);
    return asset;
}

}  // namespace

std::shared_ptr<TimelineAsset> GachaTimelineAsset() {
    if (!Cache()) Cache() = std::make_shared<TimelineAsset>(Build());
    return Cache();
}

}  // namespace grue
