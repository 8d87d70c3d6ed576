#include "platform/routine/Routine.h"

#include "platform/routine/RoutineRunner.h"

namespace grue {

namespace Wait {

Awaiter Frame() { return {RoutineWait{RoutineWait::Kind::Frame, 0.0, {}}}; }

Awaiter Seconds(float seconds) {
    // Relative here; the runner turns it into a wake time with the frame's latched clock.
    return {RoutineWait{RoutineWait::Kind::Seconds, static_cast<double>(seconds), {}}};
}

Awaiter Until(std::function<bool()> condition) {
    bool ready = condition();
    return {RoutineWait{RoutineWait::Kind::Until, 0.0, std::move(condition)}, ready};
}

Awaiter EndOfFrame() { return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0.0, {}}}; }

}  // namespace Wait

}  // namespace grue
