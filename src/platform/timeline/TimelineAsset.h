#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace grue {

struct AnimationClip;
class AudioClip;

// A sequence of timed clips on named tracks. The asset is shared by every director that plays it
// and lives outside any scene, so what a scene changes on it (a muted track, a clip's animation)
// stays changed for the next visit until someone changes it back.
enum class TrackKind {
    Animation,  // poses the bound animator's object with the clip's animation
    Audio,      // plays the clip's sound on the bound sound source when the clip begins
    Signal,     // tells the bound signal receiver the clip's name when the clip begins
    Camera,     // while the clip runs, the bound camera brain shows the virtual camera it names
};

struct TimelineClip {
    float start = 0.0f;
    float duration = 0.0f;
    std::shared_ptr<const AnimationClip> animation;  // Animation tracks
    std::shared_ptr<AudioClip> audio;                // Audio tracks
    std::string name;  // Signal: the signal; Camera: the virtual camera's object name

    float end() const { return start + duration; }
    // Runs at this time: from its start, up to but not including its end.
    bool ActiveAt(float time) const { return time >= start && time < end(); }
};

struct TimelineTrack {
    std::string name;
    TrackKind kind = TrackKind::Animation;
    bool muted = false;               // a muted track does nothing when played
    std::vector<TimelineClip> clips;  // in time order
};

struct TimelineAsset {
    std::vector<TimelineTrack> tracks;

    // The end of the last clip.
    float duration() const;
    // The first track of that name, or null.
    TimelineTrack* FindTrack(std::string_view name);
    const TimelineTrack* FindTrack(std::string_view name) const;
};

}  // namespace grue
