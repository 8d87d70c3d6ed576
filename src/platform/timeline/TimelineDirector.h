#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/locale/Notice.h"
#include "platform/timeline/SignalReceiver.h"
#include "platform/timeline/TimelineAsset.h"

namespace grue {

// Plays a timeline asset on frame time. Play() starts from 0 and tells `played`; at the asset's end,
// or at Stop(), it tells `stopped`. Each track acts on what it is bound to, by the track's name:
// an animation track poses its animator's object after the animators have run, so the timeline's
// pose wins; an audio or signal clip acts once when the frame reaches its start (a clip at 0 as Play
// starts), however long the frame; a camera clip makes its brain show the named virtual camera while
// it runs. Muted tracks and tracks without a binding are skipped. Bindings are weak references.
class TimelineDirector : public Cloneable<TimelineDirector> {
public:
    TimelineDirector() = default;
    // A copy takes the asset and bindings, not the playing state or subscribers.
    TimelineDirector(const TimelineDirector& other);

    std::shared_ptr<TimelineAsset> playableAsset;
    Notice<> played;
    Notice<> stopped;

    void SetBinding(const std::string& track, Animator* animator);
    void SetBinding(const std::string& track, SoundSource* source);
    void SetBinding(const std::string& track, SignalReceiver* receiver);
    void SetBinding(const std::string& track, CameraBrain* brain);

    void Play();
    void Stop();
    bool playing() const { return playing_; }
    // Seconds since Play.
    float time() const { return time_; }

    // Advances by `deltaTime` seconds (the frame loop calls it with the frame time).
    void Evaluate(float deltaTime);
    void Update() override;
    void LateUpdate() override;

private:
    struct Binding {
        Ref<Animator> animator;
        Ref<SoundSource> source;
        Ref<SignalReceiver> receiver;
        Ref<CameraBrain> brain;
    };
    // Acts on the clips that begin in (from, to], or at 0 when `from` is negative.
    void BeginClips(float from, float to);
    void ShowCameras();
    void Pose();
    void ReleaseCameras();
    const Binding* BindingOf(const TimelineTrack& track) const;

    std::map<std::string, Binding> bindings_;
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace grue
