#pragma once

#include <cstddef>
#include <vector>

#include "platform/tween/TweenState.h"

namespace grue {

class Random;
class SceneObject;

// Runs every tween once per frame with the frame time, in the engine's tween phase (after Update
// and the routines, before LateUpdate). A tween started during Update or a routine therefore takes
// its first step in the same frame, so a 0.5 s tween started on frame n has ended on frame n + 29
// at 60 frames a second. A tween started during the tween phase itself (from a completion callback)
// takes its first step in the next frame: a chain of zero-length tweens cannot spin within a frame.
class TweenManager {
public:
    explicit TweenManager(Random& random) : random_(random) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Starts running the tween and hands it back.
    TweenPtr Add(TweenPtr tween);

    void Update(float deltaTime);
    // Ends every tween of the target that is running now (completing them, if asked).
    void Kill(const SceneObject* target, bool complete = false);
    // Ends every tween without completing it.
    void KillAll();
    // Tweens still active.
    std::size_t count() const;

    // Where shakes draw their directions.
    Random& random() { return random_; }

private:
    // Drops ended tweens, unless the list is being walked.
    void Compact();

    Random& random_;
    std::vector<TweenPtr> tweens_;
    int walking_ = 0;  // > 0 while the list is being walked: callbacks may add or kill tweens
};

}  // namespace grue
