#pragma once

#include <deque>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/locale/Notice.h"
#include "platform/routine/Routine.h"
#include "platform/ui/TransparencyGroup.h"

namespace grue {

class Text;

// The short notice at the top of the screen when an achievement unlocks: it fades in with the
// achievement's title, stays a moment and fades out. Unlocks that come together are shown one
// after the other.
class AchievementNotice : public Cloneable<AchievementNotice> {
public:
    Ref<TransparencyGroup> group;
    Ref<Text> title;
    float fadeInSec = 0.0f;
    float showSec = 0.0f;
    float fadeOutSec = 0.0f;

    void Awake() override;
    void OnDestroy() override;

private:
    Routine ShowAll();
    Routine Fade(float from, float to, float duration);

    std::deque<std::string> waiting_;
    bool showing_ = false;
    Notice<const std::string&>::Id subscription_ = 0;
};

}  // namespace grue
