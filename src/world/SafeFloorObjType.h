#pragma once

#include <cstdint>

namespace grue {

// What a safe floor may carry besides its obstacles.
enum class SafeFloorObjType : std::int32_t {
    Nothing = 0,
    IdeaRidadazuv = 1,
    Monster = 2,
    MagicCircle = 3,
};

}  // namespace grue
