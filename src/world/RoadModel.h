#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "state/GameEnums.h"

namespace grue {

// What a row of the strip is: its kind, its difficulty variant and the cells the character can't
// hop into. Every row template and every row carries one.
class RoadModel : public Cloneable<RoadModel> {
public:
    enum class RoadType : std::int32_t {
        SafeFloor = 0,
        DangerFloor = 1,
        River = 2,
    };

    std::vector<int> obstacleIndex;  // lateral cells (-10..10) holding an obstacle
    RoadType roadType = RoadType::SafeFloor;
    int level = 0;  // difficulty variant of a dangerous floor
};

template <>
inline const auto& EnumMembers<RoadModel::RoadType>() {
    using enum RoadModel::RoadType;
    static constexpr std::array<EnumMember<RoadModel::RoadType>, 3> members{{
        {SafeFloor, "SafeFloor"},
        {DangerFloor, "DangerFloor"},
        {River, "River"},
    }};
    return members;
}

// The member name, or the number for a value that names no kind (as error messages show it).
inline std::string RoadTypeName(RoadModel::RoadType type) {
    std::string_view name = ToString(type);
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

}  // namespace grue
