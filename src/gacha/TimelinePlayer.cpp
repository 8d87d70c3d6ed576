/*
 * Hides the control panel when the timeline reports played and shows it again on stopped. Without
 * a director, nothing is subscribed and StartTimeline does nothing.
 */
#include "gacha/TimelinePlayer.h"

#include "platform/core/SceneObject.h"
#include "platform/timeline/TimelineDirector.h"

namespace grue {

void TimelinePlayer::Awake() {
    director = Ref<TimelineDirector>(GetComponent<TimelineDirector>());
    TimelineDirector* timeline = director.get();
    if (!timeline) return;
    playedId_ = timeline->played.Subscribe([this] { ShowPanel(false); });
    stoppedId_ = timeline->stopped.Subscribe([this] { ShowPanel(true); });
}

// The subscribed callbacks capture this object, so they must be removed before it goes away.
void TimelinePlayer::OnDestroy() {
    if (TimelineDirector* timeline = director.get()) {
        timeline->played.Unsubscribe(playedId_);
        timeline->stopped.Unsubscribe(stoppedId_);
    }
}

void TimelinePlayer::ShowPanel(bool shown) {
    if (SceneObject* panel = controlPanel.get()) panel->SetActive(shown);
}

void TimelinePlayer::StartTimeline() {
    if (TimelineDirector* timeline = director.get()) timeline->Play();
}

}  // namespace grue
