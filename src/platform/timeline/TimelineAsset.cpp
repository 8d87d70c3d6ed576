/*
 * Answers questions about an asset by scanning its tracks each time, so edits to them count at
 * once.
 */
#include "platform/timeline/TimelineAsset.h"

#include <algorithm>

namespace grue {

float TimelineAsset::duration() const {
    float end = 0.0f;
    for (const TimelineTrack& track : tracks) {
        // Looks at each clip because an early one may end last: clips over 0 to 5 and 2 to 3 give
        // 5. Without clips the result is 0.
        for (const TimelineClip& clip : track.clips) end = std::max(end, clip.end());
    }
    return end;
}

TimelineTrack* TimelineAsset::FindTrack(std::string_view name) {
    auto it =
        std::find_if(tracks.begin(), tracks.end(), [&](const TimelineTrack& t) { return t.name == name; });
    return it == tracks.end() ? nullptr : &*it;
}

const TimelineTrack* TimelineAsset::FindTrack(std::string_view name) const {
    return const_cast<TimelineAsset*>(this)->FindTrack(name);
}

}  // namespace grue
