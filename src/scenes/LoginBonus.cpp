#include "scenes/LoginBonus.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "scenes/StartScript.h"
#include "state/DateTimeUtil.h"
#include "state/PlayerStatus.h"

namespace grue {

LoginBonus* LoginBonus::Instance = nullptr;

namespace {

const GlobalReset resetState([] {
    LoginBonus::Instance = nullptr;
    LoginBonus::isChecked = false;
});

constexpr double kSecondsPerHour = 3600.0;
constexpr double kSecondsPerYear = 365.25 * 24.0 * kSecondsPerHour;

std::string DoubleText(double value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
    return std::string(buffer, end);
}

}  // namespace

void LoginBonus::Start() {
    // A check that succeeded, or one still waiting for its answer, is not repeated.
    if (isChecked || Instance) return;
    Instance = this;
    const DateTime last = PlayerStatus::lastLoginBonusDate;
    request_ = DateTimeUtil::GetNowDate(timeServerUrl);
    Log::Message("Last Login Bonus Time:" + last.ToString());
    if (holdsFrames) request_.wait();
    // The answer may come after the scene has been left (a first launch goes straight on to
    // the gacha); the loading screen waits for it all the same.
    Engine::Current().DontDestroyOnLoad(gameObject());
    StartCoroutine(FinishCheck(last));
}

void LoginBonus::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

Routine LoginBonus::FinishCheck(DateTime last) {
    co_await Wait::Until(
        [this] { return request_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    ReadNetworkTime();
    if (StartScript::Instance) StartScript::Instance->LoginBonusInitialized();

    if (nowDate == DateTime::MinValue()) {
        PlayerStatus::currentMonth = 0;
        // No network time: the next load of the scene brings a fresh check.
        Engine::Current().Destroy(gameObject());
        co_return;
    }
    PlayerStatus::currentMonth = nowDate.Month();
    const double span = nowDate.SecondsSince(last) / kSecondsPerHour;
    Log::Message("Span Hours:" + DoubleText(span));
    if (span >= intervalHours) {
        PlayerStatus::loginBonusAvailable = true;
        Log::Message("Login Bonus Available");
    } else {
        Log::Message("Login Bonus Unavailable");
    }
    isChecked = true;
}

void LoginBonus::ReadNetworkTime() {
    try {
        nowDate = request_.get();
    } catch (const std::exception& e) {
        Log::Message(e.what());
    }
    if (nowDate != DateTime::MinValue() && !IsPlausible(nowDate)) {
        Log::Message("The network time is not plausible:" + nowDate.ToString());
        nowDate = DateTime::MinValue();
    }
}

bool LoginBonus::IsPlausible(DateTime networkTime) const {
    const DateTime device = Engine::Current().clock().Now();
    const DateTime latest = std::max(device, earliestNetworkTime).AddSeconds(networkTimeYearsAhead * kSecondsPerYear);
    return networkTime >= earliestNetworkTime && networkTime <= latest;
}

DateTime LoginBonus::GetNowDate() const {
    return std::max(Engine::Current().clock().Now(), nowDate);
}

}  // namespace grue
