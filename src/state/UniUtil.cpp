/*
 * Small stateless helpers: timers, percentage rolls, a clamped sum, number texts and removal of
 * child objects. The timer overloads without an explicit step take it from the engine clock and
 * pass it on to the three-argument or two-argument CheckSubTime. Timer state stays with the
 * caller, who has to reset it.
 */
#include "state/UniUtil.h"

#include <algorithm>
#include <limits>

#include <cmath>

namespace grue {
namespace {

constexpr char kGroupSeparator = ',';
constexpr int kGroupSize = 3;

float FrameTime() {
    return Engine::Current().clock().deltaTime();
}

}  // namespace

bool UniUtil::CheckSubTime(float& timer) {
    return CheckSubTime(timer, FrameTime());
}

bool UniUtil::CheckSubTime(float& timer, float sub_time) {
    timer -= sub_time;
    // A timer at exactly 0 has not run out yet, and one below 0 keeps reporting true on each call
    // until the caller sets it again.
    return timer < 0.0f;
}

bool UniUtil::CheckAddTime(float& timer, float check_time) {
    return CheckSubTime(timer, FrameTime(), check_time);
}

bool UniUtil::CheckSubTime(float& timer, float add_time, float check_time) {
    timer += add_time;
    return timer > check_time;
}

bool UniUtil::CheckRate(int rate) {
    // The draw is a whole number from 0 to 99, so a rate of 0 never passes and 100 always does.
    return Engine::Current().random().Range(0, 100) < rate;
}

bool UniUtil::CheckRate(float rate) {
    return Engine::Current().random().Value() * 100.0f < rate;
}

int UniUtil::SaturatingAdd(int a, long long b) {
    constexpr long long kLow = std::numeric_limits<int>::min();
    constexpr long long kHigh = std::numeric_limits<int>::max();
    // b beyond the 32-bit range is held first, so the sum itself cannot overflow.
    return static_cast<int>(std::clamp(a + std::clamp(b, 2 * kLow, 2 * kHigh), kLow, kHigh));
}

std::string UniUtil::Get3ketaFormatStr(std::int64_t val) {
    std::string text = std::to_string(val);
    const std::ptrdiff_t firstDigit = val < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid after each insert. For -123
    // the first position is 1, the first digit's own, so no comma follows the sign.
    for (auto at = static_cast<std::ptrdiff_t>(text.size()) - kGroupSize; at > firstDigit; at -= kGroupSize) {
        text.insert(text.begin() + at, kGroupSeparator);
    }
    return text;
}

std::string UniUtil::GetValueOfMaxStr(int x, int max_x) {
    return std::to_string(x) + "/" + std::to_string(max_x);
}

int UniUtil::GetDigit(int num) {
    // Taking the magnitude as a float avoids negating the lowest int, which would overflow.
    const float value = std::fabs(static_cast<float>(num));
    if (value < 1.0f) return 1;  // 0 has one digit; its logarithm has none
    return static_cast<int>(std::log10(static_cast<double>(value))) + 1;
}

void UniUtil::DestroyChildObject(SceneObject* parent_trans) {
    if (!parent_trans) return;
    for (const auto& child : parent_trans->children()) Engine::Current().Destroy(child.get());
}

void UniUtil::DestroyImmediateChildObject(SceneObject* parent_trans) {
    if (!parent_trans) return;
    for (int i = parent_trans->childCount() - 1; i >= 0; --i) {
        Engine::Current().DestroyImmediate(parent_trans->GetChild(i));
    }
}

}  // namespace grue
