#pragma once

#include <future>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/routine/Routine.h"

namespace grue {

// Decides once per process, from a network time, whether the periodic login bonus may be
// collected, and notes the month for the gacha's season Grue. Until a check succeeds, every
// load of its scene checks again. It keeps an object of its own: the object survives scene
// loads while the check waits and after it succeeds, and goes when the check finds no time.
class LoginBonus : public Cloneable<LoginBonus> {
public:
    LoginBonus() = default;
    // A copy takes the settings; it has asked for nothing yet.
    LoginBonus(const LoginBonus& other)
        : Cloneable(other),
          intervalHours(other.intervalHours),
          timeServerUrl(other.timeServerUrl),
          holdsFrames(other.holdsFrames),
          earliestNetworkTime(other.earliestNetworkTime),
          networkTimeYearsAhead(other.networkTimeYearsAhead) {}

    static inline bool isChecked = false;
    static LoginBonus* Instance;

    // Minimum time between two login bonuses.
    int intervalHours = 24;
    // The network time obtained at the check; the minimum date while there is none.
    DateTime nowDate = DateTime::MinValue();
    // The server whose answers carry the network time.
    std::string timeServerUrl;
    // No frame passes until the answer is in, as if the check blocked the game.
    bool holdsFrames = false;
    // A network time outside [earliestNetworkTime, the later of the device clock and that date
    // plus networkTimeYearsAhead years] is no answer: a server's clock is not trusted into
    // the past before the game existed, nor far into the future.
    DateTime earliestNetworkTime = DateTime::MinValue();
    int networkTimeYearsAhead = 2;

    // The check: the request runs on a worker thread while the frames go on, so the loading
    // screen keeps counting; the rest of the check follows its answer.
    void Start() override;
    void OnDestroy() override;

    // The time a collected bonus is stored with: the later of the device's clock and the network
    // time, so a clock set back cannot collect early.
    DateTime GetNowDate() const;

private:
    Routine FinishCheck(DateTime last);
    void ReadNetworkTime();
    bool IsPlausible(DateTime networkTime) const;

    std::future<DateTime> request_;
};

}  // namespace grue
