#pragma once

#include <memory>

namespace grue {

struct TimelineAsset;

// The gacha's timeline, shared by every visit (its track mutes carry from one visit to the
// next): the drawn Grue's entrance on "Animation Grue Track" (or, for the Grues that move their
// own way, "Animation BullGull Track", muted until a draw needs it), a fanfare on "Audio Track",
// the stage's signals and the camera shots. Built on first use, until the next global reset.
std::shared_ptr<TimelineAsset> GachaTimelineAsset();

// The signals the stage hears, and the virtual cameras the shots name.
inline constexpr const char* kSignalTrack = "Signal Track";
inline constexpr const char* kCameraTrack = "Camera Track";
inline constexpr const char* kChangePipelineSignal = "ChangePipeline";
inline constexpr const char* kPlayGrueSESignal = "PlayGrueSE";
inline constexpr const char* kStopTimeLineSignal = "StopTimeLine";
inline constexpr const char* kWideShot = "CM Wide";
inline constexpr const char* kRevealShot = "CM Reveal";
inline constexpr const char* kCloseShot3 = "CM vcam3";
inline constexpr const char* kCloseShot4 = "CM vcam4";

}  // namespace grue
