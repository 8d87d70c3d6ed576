#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/ui/UIEvent.h"

namespace grue {

// An animation controller whose states are fades: each state's clip moves the alpha of some
// transparency groups and pictures from one value to another over its length, and may raise an
// animation event at a time of the clip. Playing a state starts its clip from the beginning and
// cuts off the one that was playing.
class FadeAnimator : public Cloneable<FadeAnimator> {
public:
    // One alpha the clip moves: a transparency group's, or a graphic's colour alpha.
    struct AlphaTrack {
        Ref<TransparencyGroup> group;
        Ref<Graphic> graphic;
        float from = 0.0f;
        float to = 1.0f;
    };

    struct Clip {
        std::string state;
        float length = 0.5f;  // seconds
        std::vector<AlphaTrack> tracks;
        // Seconds into the clip; below 0: the clip has no event.
        float eventTime = -1.0f;
        UIEvent<> animationEvent;
    };

    std::vector<Clip> clips;

    // Unknown states are reported and leave the current clip playing.
    void Play(std::string_view state);
    // The state last played (it stays when its clip has ended); empty before the first.
    const std::string& currentState() const { return current_; }

    void Update() override;

private:
    void Apply(const Clip& clip, float progress);

    std::string current_;
    int playing_ = -1;  // index of the clip under way
    float time_ = 0.0f;
    bool eventRaised_ = false;
};

}  // namespace grue
