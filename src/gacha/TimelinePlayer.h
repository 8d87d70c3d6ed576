#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/locale/Notice.h"
#include "platform/timeline/TimelineDirector.h"

namespace grue {

class SceneObject;

// Keeps a control panel out of the way while its object's timeline plays.
class TimelinePlayer : public Cloneable<TimelinePlayer> {
public:
    Ref<TimelineDirector> director;
    Ref<SceneObject> controlPanel;

    TimelinePlayer() = default;
    TimelinePlayer(const TimelinePlayer& other)
        : Cloneable<TimelinePlayer>(other), controlPanel(other.controlPanel) {}

    void Awake() override;
    void OnDestroy() override;
    void StartTimeline();

private:
    void ShowPanel(bool shown);

    Notice<>::Id playedId_ = 0;
    Notice<>::Id stoppedId_ = 0;
};

}  // namespace grue
