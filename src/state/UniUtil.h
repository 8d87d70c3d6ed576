#pragma once

#include <algorithm>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "state/GameEnums.h"

namespace grue {

// General helpers for timers, chances, number texts, copies and child-object housekeeping.
class UniUtil {
public:
    // --- timers (the frame's duration comes from the engine clock) ---
    // Counts `timer` down by the last frame's duration; true once it is below 0.
    static bool CheckSubTime(float& timer);
    static bool CheckSubTime(float& timer, float sub_time);
    // Counts `timer` up by the last frame's duration; true once it exceeds `check_time`.
    static bool CheckAddTime(float& timer, float check_time);
    // Adds `add_time` (it counts up, whatever the name says); true once above `check_time`.
    static bool CheckSubTime(float& timer, float add_time, float check_time);

    // --- chances, in percent ---
    static bool CheckRate(int rate);
    static bool CheckRate(float rate);

    // --- counters ---
    // a + b, held at the ends of the 32-bit range: a counter stored at its top stays there
    // rather than wrapping negative.
    static int SaturatingAdd(int a, long long b);

    // --- texts ---
    // Digits grouped by three with commas, e.g. 1,234,567.
    static std::string Get3ketaFormatStr(std::int64_t val);
    // "3/10".
    static std::string GetValueOfMaxStr(int x, int max_x);
    // Decimal digits of `num`, counted through a 32-bit float the way the game always has, so
    // 999999999 (which becomes 1000000000) has 10. Negative numbers count their magnitude.
    static int GetDigit(int num);

    // --- collections ---
    // The number of distinct values of the enumeration (members sharing a value count once).
    template <class T>
    static int GetEnumLength();
    // A uniformly chosen element; an empty list has none to give and throws std::out_of_range.
    template <class T>
    static T GetRandom(const std::vector<T>& list);
    template <class T>
    static void ChangeValue(T& valueA, T& valueB) {
        std::swap(valueA, valueB);
    }
    // A copy made by writing `target` to JSON and reading it back, so nothing is shared with the
    // original. `Json` stays a template parameter so that only the files that copy this way
    // include the full JSON header.
    template <class T, class Json = nlohmann::json>
    static T DeepCopy(const T& target);

    // --- scene objects ---
    // The T on the object carrying `tag`; nullptr when no object carries it or it has no T.
    template <class T>
    static T* GetComponentWithTag(std::string_view tag);
    // Every child goes at the end of this frame.
    static void DestroyChildObject(SceneObject* parent_trans);
    // Every child goes now, last first, so the remaining indices stay valid.
    static void DestroyImmediateChildObject(SceneObject* parent_trans);

    UniUtil() = delete;
};

template <class T>
int UniUtil::GetEnumLength() {
    std::vector<T> values;
    for (const auto& member : EnumMembers<T>()) values.push_back(member.value);
    std::ranges::sort(values);
    return static_cast<int>(std::ranges::distance(values.begin(), std::ranges::unique(values).begin()));
}

template <class T>
T UniUtil::GetRandom(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("GetRandom from an empty list");
    return list[Engine::Current().random().Range(0, static_cast<int>(list.size()))];
}

template <class T, class Json>
T UniUtil::DeepCopy(const T& target) {
    const Json json = target;
    return json.template get<T>();
}

template <class T>
T* UniUtil::GetComponentWithTag(std::string_view tag) {
    SceneObject* object = Engine::Current().FindWithTag(tag);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace grue
