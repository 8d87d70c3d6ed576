/*
 * Moves a play time over the shared asset and acts on the objects bound to its tracks. Play, and
 * then Evaluate through Update, fire the audio and signal clips whose start has just been reached
 * and then set the camera overrides, while LateUpdate applies the poses. A signal can call back
 * into Stop or Play, so Evaluate checks the state again after BeginClips.
 */
#include "platform/timeline/TimelineDirector.h"

#include <algorithm>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/camera/CameraBrain.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/timeline/SignalReceiver.h"

namespace grue {

TimelineDirector::TimelineDirector(const TimelineDirector& other)
    : Cloneable<TimelineDirector>(other), playableAsset(other.playableAsset), bindings_(other.bindings_) {}

void TimelineDirector::SetBinding(const std::string& track, Animator* animator) {
    // Creates the track's entry on first use and sets only this kind of target, so one name can
    // hold an animator and a sound source side by side.
    bindings_[track].animator = Ref<Animator>(animator);
}
void TimelineDirector::SetBinding(const std::string& track, SoundSource* source) {
    bindings_[track].source = Ref<SoundSource>(source);
}
void TimelineDirector::SetBinding(const std::string& track, SignalReceiver* receiver) {
    bindings_[track].receiver = Ref<SignalReceiver>(receiver);
}
void TimelineDirector::SetBinding(const std::string& track, CameraBrain* brain) {
    bindings_[track].brain = Ref<CameraBrain>(brain);
}

const TimelineDirector::Binding* TimelineDirector::BindingOf(const TimelineTrack& track) const {
    // A muted track looks unbound to the callers, which is how each kind of track gets skipped.
    if (track.muted) return nullptr;
    auto it = bindings_.find(track.name);
    return it == bindings_.end() ? nullptr : &it->second;
}

void TimelineDirector::Play() {
    if (!playableAsset) return;
    // Set before `played` is raised, so subscribers already see a running timeline at time 0.
    // Calling Play during play restarts it without raising `stopped`.
    playing_ = true;
    time_ = 0.0f;
    played.Raise();
    // The usual range leaves out its lower end and would miss clips at exactly 0; the negative
    // start selects those.
    BeginClips(-1.0f, 0.0f);
    ShowCameras();
    Pose();
}

void TimelineDirector::Stop() {
    if (!playing_) return;
    // Cleared before `stopped` is raised, so a nested Stop returns at once and a subscriber may
    // call Play again.
    playing_ = false;
    ReleaseCameras();
    stopped.Raise();
}

void TimelineDirector::Evaluate(float deltaTime) {
    if (!playing_ || !playableAsset) return;
    float from = time_;
    time_ += deltaTime;
    // Comes before the end check, so in a timeline of 5 seconds a frame from 4.8 to 5.1 still
    // sends a signal placed at 4.9.
    BeginClips(from, time_);
    // A signal may have stopped or restarted the timeline.
    if (!playing_ || time_ < from) return;
    if (time_ >= playableAsset->duration()) {
        Stop();
        return;
    }
    ShowCameras();
}

void TimelineDirector::Update() {
    Evaluate(static_cast<float>(Engine::Current().clock().deltaTime()));
}

void TimelineDirector::LateUpdate() {
    if (playing_) Pose();
}

void TimelineDirector::BeginClips(float from, float to) {
    // The asset may be changed by what a clip calls; walk a copy of the moments due.
    struct Due {
        const TimelineTrack* track;
        const TimelineClip* clip;
    };
    std::vector<Due> due;
    for (const TimelineTrack& track : playableAsset->tracks) {
        if (track.kind != TrackKind::Audio && track.kind != TrackKind::Signal) continue;
        for (const TimelineClip& clip : track.clips) {
            // Leaving out `from` and including `to` makes adjoining frames share no start: going
            // from 1.0 to 1.5, a clip at 1.5 begins now and one at 1.0 began in the frame before.
            bool begins = from < 0.0f ? clip.start == 0.0f : clip.start > from && clip.start <= to;
            if (begins) due.push_back({&track, &clip});
        }
    }
    // A long frame can reach clips on several tracks, and they must act in time order rather than
    // track order. Clips with equal starts have no fixed order.
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.clip->start < b.clip->start; });
    for (const Due& d : due) {
        // Looked up at this moment and not while gathering, so a track muted by an earlier signal
        // is skipped.
        const Binding* binding = BindingOf(*d.track);
        if (!binding) continue;
        if (d.track->kind == TrackKind::Audio) {
            if (SoundSource* source = binding->source.get(); source && d.clip->audio) {
                source->PlayOneShot(d.clip->audio);
            }
        } else if (SignalReceiver* receiver = binding->receiver.get()) {
            // Copied because Receive keeps a reference while it calls methods that may change the
            // clip's name.
            std::string signal = d.clip->name;
            receiver->Receive(signal);
            // A signal that stopped the timeline cancels the clips still due.
            if (!playing_) return;
        }
    }
}

void TimelineDirector::ShowCameras() {
    for (const TimelineTrack& track : playableAsset->tracks) {
        if (track.kind != TrackKind::Camera) continue;
        const Binding* binding = BindingOf(track);
        CameraBrain* brain = binding ? binding->brain.get() : nullptr;
        if (!brain) continue;
        const TimelineClip* active = nullptr;
        for (const TimelineClip& clip : track.clips) {
            // Where clips overlap, the later one in the list wins.
            if (clip.ActiveAt(time_)) active = &clip;
        }
        if (active) {
            brain->SetOverride(active->name);
        } else {
            // Done in each frame without a running clip, so when two tracks share a brain the
            // later track decides.
            brain->ClearOverride();
        }
    }
}

void TimelineDirector::Pose() {
    for (const TimelineTrack& track : playableAsset->tracks) {
        if (track.kind != TrackKind::Animation) continue;
        const Binding* binding = BindingOf(track);
        Animator* animator = binding ? binding->animator.get() : nullptr;
        if (!animator || !animator->gameObject()) continue;
        for (const TimelineClip& clip : track.clips) {
            // Overlapping clips are applied one over the other in list order. Each gets its own
            // time: at 2.5 a clip that starts at 2 is applied at 0.5.
            if (clip.animation && clip.ActiveAt(time_))
                clip.animation->Apply(*animator->gameObject(), time_ - clip.start);
        }
    }
}

void TimelineDirector::ReleaseCameras() {
    if (!playableAsset) return;
    for (const TimelineTrack& track : playableAsset->tracks) {
        if (track.kind != TrackKind::Camera) continue;
        if (const Binding* binding = BindingOf(track); binding && binding->brain)
            binding->brain->ClearOverride();
    }
}

}  // namespace grue
